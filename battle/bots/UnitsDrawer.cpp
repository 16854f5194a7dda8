#include "battle/bots/UnitsDrawer.h"

#include "core/managers/DrawEnergyManager.h"
#include "entities/framework/CharacterManager.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/core/Transform.h>

#include <algorithm>

namespace Vantu {

void UnitsDrawer::Init(ArmyType armyType, std::shared_ptr<DrawPositions> drawPositions,
                       const std::vector<UnitsDrawerPointBase*>& points) {
    _armyType = armyType;
    _drawPositions = std::move(drawPositions);
    if (_drawPositions != nullptr) _drawPositions->Init(points, armyType);
}

void UnitsDrawer::SetSettings(const UnitsDrawerSettings* settings) {
    if (_drawPositions != nullptr) _drawPositions->SetFrontSettings(settings);
}

void UnitsDrawer::Break() {
    if (_inSpawnSequence) _breakRequested = true;
}

float UnitsDrawer::EnergyCost(MortalEntityType unitType) const {
    return Managers::CharacterManager::MortalEntityCreateData(_armyType, unitType).Stats.EnergyCost;
}

bool UnitsDrawer::HasEnergy(MortalEntityType unitType, int unitsCount) const {
    return Managers::DrawEnergyManager::GetCurrentEnergy(_armyType) >=
           EnergyCost(unitType) * static_cast<float>(std::max(unitsCount, 1));
}

int UnitsDrawer::GetUnitsCountByEnergy(MortalEntityType unitType) const {
    for (int n = 1; n <= MAX_COUNTED_UNITS; ++n) {
        if (!HasEnergy(unitType, n)) return n - 1;
    }
    return MAX_COUNTED_UNITS + 1;
}

int UnitsDrawer::GetPointsCount(const std::vector<DrawerPointsData>& lines) {
    int count = 0;
    for (const DrawerPointsData& line : lines) count += static_cast<int>(line.Positions.size());
    return count;
}

Entities::MortalEntity* UnitsDrawer::CreateEntity(MortalEntityType unitType, const Vector3& position) {
    const Managers::CharacterManager::MortalEntityCreateData data(_armyType, unitType);
    // Placed before activation, so the unit wakes where it stands.
    Entities::MortalEntity* unit = Managers::CharacterManager::CreateMortalEntity(
        data, [position](Entities::MortalEntity* made) { made->transform()->SetPosition(position); });
    if (unit != nullptr) OnMortalEntityCreated.Invoke(unit);
    return unit;
}

SpawnCallback UnitsDrawer::TryDrawWave(const WaveSettings& wave, bool useEnergy) {
    SpawnCallback callback;
    callback.BreakReason = SpawnBreakReason::NotEnoughEnergy;
    callback.NotSpawnedUnitsCount = wave.UnitsCount;
    if (_inSpawnSequence || _drawPositions == nullptr || wave.UnitsCount <= 0) return callback;

    // A drawer that does not pay (a spawn building, a brain drawing for free)
    // is not held back by its side's purse.
    const int affordable = useEnergy ? GetUnitsCountByEnergy(wave.UnitType) : wave.UnitsCount;
    if (affordable == 0) return callback;
    std::vector<DrawerPointsData> lines;
    const WaveSettings asked(wave.UnitType, std::min(affordable, wave.UnitsCount));
    if (!_drawPositions->TryGetUnitsPositions(asked, lines)) return callback;

    int maxSpawn = GetPointsCount(lines);
    callback.BreakReason = SpawnBreakReason::None;
    if (maxSpawn < wave.UnitsCount) callback.BreakReason = SpawnBreakReason::NoSpace;
    if (useEnergy) {
        // Short energy is reported over short space: it is what the caller can wait for.
        if (affordable < wave.UnitsCount) callback.BreakReason = SpawnBreakReason::NotEnoughEnergy;
        maxSpawn = std::min(affordable, maxSpawn);
        Managers::DrawEnergyManager::RemoveEnergy(_armyType, EnergyCost(wave.UnitType) * static_cast<float>(maxSpawn));
    }
    maxSpawn = std::min(maxSpawn, wave.UnitsCount);
    callback.NotSpawnedUnitsCount = wave.UnitsCount - maxSpawn;

    _inSpawnSequence = true;
    _breakRequested = false;
    int spawned = 0;
    for (const DrawerPointsData& line : lines) {
        for (const Vector3& position : line.Positions) {
            if (spawned >= maxSpawn || _breakRequested) break;
            Entities::MortalEntity* unit = CreateEntity(wave.UnitType, position);
            ++spawned;
            if (unit != nullptr && line.PositionLink != nullptr) line.PositionLink->LinkEntity(unit);
        }
    }
    _inSpawnSequence = false;

    if (maxSpawn < wave.UnitsCount) {
        callback.CallbackType = SpawnCallbackType::SomeUnitsSpawned;
    } else {
        callback.CallbackType = SpawnCallbackType::AllUnitsSpawned;
        callback.BreakReason = SpawnBreakReason::None;
    }
    return callback;
}

}  // namespace Vantu
