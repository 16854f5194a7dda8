#pragma once
#include "core/entity/Element.h"

#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldMacros.h>

class ParticleSystem;

namespace Vantu::Entities {

class MortalEntity;

/// Base of the one-shot battle effects, each pooled by its class: taken from
/// its pool it plays its particle system (the first in its subtree) for its
/// lifetime, optionally following an entity, then stops emitting, waits a
/// little for the last particles to fade and gives itself back. An effect
/// without a particle system gives itself back as soon as its lifetime ends.
class ParticlePoolable : public Element {
public:
    // No per-frame hook: a battle holds hundreds of these.
    ParticlePoolable() { SetIdleFrameHooks(ALL_FRAME_HOOKS); }
    static constexpr float DEFAULT_LIFE_TIME = 3.0f;
    /// How long after being hidden mid-use it asks to go back to its pool.
    static constexpr float RETURN_AFTER_HIDDEN = 0.01f;

    int GetPoolStartElementsCount() const override { return 10; }
    void OnTakeFromPool() override;
    /// Counts the uses: one who played the effect knows it is still theirs.
    int UseCount() const { return _use; }
    void OnReturnedToPool() override;

    /// Starts the lifetime over with `lifeTime` seconds: 0 ends the effect at
    /// its next step, the largest float keeps it until it is ended explicitly.
    virtual void SetLifeTime(float lifeTime);
    float GetLifeTime() const { return _currentLifeTime; }
    /// Follows `target` at `offset` until the effect ends.
    void ConnectTo(MortalEntity* target, Vector3 offset);
    /// Seconds played in this use.
    float PlayTime() const { return _playTime; }
    ::ParticleSystem* GetParticleSystem() const { return _particleSystem.Get(); }

    VANTU_DECLARE_FIELDS()

    /// Play time back to 0 (an entity playing the same effect again resets it).
    virtual void Reset() { _playTime = 0.0f; }

protected:
    void Awake() override;
    /// Hidden with the object it was placed under while in use, its use ends
    /// with it: it asks to be given back a moment later, on the shared tweens
    /// host, once the deactivation is over.
    void OnDisable() override;
    virtual void OnEffectEnded() {}
    /// Seconds the last particles get to fade after the effect ends.
    virtual float GetExtraLifetime() const { return 0.5f; }

private:
    Routine PlayRoutine();

    float _lifeTime = DEFAULT_LIFE_TIME;
    bool _stopAfterDeath = false;
    float _currentLifeTime = DEFAULT_LIFE_TIME;
    Ref<::ParticleSystem> _particleSystem;
    Ref<MortalEntity> _target;
    Vector3 _offset;
    float _playTime = 0.0f;
    RoutineHandle _play;
    // Counts the uses, so that a late return asked for by one use never
    // gives back the next.
    int _use = 0;
    bool _taken = false;
};

}  // namespace Vantu::Entities
