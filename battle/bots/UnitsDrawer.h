#pragma once
#include "battle/bots/DrawPositions.h"
#include "battle/bots/SpawnSettings.h"
#include "core/types/EntityTypes.h"

#include <engine/core/Delegate.h>
#include <engine/math/Vector3.h>

#include <memory>
#include <vector>

namespace Vantu::Entities {
class MortalEntity;
}  // namespace Vantu::Entities

namespace Vantu {

enum class SpawnCallbackType { UnitsNotSpawned = 0, SomeUnitsSpawned = 1, AllUnitsSpawned = 2 };
enum class SpawnBreakReason { None = 0, NotEnoughEnergy = 1, NoSpace = 2 };

/// What one draw of a wave came to.
struct SpawnCallback {
    SpawnCallbackType CallbackType = SpawnCallbackType::UnitsNotSpawned;
    SpawnBreakReason BreakReason = SpawnBreakReason::None;
    int NotSpawnedUnitsCount = 0;
};

/// A side's hand: finds places for a wave through its draw positions, pays
/// the energy for what it will draw at once, then creates the units line
/// by line through the character manager.
// STAND-IN: the units of a wave appear in the same frame; the paced drawing
// with a trail and level badges comes with the bots' brains.
class UnitsDrawer {
public:
    /// The distance from the centre at which a drawer without points places its units.
    static constexpr float DRAW_RADIUS = DrawPositions::CENTER_RADIUS;
    /// Past this many affordable units the count is not looked at further.
    static constexpr int MAX_COUNTED_UNITS = 99;

    /// Keeps the side and the strategy, and hands the strategy the points
    /// (in their scene order); the points must outlive the drawer.
    void Init(ArmyType armyType, std::shared_ptr<DrawPositions> drawPositions,
              const std::vector<UnitsDrawerPointBase*>& points = {});
    /// The table of preferred starting points, handed to the strategy; kept by the caller.
    void SetSettings(const UnitsDrawerSettings* settings);
    /// Draws what the points have room for and, with `useEnergy`, what the
    /// side can pay for; it then pays for exactly the units drawn, before any
    /// appears. Nothing drawn: UnitsNotSpawned with NotEnoughEnergy.
    SpawnCallback TryDrawWave(const WaveSettings& wave, bool useEnergy);
    /// True while a wave is being placed.
    bool InSpawnSequence() const { return _inSpawnSequence; }
    /// Stops placing; the rest of the wave is dropped, what was paid stays paid.
    void Break();

    /// Whether the side's energy pays for max(unitsCount, 1) units of the type.
    bool HasEnergy(MortalEntityType unitType, int unitsCount) const;
    /// How many units of the type the side can pay for; 100 from 99 on.
    int GetUnitsCountByEnergy(MortalEntityType unitType) const;
    /// The number of positions over all lines.
    static int GetPointsCount(const std::vector<DrawerPointsData>& lines);

    DrawPositions* Positions() const { return _drawPositions.get(); }

    /// Told of every unit the drawer creates.
    Delegate<Entities::MortalEntity*> OnMortalEntityCreated;

private:
    float EnergyCost(MortalEntityType unitType) const;
    Entities::MortalEntity* CreateEntity(MortalEntityType unitType, const Vector3& position);

    ArmyType _armyType = ArmyType::Neutral;
    std::shared_ptr<DrawPositions> _drawPositions;
    bool _inSpawnSequence = false;
    bool _breakRequested = false;
};

}  // namespace Vantu
