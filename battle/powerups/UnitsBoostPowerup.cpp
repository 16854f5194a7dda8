/*
 * Boosts a side by swapping its army's draw settings and by acting on units as they are created;
 * the derived kind supplies the settings, modifiers and effects. Modifiers are added at the
 * pre-created event and the effect is played at the created event. Units already on the field when
 * the powerup is enabled are not touched.
 */
#include "battle/powerups/UnitsBoostPowerup.h"

#include "core/events/GameEvents.h"
#include "core/types/ArmyDrawSettings.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyExtensions.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/math/Vector3.h>

namespace Vantu {

void UnitsBoostPowerup::OnEnable() {
    BasePowerup::OnEnable();
    Entities::ArmyController* army = Entities::ArmyExtensions::GetArmyController(_armyType);
    const ArmyDrawSettings* drawSettings = DrawSettings();
    if (army != nullptr && drawSettings != nullptr) army->ApplyDrawSettings(*drawSettings);
    SubscribeOnce(GameEvents::OnMortalEntityPreCreated, PreCreatedHandler());
    SubscribeOnce(GameEvents::OnMortalEntityCreated, CreatedHandler());
    PlayParticlesOnTowers(TowerParticles());
}

void UnitsBoostPowerup::OnDisable() {
    // Runs even if no settings were applied, so the defaults must be fine to restore twice.
    if (Entities::ArmyController* army = Entities::ArmyExtensions::GetArmyController(_armyType))
        army->RestoreDefaultDrawSettings();
    GameEvents::OnMortalEntityPreCreated = GameEvents::OnMortalEntityPreCreated - PreCreatedHandler();
    GameEvents::OnMortalEntityCreated = GameEvents::OnMortalEntityCreated - CreatedHandler();
}

// Subscribing and removing both build the handler here, so the two cannot drift apart.
UnitsBoostPowerup::EntityHandler UnitsBoostPowerup::PreCreatedHandler() {
    return HANDLER(this, UnitsBoostPowerup::OnMortalEntityPreCreated);
}

UnitsBoostPowerup::EntityHandler UnitsBoostPowerup::CreatedHandler() {
    return HANDLER(this, UnitsBoostPowerup::OnMortalEntityCreated);
}

void UnitsBoostPowerup::OnMortalEntityPreCreated(Entities::MortalEntity* entity) {
    if (!IsTargetEntity(entity)) return;
    // Made anew for each unit, so units do not share modifier objects and a changed config reaches
    // the next unit.
    for (const auto& modifier : MakeModifiers()) entity->EntityData.AddStatsModifier(modifier);
}

void UnitsBoostPowerup::OnMortalEntityCreated(Entities::MortalEntity* entity) {
    if (!IsTargetEntity(entity)) return;
    entity->PlayParticles(UnitParticles(), Vector3(), true, false);
}

}  // namespace Vantu
