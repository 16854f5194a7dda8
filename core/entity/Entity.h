#pragma once
#include "core/services/tweens/ITweenable.h"

#include <engine/core/Behaviour.h>

#include <typeindex>

namespace Vantu {

/// Base of the game's components with behaviour of their own: panels,
/// battle entities, effects and more. Tweens run on it (ITweenable). The
/// engine drives its hooks: creation is Awake, the first frame is Start, then
/// OnEnable/OnDisable each time it turns on or off, and OnDestroy, which
/// detaches the handlers attached in Subscribe.
class Entity : public Behaviour, public ITweenable {
public:
    // The engine's GetComponent<T>() stays usable beside the lookup by type value.
    using Behaviour::GetComponent;

    /// The first component on this entity's object that is of `type` or derives from it.
    Component* GetComponent(std::type_index type) override;

    /// Attach event handlers here.
    virtual void Subscribe() {}
    /// Detach what Subscribe attached.
    virtual void Unsubscribe() {}

protected:
    void Awake() override {}
    void Start() override {}
    void OnEnable() override {}
    void OnDisable() override {}
    void OnDestroy() override { Unsubscribe(); }
};

}  // namespace Vantu
