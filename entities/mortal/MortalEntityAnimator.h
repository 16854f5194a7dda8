#pragma once
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>

class Animator;

namespace Vantu::Entities {

class MortalEntity;

/// The base of the components that drive an entity's engine animator from
/// its state: it sits on the entity's object, knows the entity and the
/// animator in the object's children, and is run by the entity's animation
/// phases (reset, taken from the pool, every frame once the stats are in).
class MortalEntityAnimator : public Behaviour {
public:
    /// Finds the animator again and switches it off and on, which starts its
    /// state machine over.
    virtual void Reset();
    virtual void OnTakeFromPool() {}
    /// Whether the owner's stats are initialised; the kinds write their
    /// animator parameters when it is.
    virtual bool UpdateAnimations();
    virtual MortalEntity* GetOwner() const { return _owner.Get(); }
    /// The cached animator, or a fresh look-up in the children when none is cached.
    ::Animator* GetAnimator();

    /// The set-up of creation, once: the entity's Awake may come before this
    /// component's own.
    void EnsureSetUp();

protected:
    void Awake() override { EnsureSetUp(); }
    /// Finds the owner on this object and the animator in the children.
    virtual void SetUp();

    Ref<MortalEntity> _owner;
    Ref<::Animator> _animator;

private:
    bool _setUp = false;
};

}  // namespace Vantu::Entities
