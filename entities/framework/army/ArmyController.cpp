/*
 * Keeps two parallel lists for one side: all entities, and the subset that are characters. Adding
 * and removing must touch both, since the energy cost and the bot summary read only the characters
 * while the end of the army is judged by the full list. Entries are weak in use: each walk fetches
 * the pointer and skips those that come back null.
 */
#include "entities/framework/army/ArmyController.h"

#include "entities/framework/army/ArmySettings.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/units/Character.h"

#include "core/util/Debug.h"

#include <algorithm>

namespace Vantu::Entities {

namespace {

template <class T>
void RemoveFirst(std::vector<Ref<T>>& list, const Ref<T>& entry) {
    // Erases one match at most, so an entity registered twice stays listed once after a single
    // removal.
    auto found = std::find(list.begin(), list.end(), entry);
    if (found != list.end()) list.erase(found);
}

}  // namespace

ArmyController::ArmyController(ArmySettings* armySettings)
    : _armySettings(armySettings),
      _armyInfo(armySettings != nullptr ? armySettings->ArmyType : Vantu::ArmyType::Neutral) {
    if (armySettings != nullptr) _armyDrawSettings.DrawTrailColor = armySettings->DrawTrailColor;
    Subscribe();
}

Vantu::ArmyType ArmyController::ArmyType() const {
    if (_armySettings == nullptr) {
        Debug::LogError("ArmyController: the army has no settings, so it has no side");
        return Vantu::ArmyType::Neutral;
    }
    return _armySettings->ArmyType;
}

void ArmyController::AddEntity(MortalEntity* entity) {
    if (entity == nullptr) return;
    _allEntities.emplace_back(entity);
    if (auto* character = dynamic_cast<Character*>(entity)) _allCharacters.emplace_back(character);
}

void ArmyController::RemoveEntity(MortalEntity* entity) {
    if (entity != nullptr) {
        RemoveFirst(_allEntities, Ref<MortalEntity>(entity));
        if (auto* character = dynamic_cast<Character*>(entity)) RemoveFirst(_allCharacters, Ref<Character>(character));
    }
    // Checked even when nothing was removed: a null or unlisted entity still triggers OnArmyDied
    // if the list is empty.
    if (_allEntities.empty()) OnArmyDied();
}

void ArmyController::RemoveAllEntities() {
    // Unlike RemoveEntity, this does not call OnArmyDied.
    _allEntities.clear();
    _allCharacters.clear();
}

void ArmyController::KillAllEntities() {
    const std::vector<Ref<MortalEntity>> snapshot = _allEntities;
    for (const Ref<MortalEntity>& entry : snapshot) {
        if (MortalEntity* entity = entry.Get()) entity->Die();
    }
}

float ArmyController::GetAliveArmyEnergyCost() const {
    float cost = 0.0f;
    for (const Ref<Character>& entry : _allCharacters) {
        Character* character = entry.Get();
        // Living characters costing 3 and 4 beside a dead one costing 5 give 7.
        if (character != nullptr && character->IsAlive()) cost += character->EntityData.CurrentStats.EnergyCost;
    }
    return cost;
}

void ArmyController::RestoreDefaultDrawSettings() {
    if (_armySettings != nullptr) _armyDrawSettings.DrawTrailColor = _armySettings->DrawTrailColor;
}

const ArmyInfo& ArmyController::GetArmyInfo(UnitsRatioSettings* unitsRatioSettings,
                                            const BotUnitsSettings* botUnitsSettings) {
    // The settings matter only on the frame's first call; later calls that frame return the same
    // counts, whatever they pass.
    _armyInfo.UpdateInfo(*this, unitsRatioSettings, botUnitsSettings);
    return _armyInfo;
}

}  // namespace Vantu::Entities
