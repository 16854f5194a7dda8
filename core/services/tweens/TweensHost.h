#pragma once
#include "core/services/tweens/ITweenable.h"

#include <engine/core/Behaviour.h>

#include <typeindex>

namespace Vantu {

/// The tweenable of the services scene: code that owns no scene object of
/// its own (the static managers, pooled objects about to be deactivated)
/// runs its tweens and routines here. It lives for the whole run, so its
/// tweens survive scene changes and end only when their owner stops them.
class TweensHost : public Behaviour, public ITweenable {
public:
    using Behaviour::GetComponent;

    /// The host of the services scene, set when it is created; null before.
    static TweensHost* Instance();

    /// The first component of its own object that is of `type` or derives from it.
    Component* GetComponent(std::type_index type) override;

protected:
    void Awake() override;
};

}  // namespace Vantu
