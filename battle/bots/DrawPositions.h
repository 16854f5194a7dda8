#pragma once
#include "battle/bots/DrawPoint.h"
#include "battle/bots/SpawnSettings.h"
#include "battle/bots/UnitsDrawerSettings.h"
#include "core/types/EntityTypes.h"

#include <engine/core/Ref.h>
#include <engine/math/Vector3.h>

#include <map>
#include <vector>

namespace Vantu {

/// Turns a wave into ordered lines of positions over a drawer's points: it
/// picks a starting point with some randomness, avoiding the last two
/// starting points, and walks on to further points until the wave has room.
/// A drawer without points draws on a ring around `Center`. The points are
/// held weakly: a point that is gone is passed over.
class DrawPositions {
public:
    static constexpr int RANDOM_FRONTLINES_COUNT = 2;
    /// How far from `Center` a drawer without points places its units.
    static constexpr float CENTER_RADIUS = 1.5f;

    virtual ~DrawPositions() = default;

    /// Where a drawer without points gathers its units: the drawer's own place.
    Vector3 Center;

    /// The table of preferred starting points; none keeps the first point.
    virtual void SetFrontSettings(const UnitsDrawerSettings* settings) { _drawerSettings = settings; }
    /// Keeps (and orders) the points for `side`.
    virtual void Init(const std::vector<UnitsDrawerPointBase*>& points, ArmyType side) = 0;
    /// Lines of positions for the wave; false when none is found.
    virtual bool TryGetUnitsPositions(const WaveSettings& wave, std::vector<DrawerPointsData>& lines) = 0;

    /// The random start among `available` from `startFrontLine`, then the walk
    /// on until the wave's units all have positions.
    std::vector<DrawerPointsData> GetRandomPointsData(const std::vector<UnitsDrawerPointBase*>& available,
                                                      const WaveSettings& wave, int startFrontLine);
    /// The starting points of the last draws, most recent first.
    const std::vector<int>& LastSpawnedFrontLines() const { return _lastSpawnedFrontLines; }

protected:
    using PointRefs = std::vector<Ref<UnitsDrawerPointBase>>;

    const UnitsDrawerSettings* _drawerSettings = nullptr;

    /// One line of `count` positions around `Center`.
    DrawerPointsData CenterPointsData(int count) const;
    /// The points of `points` that still exist, in order.
    static std::vector<UnitsDrawerPointBase*> LivePoints(const PointRefs& points);
    /// The points ordered by their nearest z, ascending or descending.
    static PointRefs SortedByMinZ(const std::vector<UnitsDrawerPointBase*>& points, bool descending);

private:
    std::vector<int> _lastSpawnedFrontLines = std::vector<int>(RANDOM_FRONTLINES_COUNT, -1);
};

/// The strategy of classic bots and spawn buildings: points kept for a unit
/// type come first, and only points wholly on the side's territory are used.
class ClassicBotDrawPositions : public DrawPositions {
public:
    void Init(const std::vector<UnitsDrawerPointBase*>& points, ArmyType side) override;
    bool TryGetUnitsPositions(const WaveSettings& wave, std::vector<DrawerPointsData>& lines) override;

private:
    ArmyType _armyType = ArmyType::Neutral;
    PointRefs _allPoints;
    PointRefs _otherPoints;
    std::map<MortalEntityType, PointRefs> _customPoints;
};

/// The strategy of the brains: the points in order of their nearest z,
/// without those nearer the front than the bot's spawn distance for the
/// unit, and never one reaching past the side's territory. When every point
/// on the territory is too near the front, the last of them serves alone;
/// with none on the territory the wave finds no space.
class SmartBotDrawPositions : public DrawPositions {
public:
    void Init(const std::vector<UnitsDrawerPointBase*>& points, ArmyType side) override;
    bool TryGetUnitsPositions(const WaveSettings& wave, std::vector<DrawerPointsData>& lines) override;

private:
    /// The unit's spawn distance from the smart-bot config; false when it lists none.
    static bool TryGetDesiredSpawnDistance(MortalEntityType unitType, float& distance);

    ArmyType _armyType = ArmyType::Enemy;
    PointRefs _allPoints;
};

/// The journey's strategy: one position a call, going round the points in
/// their scene order.
class JourneyDrawPositions : public DrawPositions {
public:
    void Init(const std::vector<UnitsDrawerPointBase*>& points, ArmyType side) override;
    bool TryGetUnitsPositions(const WaveSettings& wave, std::vector<DrawerPointsData>& lines) override;

private:
    PointRefs _allPoints;
    int _positionsShift = 0;
};

}  // namespace Vantu
