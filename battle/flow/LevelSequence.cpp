/*
 * Keeps the rosters of one battle level and answers which unit kinds can appear in it. On waking,
 * the sequence takes the current slot and makes sure its object has a countdown; its start phase
 * then hooks it to the game-start event. Buildings, units and neutral kinds are entered through
 * the Register methods, and both the game start and the kind query read those lists.
 */
#include "battle/flow/LevelSequence.h"

#include "battle/flow/LevelTimer.h"

#include "core/app/LevelSequence.h"
#include "core/events/ServicesEvents.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyManager.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/mortal/UnitsSpawnBuilding.h"

#include <algorithm>

namespace Vantu {

void LevelSequence::SetInstance(ILevelSequence* sequence) {
    CurrentInstance::SetInstance(sequence);
    // Only a new sequence empties the armies; passing null leaves them as they are.
    if (sequence != nullptr) Managers::ArmyManager::ClearArmies();
}

}  // namespace Vantu

namespace Vantu::Flow {

namespace {

template <class T>
bool Contains(const std::vector<Ref<T>>& list, const T* item) {
    // Compares identity, not contents. Callers reject null first, as a null item would match any
    // entry whose object is gone.
    return std::any_of(list.begin(), list.end(), [item](const Ref<T>& listed) { return listed.Get() == item; });
}

void AddOnce(std::vector<MortalEntityType>& list, MortalEntityType type) {
    if (std::find(list.begin(), list.end(), type) == list.end()) list.push_back(type);
}

}  // namespace

VANTU_DEFINE_FIELDS(LevelSequence, EntityPartial, _overridePlayerCards, _playerCards, _excludedPlayerCards)

void LevelSequence::AwakeInit() {
    Vantu::LevelSequence::SetInstance(this);
    // The countdown lives with the level; the level timer part starts and stops it.
    if (GetComponent<LevelTimer>() == nullptr) gameObject()->AddComponent<LevelTimer>();
}

void LevelSequence::StartInit() { Subscribe(); }

void LevelSequence::OnDestroy() {
    EntityPartial::OnDestroy();
    Vantu::LevelSequence::ClearInstance(this);
}

void LevelSequence::Subscribe() {
    EntityPartial::Subscribe();
    ServicesEvents::OnStartGame = ServicesEvents::OnStartGame + HANDLER(this, LevelSequence::StartGame);
}

void LevelSequence::Unsubscribe() {
    EntityPartial::Unsubscribe();
    ServicesEvents::OnStartGame = ServicesEvents::OnStartGame - HANDLER(this, LevelSequence::StartGame);
}

void LevelSequence::StartGame(bool initial) {
    (void)initial;
    // The loop runs over a returned copy, so a building that registers during StartGameInit cannot
    // invalidate it, but is not started by this pass either.
    for (Entities::UnitsSpawnBuilding* building : UnitsSpawnBuildings()) building->StartGameInit();
}

void LevelSequence::RegisterUnitsSpawnBuilding(Entities::UnitsSpawnBuilding* building) {
    if (building != nullptr && !Contains(_unitsSpawnBuildings, building)) _unitsSpawnBuildings.emplace_back(building);
}

void LevelSequence::RegisterStandaloneUnit(Entities::MortalEntity* entity) {
    if (entity != nullptr && !Contains(_standaloneUnits, entity)) _standaloneUnits.emplace_back(entity);
}

void LevelSequence::RegisterNeutralUnityType(MortalEntityType type) { AddOnce(_neutralUnits, type); }

std::vector<Entities::UnitsSpawnBuilding*> LevelSequence::UnitsSpawnBuildings() const {
    std::vector<Entities::UnitsSpawnBuilding*> live;
    for (const Ref<Entities::UnitsSpawnBuilding>& building : _unitsSpawnBuildings) {
        // Entries of destroyed buildings stay in the list and are skipped here.
        if (building.Get() != nullptr) live.push_back(building.Get());
    }
    return live;
}

std::vector<MortalEntityType> LevelSequence::GetLevelUnits(ArmyType armyType, bool ignoreStandaloneUnits) {
    std::vector<MortalEntityType> units;
    // The flag drops the building waves and neutral kinds too, not just the standalone units.
    if (ignoreStandaloneUnits) return units;
    const bool everySide = armyType == ArmyType::Neutral;
    for (Entities::UnitsSpawnBuilding* building : UnitsSpawnBuildings()) {
        if ((!everySide && building->ArmyType != armyType) || building->Settings == nullptr) continue;
        // Waves of kinds A, B, A, then a standalone B and a neutral C, give A, B, C.
        for (const WaveSettings& wave : building->Settings->Waves) AddOnce(units, wave.UnitType);
    }
    for (const Ref<Entities::MortalEntity>& unit : _standaloneUnits) {
        Entities::MortalEntity* entity = unit.Get();
        if (entity == nullptr) continue;
        const Entities::ArmyController* army = entity->GetArmyController();
        // A unit without an army controller matches no particular side, so it counts only when
        // Neutral is asked.
        if (everySide || (army != nullptr && army->ArmyType() == armyType)) AddOnce(units, entity->GetMortalEntityType());
    }
    // Neutral kinds are added whichever side was asked for.
    for (MortalEntityType type : _neutralUnits) AddOnce(units, type);
    return units;
}

}  // namespace Vantu::Flow
