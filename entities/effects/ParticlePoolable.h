#pragma once
#include "core/entity/Element.h"

#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldMacros.h>

namespace Vantu::Entities {

class MortalEntity;

/// Base of the one-shot battle effects, each pooled by its class: taken from
/// its pool it plays for its lifetime, optionally following an entity, then
/// waits a little for its last particles and gives itself back.
///
/// The engine has no particle system yet, so nothing is drawn: the lifetime,
/// the following and the return are all there is.
// STAND-IN: pooled effects
class ParticlePoolable : public Element {
public:
    static constexpr float DEFAULT_LIFE_TIME = 3.0f;

    int GetPoolStartElementsCount() const override { return 10; }
    void OnTakeFromPool() override;

    /// 0 ends the effect at its next step; the largest float keeps it until
    /// it is ended explicitly.
    virtual void SetLifeTime(float lifeTime);
    float GetLifeTime() const { return _currentLifeTime; }
    /// Follows `target` at `offset` until the effect ends.
    void ConnectTo(MortalEntity* target, Vector3 offset);
    /// Seconds played in this use.
    float PlayTime() const { return _playTime; }

    VANTU_DECLARE_FIELDS()

    /// Play time back to 0 (an entity playing the same effect again resets it).
    virtual void Reset() { _playTime = 0.0f; }

protected:
    virtual void OnEffectEnded() {}
    /// Seconds the last particles get to fade after the effect ends.
    virtual float GetExtraLifetime() const { return 0.5f; }

private:
    Routine PlayRoutine();

    float _lifeTime = DEFAULT_LIFE_TIME;
    bool _stopAfterDeath = false;
    float _currentLifeTime = DEFAULT_LIFE_TIME;
    Ref<MortalEntity> _target;
    Vector3 _offset;
    float _playTime = 0.0f;
    RoutineHandle _play;
};

}  // namespace Vantu::Entities
