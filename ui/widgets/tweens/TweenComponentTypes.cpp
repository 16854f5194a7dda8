/*
 * Makes the concrete tween components and the scale transmitter known to the type registry by
 * name, in one call.
 */
#include "ui/widgets/tweens/TweenComponentTypes.h"

#include "ui/widgets/tweens/ScaleTransmitter.h"
#include "ui/widgets/tweens/TweenAnimationAlphaUI.h"
#include "ui/widgets/tweens/TweenAnimationMovePhysical.h"
#include "ui/widgets/tweens/TweenAnimationRotatePhysical.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::UI {

void RegisterTweenComponentTypes() {
    // TweenAnimation itself is not registered: it is abstract, as its step builder is pure
    // virtual.
    TypeRegistry::RegisterComponent<TweenAnimationAlphaUI>("TweenAnimationAlphaUI");
    TypeRegistry::RegisterComponent<TweenAnimationMovePhysical>("TweenAnimationMovePhysical");
    TypeRegistry::RegisterComponent<TweenAnimationRotatePhysical>("TweenAnimationRotatePhysical");
    TypeRegistry::RegisterComponent<ScaleTransmitter>("ScaleTransmitter");
}

}  // namespace Vantu::UI
