#include "battle/bots/UnitsDrawer.h"

#include "core/managers/DrawEnergyManager.h"
#include "entities/framework/CharacterManager.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/core/Transform.h>

#include <cmath>
#include <numbers>

namespace Vantu {

void UnitsDrawer::Init(ArmyType armyType, std::shared_ptr<DrawPositions> drawPositions) {
    _armyType = armyType;
    _drawPositions = std::move(drawPositions);
}

void UnitsDrawer::Break() { _breakRequested = true; }

Vector3 UnitsDrawer::DrawPoint(int index, int count) const {
    const Vector3 center = _drawPositions != nullptr ? _drawPositions->Center : Vector3{};
    // A ring around the centre, so the units of a wave do not stand in one another.
    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(count);
    return center + Vector3{std::cos(angle) * DRAW_RADIUS, 0.0f, std::sin(angle) * DRAW_RADIUS};
}

SpawnCallback UnitsDrawer::TryDrawWave(const WaveSettings& wave, bool useEnergy) {
    SpawnCallback callback;
    callback.NotSpawnedUnitsCount = wave.UnitsCount;
    if (_inSpawnSequence || wave.UnitsCount <= 0) return callback;
    const Managers::CharacterManager::MortalEntityCreateData data(_armyType, wave.UnitType);
    if (useEnergy) {
        const float cost = data.Stats.EnergyCost * static_cast<float>(wave.UnitsCount);
        if (Managers::DrawEnergyManager::GetCurrentEnergy(_armyType) < cost) {
            callback.BreakReason = SpawnBreakReason::NotEnoughEnergy;
            return callback;
        }
        Managers::DrawEnergyManager::AddEnergy(_armyType, -cost, false);
    }
    _inSpawnSequence = true;
    _breakRequested = false;
    for (int i = 0; i < wave.UnitsCount && !_breakRequested; ++i) {
        const Vector3 point = DrawPoint(i, wave.UnitsCount);
        // Placed before activation, so the unit wakes where it stands.
        Entities::MortalEntity* unit = Managers::CharacterManager::CreateMortalEntity(
            data, [point](Entities::MortalEntity* made) { made->transform()->SetPosition(point); });
        if (unit == nullptr) continue;
        --callback.NotSpawnedUnitsCount;
        OnMortalEntityCreated.Invoke(unit);
    }
    _inSpawnSequence = false;
    if (callback.NotSpawnedUnitsCount == 0) {
        callback.CallbackType = SpawnCallbackType::AllUnitsSpawned;
    } else if (callback.NotSpawnedUnitsCount < wave.UnitsCount) {
        callback.CallbackType = SpawnCallbackType::SomeUnitsSpawned;
    }
    return callback;
}

}  // namespace Vantu
