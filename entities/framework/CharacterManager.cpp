/*
 * Creates battle entities from pools and announces them. The shorter CreateMortalEntity overloads
 * fill in stats or an empty callback and end in the last one, which prepares the copy inside the
 * pool's callback and raises the created events after the pool returns it. DistributeEntity finds
 * the controller of a side and registers the entity with it, both during creation and when called
 * from elsewhere.
 */
#include "entities/framework/CharacterManager.h"

#include "core/app/IGameService.h"
#include "core/app/ISceneService.h"
#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/services/pools/IPoolService.h"
#include "core/util/Debug.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyExtensions.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/units/Character.h"
#include "entities/units/MortalEntityExtensions.h"
#include "entities/units/StatsManager.h"

#include <string>

namespace Vantu::Managers {

namespace {

// A missing scene or game service counts as not announced, so creation also works where those
// services do not exist.
bool IsCharacterAnnounced() {
    ISceneService* scene = Services::Scene();
    IGameService* game = Services::Game();
    return scene != nullptr && scene->IsGameScene() && game != nullptr && game->IsLevelStarted();
}

}  // namespace

// Stats are looked up when the data is built, so a later change of level does not reach data that
// is kept and used again.
CharacterManager::MortalEntityCreateData::MortalEntityCreateData(Vantu::ArmyType armyType,
                                                                 Vantu::MortalEntityType mortalEntityType)
    : ArmyType(armyType),
      MortalEntityType(mortalEntityType),
      Stats(StatsManager::GetStats(mortalEntityType, armyType)) {}

CharacterManager::MortalEntityCreateData::MortalEntityCreateData(Vantu::ArmyType armyType,
                                                                 Vantu::MortalEntityType mortalEntityType,
                                                                 const MortalEntityStats& stats)
    : ArmyType(armyType), MortalEntityType(mortalEntityType), Stats(stats) {}

Entities::MortalEntity* CharacterManager::CreateMortalEntity(ArmyType armyType, MortalEntityType entityType) {
    return CreateMortalEntity(armyType, entityType, PreCreate{});
}

Entities::MortalEntity* CharacterManager::CreateMortalEntity(ArmyType armyType, MortalEntityType entityType,
                                                             const PreCreate& preCreate) {
    MortalEntityCreateData data(armyType, entityType);
    return CreateMortalEntity(data, preCreate);
}

Entities::MortalEntity* CharacterManager::CreateMortalEntity(const MortalEntityCreateData& data) {
    return CreateMortalEntity(data, PreCreate{});
}

Entities::MortalEntity* CharacterManager::CreateMortalEntity(const MortalEntityCreateData& data,
                                                             const PreCreate& preCreate) {
    IPoolService* pools = Services::Pools();
    if (pools == nullptr) {
        Debug::LogError(std::string("CharacterManager: no pool service to create ") + ToString(data.MortalEntityType));
        return nullptr;
    }
    // Throws for a kind without a class, as taking from a pool without a template does.
    const std::type_index entityClass = MortalEntityExtensions::GetMortalEntityClass(data.MortalEntityType);

    // The callback borrows data and preCreate by reference, so it has to run within this call and
    // must not be kept by the pool.
    Pool::Poolable* taken = pools->TakeElement(entityClass, [&data, &preCreate](Pool::Poolable* element) {
        auto* entity = dynamic_cast<Entities::MortalEntity*>(element);
        if (entity == nullptr) return;
        // preCreate comes first and therefore cannot count on the stats or side of this use. Both
        // are set before the event below, so its listeners can read them.
        if (preCreate) preCreate(entity);
        entity->InitStats(data.Stats);
        DistributeEntity(entity, data.ArmyType);
        Raise(GameEvents::OnMortalEntityPreCreated, entity);
    });

    auto* entity = dynamic_cast<Entities::MortalEntity*>(taken);
    if (entity == nullptr) {
        Debug::LogError(std::string("CharacterManager: the pool of ") + ToString(data.MortalEntityType) +
                        " gave no mortal entity");
        return nullptr;
    }

    // Other mortal entities skip this block. Clearing SendCharacterCreatedCallback silences just
    // the character event: physics is still switched on and the later events are still raised.
    // Listeners of the character event run before that switch.
    if (auto* character = dynamic_cast<Entities::Character*>(entity)) {
        if (data.SendCharacterCreatedCallback && IsCharacterAnnounced()) Raise(GameEvents::OnCharacterCreated, character);
        character->SetPhysicState(true);
    }
    Raise(GameEvents::OnMortalEntityCreated, entity);
    // The side event follows the general one, so a listener to both hears of the same entity
    // twice.
    if (data.ArmyType == ArmyType::Player) {
        Raise(GameEvents::OnPlayerMortalEntityCreated, entity);
    } else if (data.ArmyType == ArmyType::Enemy) {
        Raise(GameEvents::OnEnemyMortalEntityCreated, entity);
    }
    return entity;
}

void CharacterManager::DistributeEntity(Entities::MortalEntity* entity, ArmyType armyType) {
    Entities::ArmyController* controller = Entities::ArmyExtensions::GetArmyController(armyType);
    // A side without a controller is logged and the entity's registration is left untouched.
    // During creation this does not abort anything: the entity is still announced and returned.
    if (controller == nullptr) {
        Debug::LogError(std::string("CharacterManager: no army for side ") + ToString(armyType));
        return;
    }
    RegisterEnityInArmy(entity, controller);
}

void CharacterManager::RegisterEnityInArmy(Entities::MortalEntity* entity, Entities::ArmyController* armyController) {
    if (entity != nullptr) entity->RegisterArmyController(armyController);
}

}  // namespace Vantu::Managers
