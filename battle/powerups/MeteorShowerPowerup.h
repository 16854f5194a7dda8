#pragma once
#include "battle/powerups/BasePowerup.h"

#include <engine/math/Vector3.h>

namespace Vantu {

/// Drops a meteor at intervals: on the densest cluster of the opponent's
/// characters (on a bonus level, on the coins chest nearest the origin)
/// while the battle runs, then, once the castle looting has started, on
/// every living tower of the opponent.
class MeteorShowerPowerup : public BasePowerup {
public:
    enum class MeteorBehaviourType : int { AttackUnits = 0, AttackTowers = 1 };

    /// The charm config's settings in force; null without a config.
    static const CharmConfig::MeteorShowerPowerupParameters* Settings();

    const CharmConfig::BasePowerupParameters* BaseParameters() const override { return Settings(); }
    const char* Name() const override { return "MeteorShowerPowerup"; }
    /// Counts scaled game time and drops the meteors that are due.
    void Update() override;

    MeteorBehaviourType BehaviourType() const { return _behaviourType; }
    /// Seconds since the last meteor (or the last restart of the interval).
    float ElapsedTime() const { return _time; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ResetState();
    void OnCastleLootingStarted();
    void AttackUnits(const CharmConfig::MeteorShowerParameters& parameters);
    void AttackTowers(const CharmConfig::MeteorShowerParameters& parameters);
    /// The point the next meteor on units falls on; false when there is none.
    bool TryFindUnitsTarget(float radius, Vector3& target) const;
    /// One meteor of the side at `position`, set up by the current mode.
    void UseSpell(const CharmConfig::MeteorShowerParameters& parameters, Vector3 position);

    MeteorBehaviourType _behaviourType = MeteorBehaviourType::AttackUnits;
    float _time = 0.0f;
};

}  // namespace Vantu
