/*
 * Builds one controller per side on that side's settings asset and keeps them in a single map
 * behind a static slot. Init fills the map, and the other methods reach it through Store, so
 * before Init they work on an empty one.
 */
#include "entities/framework/army/ArmyManager.h"

#include "entities/framework/army/ArmySettings.h"
#include "entities/framework/army/EnemyArmy.h"
#include "entities/framework/army/PlayerArmy.h"

#include <engine/core/StaticSlot.h>
#include <engine/resources/Resources.h>

#include <string>

namespace Vantu::Managers {

namespace {

using Armies = std::map<ArmyType, std::unique_ptr<Entities::ArmyController>>;

Armies& Store() {
    // The callback gets the old map and calls Dispose on each controller while the map still owns
    // it.
    static StaticSlot<Armies> armies("ArmyManager", [](Armies& old) {
        for (auto& [side, controller] : old) controller->Dispose();
    });
    return *armies;
}

Entities::ArmySettings* LoadSettings(const char* side) {
    return Resources::Load<Entities::ArmySettings>(std::string(ArmyManager::PATH_TO_SETTINGS) + side +
                                                    "ArmySettings");
}

}  // namespace

void ArmyManager::Init() {
    auto& armies = Store();
    // Returning here also skips Subscribe, so a repeated call adds nothing.
    if (!armies.empty()) return;
    armies.emplace(ArmyType::Neutral, std::make_unique<Entities::PlayerArmy>(LoadSettings("Neutral")));
    armies.emplace(ArmyType::Player, std::make_unique<Entities::PlayerArmy>(LoadSettings("Player")));
    armies.emplace(ArmyType::Enemy, std::make_unique<Entities::EnemyArmy>(LoadSettings("Enemy")));
    Subscribe();
}

void ArmyManager::ClearArmies() {
    for (auto& [side, controller] : Store()) controller->RemoveAllEntities();
}

const std::map<ArmyType, std::unique_ptr<Entities::ArmyController>>& ArmyManager::Armies() { return Store(); }

}  // namespace Vantu::Managers
