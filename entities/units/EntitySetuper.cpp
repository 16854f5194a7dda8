/*
 * Readies a hand-placed entity through a routine that waits a frame, finds the MortalEntity beside
 * it and runs SetupEntity once. Stats go in first, then the side, then the reset and the pool
 * step, and a character is made physical last. The entity is remembered so that OnDestroy can take
 * it off its army.
 */
#include "entities/units/EntitySetuper.h"

#include "core/app/LevelSequence.h"
#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "entities/framework/CharacterManager.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/units/Character.h"
#include "entities/units/StatsManager.h"

#include <engine/core/GameObject.h>
#include <engine/loop/Waits.h>

namespace Vantu::Entities {

void EntitySetuper::StartSetup() { StartRoutine(Setup()); }

Routine EntitySetuper::Setup() {
    co_await NextFrame{};
    MortalEntity* entity = GetComponent<MortalEntity>();
    _entity = entity;
    if (entity == nullptr) co_return;
    SetupEntity(entity);
    Unsubscribe();
}

void EntitySetuper::SetupEntity(MortalEntity* entity) {
    auto* character = dynamic_cast<Character*>(entity);
    const MortalEntityType type = entity->GetMortalEntityType();
    // A type without data skips the stats and the registration but still gets its side, reset and
    // pool step.
    if (Managers::StatsManager::HasData(type)) {
        MortalEntityStats stats = Managers::StatsManager::GetStats(type, _armyType);
        // Placed units wait where they stand, so they look further than drawn ones.
        const GameConfig* config = Configs::Get<GameConfig>();
        if (character != nullptr && config != nullptr) stats.MultiplyAgroRadius(config->StandaloneUnitsAgroMultiplier);
        entity->InitStats(stats);
        if (ILevelSequence* sequence = LevelSequence::Instance()) sequence->RegisterStandaloneUnit(entity);
    }
    Managers::CharacterManager::DistributeEntity(entity, _armyType);
    entity->ResetEntity();
    entity->TakenFromPool();
    if (character != nullptr) {
        // Comes after the reset and the pool step, so that neither can undo the physical state or
        // leave global targets behind.
        character->SetPhysicState(true);
        // A placed unit waits where it stands for what comes near.
        character->ClearGlobalTargets();
    }
}

void EntitySetuper::OnDestroy() {
    EntityPartial::OnDestroy();
    MortalEntity* entity = _entity.Get();
    // Null when the object goes before the routine has found its entity; there is then no army to
    // leave.
    if (entity == nullptr) return;
    if (ArmyController* controller = entity->GetArmyController()) controller->RemoveEntity(entity);
}

}  // namespace Vantu::Entities
