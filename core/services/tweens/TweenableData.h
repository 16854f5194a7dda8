#pragma once
#include "core/services/tweens/UpdateType.h"

#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>

namespace Vantu {

/// What the tween engine remembers of one tweenable: the behaviour its
/// tweens run on (the first behaviour of its scene object) and the time
/// base its new tweens take. UI panels switch the latter to `Unscaled`.
struct TweenableData {
    Ref<Behaviour> Host;
    ::Vantu::UpdateType UpdateType = ::Vantu::UpdateType::Normal;
};

}  // namespace Vantu
