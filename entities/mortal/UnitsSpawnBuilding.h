#pragma once
#include "battle/bots/SpawnSettings.h"
#include "battle/bots/UnitsDrawer.h"
#include "entities/mortal/Building.h"

#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>

#include <vector>

namespace Vantu::Entities {

/// The base of the buildings that release units in waves. The level's
/// sequence (or the building itself, for a standalone spawner) asks for each
/// wave; the building's drawer places the wave around it, over a few
/// frames, during which no new wave is drawn. After the last
/// wave the last `RepeatLastWaves` waves repeat for ever. A spawn building
/// never searches for targets and stays in the level when it dies.
class UnitsSpawnBuilding : public Building {
public:
    /// The cooldown, in seconds, of the last wave asked for.
    float LastCulldown = 0.0f;
    /// The wave asked for next.
    int WaveIndex = 0;
    Vantu::ArmyType ArmyType = Vantu::ArmyType::Neutral;
    /// Not owned: a data asset.
    const SpawnSettings* Settings = nullptr;
    /// The spawn buildings that must all be dead before this one starts.
    std::vector<Ref<UnitsSpawnBuilding>> LockedBySpawnBuilding;

    /// The drawer on the building's object: the template's, else one added
    /// on first use. It draws around the building, or on the draw points
    /// under it.
    UnitsDrawer& Drawer();
    /// The side, the drawer set up for it, then the building's registration.
    void RegisterArmyController(ArmyController* controller) override;
    virtual void Setup(const SpawnSettings* settings);
    virtual void StartGameInit() {}
    /// The drawer is free for a new wave.
    virtual bool CanSpawnWave();
    /// Draws the current wave. `spawnCallback` reads UnitsNotSpawned with the
    /// wave's count when the drawer is busy. The index moves on (wrapping to
    /// the repeated waves) unless the side lacked the energy, so a refused
    /// wave is tried again. True when some or all of its units came.
    /// Settings that repeat no wave leave the index past the list after the
    /// last wave: from then on nothing is drawn.
    virtual bool TrySpawnWave(bool useEnergy, SpawnCallback& spawnCallback);
    /// Stops the drawer, then the mortal entity's kill steps.
    void OnKilledBy(AttackCommand& command) override;
    /// Waits until every locking building is dead, then `delay` seconds.
    Routine InitialDelay(float delay);
    /// Every building of `LockedBySpawnBuilding` is dead (or gone).
    bool IsUnlocked() const;

protected:
    /// The phase Start, then the registration with the level's sequence.
    void Start() override;
    /// Lists the building with the level's sequence, which drives its waves.
    virtual void RegisterBuilding();
    /// Spawn buildings never search.
    void UpdateTargets() override {}
};

}  // namespace Vantu::Entities
