/*
 * Keeps a building's place in its list of waves and hands the current wave to its UnitsDrawer.
 * Start lists the building with the level sequence, and RegisterArmyController prepares the drawer
 * for a side. TrySpawnWave then draws Settings->Waves[WaveIndex] and moves the index according to
 * the drawer's answer.
 */
#include "entities/mortal/UnitsSpawnBuilding.h"

#include "core/app/LevelSequence.h"
#include "entities/framework/army/ArmyController.h"

#include <engine/core/GameObject.h>
#include <engine/loop/Waits.h>

#include <algorithm>
#include <memory>

namespace Vantu::Entities {

void UnitsSpawnBuilding::Start() {
    Building::Start();
    RegisterBuilding();
}

void UnitsSpawnBuilding::RegisterBuilding() {
    if (ILevelSequence* sequence = LevelSequence::Instance()) sequence->RegisterUnitsSpawnBuilding(this);
}

UnitsDrawer& UnitsSpawnBuilding::Drawer() {
    UnitsDrawer* drawer = GetComponent<UnitsDrawer>();
    if (drawer == nullptr) drawer = gameObject()->AddComponent<UnitsDrawer>();
    return *drawer;
}

void UnitsSpawnBuilding::RegisterArmyController(ArmyController* controller) {
    // A null controller keeps the previous side, and the drawer is set up with that one.
    if (controller != nullptr) ArmyType = controller->ArmyType();
    Drawer().Init(ArmyType, std::make_shared<ClassicBotDrawPositions>());
    Building::RegisterArmyController(controller);
}

void UnitsSpawnBuilding::Setup(const SpawnSettings* settings) { Settings = settings; }

bool UnitsSpawnBuilding::CanSpawnWave() { return !Drawer().InSpawnSequence(); }

bool UnitsSpawnBuilding::TrySpawnWave(bool useEnergy, SpawnCallback& spawnCallback) {
    spawnCallback = SpawnCallback{};
    // Settings without waves would leave no current wave: nothing to draw.
    if (Settings == nullptr || WaveIndex < 0 || WaveIndex >= static_cast<int>(Settings->Waves.size())) {
        return false;
    }
    const WaveSettings& wave = Settings->Waves[static_cast<std::size_t>(WaveIndex)];
    // Filled in before the busy check, so a caller turned away there still learns the wave's size.
    spawnCallback.NotSpawnedUnitsCount = wave.UnitsCount;
    if (!CanSpawnWave()) return false;
    // Set before drawing, so a wave refused for lack of energy also leaves its cooldown here.
    LastCulldown = wave.WaveCooldown;
    spawnCallback = Drawer().TryDrawWave(wave, useEnergy);
    if (spawnCallback.BreakReason != SpawnBreakReason::NotEnoughEnergy) {
        const int count = static_cast<int>(Settings->Waves.size());
        // With 5 waves and RepeatLastWaves 2, the index goes from 4 to 5 and back to 3, so waves 3
        // and 4 alternate. With 0 it stays at 5, which the range check above turns away. The max
        // keeps a repeat count larger than the list at wave 0.
        if (++WaveIndex >= count) WaveIndex = std::max(0, count - Settings->RepeatLastWaves);
    }
    return spawnCallback.CallbackType != SpawnCallbackType::UnitsNotSpawned;
}

void UnitsSpawnBuilding::OnKilledBy(AttackCommand& command) {
    Drawer().Break();
    Building::OnKilledBy(command);
}

bool UnitsSpawnBuilding::IsUnlocked() const {
    // An empty list counts as unlocked.
    return std::all_of(LockedBySpawnBuilding.begin(), LockedBySpawnBuilding.end(),
                       [](const Ref<UnitsSpawnBuilding>& building) {
                           return building.Get() == nullptr || !building->IsAlive();
                       });
}

Routine UnitsSpawnBuilding::InitialDelay(float delay) {
    while (!IsUnlocked()) co_await NextFrame{};
    // The delay starts counting only after the unlock, which is polled once a frame.
    co_await WaitForSeconds{delay};
}

}  // namespace Vantu::Entities
