/*
 * Binds the TweensHost class to the string by which scenes name it.
 */
#include "core/services/tweens/TweenTypes.h"

#include "core/services/tweens/TweensHost.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu {

void RegisterTweenTypes() { TypeRegistry::RegisterComponent<TweensHost>("TweensHost"); }

}  // namespace Vantu
