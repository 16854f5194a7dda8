#pragma once
#include "entities/skills/EntitySkill.h"

namespace Vantu::Entities {

/// A skill that acts when its host is killed, if it is available then: the
/// effect starts at once and applies after its delay (a tween delay on the
/// skill, so it never applies once the host has gone back to its pool).
class DeathEffectSkill : public EntitySkill {
public:
    void Subscribe() override;
    void Unsubscribe() override;

    /// Schedules ApplyEffect after the delay.
    virtual void StartEffect();
    virtual void ApplyEffect() {}

    VANTU_DECLARE_FIELDS()

protected:
    /// Seconds from the death to ApplyEffect.
    float _effectDelay = 0.0f;

private:
    void OnHostKilled(MortalEntity* killed, MortalEntity* killer);
};

}  // namespace Vantu::Entities
