/*
 * Switching a powerup on or off sets the flag and then hands over to the kind's OnEnable or
 * OnDisable hook. The base hook passes on the bricks multiplier, and the two helpers give kinds
 * their tower effects and their test for units of their own side. Both helpers work from
 * _armyType, so Init has to run before Enable.
 */
#include "battle/powerups/BasePowerup.h"

#include "core/app/BattleSequence.h"
#include "core/events/GameEvents.h"
#include "core/managers/CastleLootingManager.h"
#include "core/managers/LevelsManager.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/mortal/Tower.h"

#include <engine/math/Vector3.h>

namespace Vantu {

namespace {

// The tower effects sit above the tower's roof.
constexpr float TOWER_PARTICLES_HEIGHT = 2.0f;

}  // namespace

void BasePowerup::Enable(CurrencyFlowReason itemFlowReason) {
    _enabled = true;
    // Raised before OnEnable, so a listener finds Enabled() true while the kind's effects are not
    // in place yet.
    Raise(GameEvents::OnPowerupEnabled, _armyType, this, itemFlowReason);
    OnEnable();
}

void BasePowerup::Disable() {
    // The old value is not checked: OnDisable also runs for a powerup that is already off and must
    // tolerate that.
    _enabled = false;
    OnDisable();
}

void BasePowerup::OnEnable() {
    // The looting puts its multiplier back to 1 when the next scene initialises.
    if (const CharmConfig::BasePowerupParameters* parameters = BaseParameters())
        Managers::CastleLootingManager::SetBricksMultiplier(parameters->BricksMultiplier);
}

void BasePowerup::PlayParticlesOnTowers(std::type_index effectClass) const {
    if (Managers::LevelsManager::IsBonusLevel()) return;
    IBattleSequence* sequence = BattleSequence::Instance();
    if (sequence == nullptr) return;
    for (Entities::Tower* tower : sequence->GetTowersByArmy(_armyType)) {
        if (tower == nullptr) continue;
        tower->PlayParticles(effectClass, Vector3(0.0f, TOWER_PARTICLES_HEIGHT, 0.0f), true, false);
    }
}

bool BasePowerup::IsTargetEntity(const Entities::MortalEntity* entity) const {
    if (entity == nullptr) return false;
    ArmyType side = ArmyType::Neutral;
    if (!entity->TryGetArmyType(side) || side != _armyType) return false;
    const MortalEntityType subType = entity->GetMortalEntitySubType();
    return subType == MortalEntityType::GroundUnit || subType == MortalEntityType::AirUnit;
}

}  // namespace Vantu
