#pragma once
#include "battle/bots/DrawPoint.h"
#include "battle/bots/SpawnSettings.h"
#include "battle/bots/UnitsDrawerSettings.h"
#include "core/types/EntityTypes.h"

#include <engine/math/Vector3.h>

#include <map>
#include <vector>

namespace Vantu {

/// Turns a wave into ordered lines of positions over a drawer's points: it
/// picks a starting point with some randomness, avoiding the last two
/// starting points, and walks on to further points until the wave has room.
/// A drawer without points draws on a ring around `Center`.
class DrawPositions {
public:
    static constexpr int RANDOM_FRONTLINES_COUNT = 2;
    /// How far from `Center` a drawer without points places its units.
    static constexpr float CENTER_RADIUS = 1.5f;

    virtual ~DrawPositions() = default;

    /// Where a drawer without points gathers its units.
    Vector3 Center;

    /// The table of preferred starting points; none keeps the first point.
    virtual void SetFrontSettings(const UnitsDrawerSettings* settings) { _drawerSettings = settings; }
    /// Keeps (and orders) the points for `side`; they must outlive the strategy.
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
    const UnitsDrawerSettings* _drawerSettings = nullptr;

    /// One line of `count` positions around `Center`.
    DrawerPointsData CenterPointsData(int count) const;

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
    std::vector<UnitsDrawerPointBase*> _allPoints;
    std::vector<UnitsDrawerPointBase*> _otherPoints;
    std::map<MortalEntityType, std::vector<UnitsDrawerPointBase*>> _customPoints;
};

/// The strategy of the brains: the points in order of their nearest z,
/// without those too near the front for the unit or reaching past the
/// enemy's territory.
// STAND-IN: bots (no front distance yet; every point counts)
class SmartBotDrawPositions : public DrawPositions {
public:
    void Init(const std::vector<UnitsDrawerPointBase*>& points, ArmyType side) override;
    bool TryGetUnitsPositions(const WaveSettings& wave, std::vector<DrawerPointsData>& lines) override;

private:
    std::vector<UnitsDrawerPointBase*> _allPoints;
};

/// The journey's strategy: one position a call, going round the points in
/// their scene order.
class JourneyDrawPositions : public DrawPositions {
public:
    void Init(const std::vector<UnitsDrawerPointBase*>& points, ArmyType side) override;
    bool TryGetUnitsPositions(const WaveSettings& wave, std::vector<DrawerPointsData>& lines) override;

private:
    std::vector<UnitsDrawerPointBase*> _allPoints;
    int _positionsShift = 0;
};

}  // namespace Vantu
