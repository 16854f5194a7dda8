#pragma once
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

/// Where a drawer places its units: the centre they gather around, and the
/// custom and other points a bot's drawer may add.
struct DrawPositions {
    Vector3 Center;
    std::vector<Vector3> CustomPoints;
    std::vector<Vector3> OtherPoints;
    virtual ~DrawPositions() = default;
};

/// The draw positions of a classic bot or a spawn building: only the centre.
struct ClassicBotDrawPositions : DrawPositions {};

enum class SpawnCallbackType { UnitsNotSpawned = 0, SomeUnitsSpawned = 1, AllUnitsSpawned = 2 };
enum class SpawnBreakReason { None = 0, NotEnoughEnergy = 1, NoSpace = 2 };

/// What one draw of a wave came to.
struct SpawnCallback {
    SpawnCallbackType CallbackType = SpawnCallbackType::UnitsNotSpawned;
    SpawnBreakReason BreakReason = SpawnBreakReason::None;
    int NotSpawnedUnitsCount = 0;
};

/// Places the units of a wave for one side around its draw centre, through
/// the character manager; with energy, the side pays the wave's cost first.
/// The bots' drawing will place units over several frames and on free
/// ground; this one places a whole wave at once.
// STAND-IN: units drawer
class UnitsDrawer {
public:
    /// The distance from the centre at which a wave's units stand.
    static constexpr float DRAW_RADIUS = 1.5f;

    /// Keeps the side and the positions to draw around.
    void Init(ArmyType armyType, std::shared_ptr<DrawPositions> drawPositions);
    /// Draws the wave now; refuses it whole (NotEnoughEnergy, nothing
    /// charged) when `useEnergy` and the side cannot pay every unit.
    SpawnCallback TryDrawWave(const WaveSettings& wave, bool useEnergy);
    /// True while a wave is being placed.
    bool InSpawnSequence() const { return _inSpawnSequence; }
    /// Stops placing; the rest of the wave is dropped.
    void Break();

    /// Told of every unit the drawer creates.
    Delegate<Entities::MortalEntity*> OnMortalEntityCreated;

private:
    Vector3 DrawPoint(int index, int count) const;

    ArmyType _armyType = ArmyType::Neutral;
    std::shared_ptr<DrawPositions> _drawPositions;
    bool _inSpawnSequence = false;
    bool _breakRequested = false;
};

}  // namespace Vantu
