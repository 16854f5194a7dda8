/*
 * While enabled, Update adds up frame time and, depending on the mode, aims at the opponent's
 * units or at its towers. The mode starts as AttackUnits and turns to AttackTowers when the castle
 * looting event arrives; both modes share the one timer. Whichever mode picks the target, UseSpell
 * creates the meteor, overrides its stats, sets up what it damages and then applies it.
 */
#include "battle/powerups/MeteorShowerPowerup.h"

#include "battle/frontline/ArmyUtils.h"
#include "core/app/BattleSequence.h"
#include "core/app/LevelSequence.h"
#include "core/config/Configs.h"
#include "core/events/GameEvents.h"
#include "core/managers/LevelsManager.h"
#include "core/util/Debug.h"
#include "entities/combat/DestinationAttack.h"
#include "entities/combat/spells/MeteorSpell.h"
#include "entities/effects/PowerupParticles.h"
#include "entities/framework/CharacterManager.h"
#include "entities/framework/army/ArmyExtensions.h"
#include "entities/mortal/Tower.h"
#include "entities/units/MortalEntityStatsModifier.h"

#include <engine/core/Transform.h>
#include <engine/loop/Time.h>

#include <memory>

namespace Vantu {

namespace {

// A cluster is a character with at least this many others around it.
constexpr int MIN_CLUSTER_NEIGHBOURS = 1;

void OverrideDamageAndRange(Entities::MeteorSpell& meteor, float damage, float radius) {
    using Modifier = MortalEntityStatsModifier;
    // Both modifiers go in first, because the blast radius below is read back from CurrentStats
    // and has to include the new range.
    meteor.EntityData.AddStatsModifier(
        std::make_shared<Modifier>(ModifierParameterType::Damage, ModifierApplyType::Override, damage));
    meteor.EntityData.AddStatsModifier(
        std::make_shared<Modifier>(ModifierParameterType::Range, ModifierApplyType::Override, radius));
    // The blast reads its own radius, taken from the spell's settings when the
    // spell joined its side: the overridden range has to reach it too.
    if (Entities::DestinationAttack* blast = meteor.GetDestinationAttack())
        blast->Radius = meteor.EntityData.CurrentStats.AttackRadius;
}

}  // namespace

const CharmConfig::MeteorShowerPowerupParameters* MeteorShowerPowerup::Settings() {
    // Asked at each use: a remote config version chosen meanwhile shows at once.
    const CharmConfig* config = Configs::Get<CharmConfig>();
    return config != nullptr ? &config->MeteorShowerPowerupSettings : nullptr;
}

void MeteorShowerPowerup::OnEnable() {
    BasePowerup::OnEnable();
    // The same instance serves battle after battle, so the mode and the timer must not carry over
    // from an earlier one.
    ResetState();
    PlayParticlesOnTowers<Entities::MeteorShowerPowerupTowerParticles>();
    SubscribeOnce(GameEvents::OnCastleLootingStarted,
                  Handler<>(HANDLER(this, MeteorShowerPowerup::OnCastleLootingStarted)));
}

void MeteorShowerPowerup::OnDisable() {
    ResetState();
    // The handler is built again from the same object and method; the removal relies on it
    // comparing equal to the one subscribed in OnEnable.
    GameEvents::OnCastleLootingStarted =
        GameEvents::OnCastleLootingStarted - Handler<>(HANDLER(this, MeteorShowerPowerup::OnCastleLootingStarted));
}

void MeteorShowerPowerup::ResetState() {
    _behaviourType = MeteorBehaviourType::AttackUnits;
    _time = 0.0f;
}

void MeteorShowerPowerup::OnCastleLootingStarted() {
    _behaviourType = MeteorBehaviourType::AttackTowers;
    // Time gathered towards a meteor on units does not count for the towers: the first strike on
    // them comes a full TowersIntervalInS after the looting starts.
    _time = 0.0f;
}

void MeteorShowerPowerup::Update() {
    const CharmConfig::MeteorShowerPowerupParameters* settings = Settings();
    // Without a config the timer stands still too, since the time is added after this check.
    if (settings == nullptr) return;
    const CharmConfig::MeteorShowerParameters& parameters = settings->GetParameters();
    _time += Time::deltaTime();
    if (_behaviourType == MeteorBehaviourType::AttackUnits) {
        AttackUnits(parameters);
    } else {
        AttackTowers(parameters);
    }
}

void MeteorShowerPowerup::AttackUnits(const CharmConfig::MeteorShowerParameters& parameters) {
    // With an interval of 3 s, a frame that brings the timer to 2.99 does nothing and one that
    // brings it to 3.02 attacks. The timer then restarts from 0, not 0.02, so a long frame still
    // yields one attack and no catching up.
    if (_time < parameters.UnitsIntervalInS) return;
    Vector3 target;
    if (TryFindUnitsTarget(parameters.Radius, target)) UseSpell(parameters, target);
    // The interval restarts whether or not a meteor fell.
    _time = 0.0f;
}

void MeteorShowerPowerup::AttackTowers(const CharmConfig::MeteorShowerParameters& parameters) {
    IBattleSequence* sequence = BattleSequence::Instance();
    if (sequence == nullptr) return;
    const ArmyType opponent = Entities::ArmyExtensions::GetOpponent(_armyType);
    const std::vector<Entities::Tower*> towers = sequence->GetTowersByArmy(opponent);
    // Time goes on counting while the list is empty, so towers that appear after the interval has
    // passed are struck on the next update.
    if (towers.empty() || _time < parameters.TowersIntervalInS) return;
    for (Entities::Tower* tower : towers) {
        if (tower == nullptr || !tower->IsAlive()) continue;
        UseSpell(parameters, tower->Position());
        // The interval was tested before the loop, so this reset does not spare the remaining
        // towers: three living towers get three meteors in one frame. When no tower is alive the
        // timer is not reset, and the search repeats on each update.
        _time = 0.0f;
    }
}

bool MeteorShowerPowerup::TryFindUnitsTarget(float radius, Vector3& target) const {
    if (Managers::LevelsManager::IsBonusLevel()) {
        ILevelSequence* sequence = LevelSequence::Instance();
        Entities::MortalEntity* chest = nullptr;
        // Bonus levels take a chest as target instead of a cluster, so the radius plays no part
        // here.
        if (sequence == nullptr || !sequence->TryGetNearTarget(Vector3::zero(), chest)) return false;
        if (chest == nullptr) return false;
        target = chest->Position();
        return true;
    }
    const ArmyType opponent = Entities::ArmyExtensions::GetOpponent(_armyType);
    // One neighbour is the minimum, so a lone character does not count as a cluster and draws no
    // meteor.
    return Frontline::ArmyUtils::TryFindUnitsCluster(opponent, radius, MIN_CLUSTER_NEIGHBOURS, target);
}

void MeteorShowerPowerup::UseSpell(const CharmConfig::MeteorShowerParameters& parameters, Vector3 position) {
    // Placed before it is announced, so whoever hears of the meteor sees it where it falls.
    Entities::MortalEntity* made = Managers::CharacterManager::CreateMortalEntity(
        _armyType, MortalEntityType::MeteorSpell,
        [position](Entities::MortalEntity* entity) { entity->transform()->SetPosition(position); });
    auto* meteor = dynamic_cast<Entities::MeteorSpell*>(made);
    if (meteor == nullptr) {
        Debug::LogError("MeteorShowerPowerup: no meteor spell could be made");
        // An entity of another class goes back to the pool; otherwise it would stay on the field
        // with nobody using it.
        if (made != nullptr) made->ReturnToPool();
        return;
    }
    // The mode decides both the damage value and the kind of target, so it has to be set before
    // this call; the radius is the same for both.
    const bool onUnits = _behaviourType == MeteorBehaviourType::AttackUnits;
    OverrideDamageAndRange(*meteor, onUnits ? parameters.UnitsDamage : parameters.TowersDamage, parameters.Radius);
    if (onUnits) {
        meteor->SetupToDamageUnits();
    } else {
        meteor->SetupToDamageTowers();
    }
    // Comes last, once the damage, the radius and the kind of target are settled.
    meteor->ApplySpell(position);
}

}  // namespace Vantu
