/*
 * Chooses where the units of a wave are placed, by one of three strategies built over a drawer's
 * weakly held points. Init fills the point lists, and each request resolves them again. The
 * classic and smart strategies narrow them to an ordered list of usable points and hand it to
 * GetRandomPointsData, which varies the start, remembers it and gathers a line per point until the
 * units are placed or the points run out. The journey strategy skips that walk and moves a cursor
 * one point per request. Requests empty the caller's lines first, so false comes with an empty
 * list.
 */
#include "battle/bots/DrawPositions.h"

#include "battle/config/SmartBotConfig.h"
#include "core/app/FrontLine.h"
#include "core/config/Configs.h"
#include "entities/units/MortalEntityExtensions.h"

#include <engine/math/Random.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vantu {

namespace {

/// Draws after which a start is taken even if it was used lately.
constexpr int MAX_START_DRAWS = 31;

MortalEntityType SubTypeOf(MortalEntityType unitType) {
    return MortalEntityExtensions::GetMortalEntitySubTypeOrNone(unitType);
}

}  // namespace

// The walk runs from the chosen start to the end of the list and does not wrap round, so points
// before the start are not asked. The lines can therefore hold fewer positions than the wave has
// units, or none.
std::vector<DrawerPointsData> DrawPositions::GetRandomPointsData(const std::vector<UnitsDrawerPointBase*>& available,
                                                                 const WaveSettings& wave, int startFrontLine) {
    std::vector<DrawerPointsData> result;
    int remaining = wave.UnitsCount;
    const int pointsCount = static_cast<int>(available.size());
    // The start varies only when there are more points than remembered starts; with one or two
    // points the given start is used as it is.
    if (pointsCount > static_cast<int>(_lastSpawnedFrontLines.size())) {
        const int spread = std::min(pointsCount, RANDOM_FRONTLINES_COUNT);
        int candidate = startFrontLine;
        for (int draw = 1; draw <= MAX_START_DRAWS; ++draw) {
            // The clamp keeps the index inside the list: with 3 points and a start of 2, an offset
            // of 1 gives 3 and is brought back to 2.
            candidate = std::clamp(startFrontLine + Random::Range(0, spread), 0, pointsCount - 1);
            const bool recent = std::find(_lastSpawnedFrontLines.begin(), _lastSpawnedFrontLines.end(), candidate) !=
                                _lastSpawnedFrontLines.end();
            // There may be no fresh candidate at all. In the case above 2 is the only possible
            // result, so once it is remembered the draw limit alone ends the loop, and 2 is used
            // again.
            if (!recent) break;
        }
        startFrontLine = candidate;
    }
    // One out, one in, so the history keeps its length: {1, 0} with a start of 2 becomes {2, 1}.
    // The initial -1 entries match no index and so block nothing.
    _lastSpawnedFrontLines.pop_back();
    _lastSpawnedFrontLines.insert(_lastSpawnedFrontLines.begin(), startFrontLine);
    for (int i = std::max(startFrontLine, 0); i < pointsCount && remaining >= 1; ++i) {
        if (auto data = available[static_cast<size_t>(i)]->TryGetPositions(wave.UnitType, remaining)) {
            // What this point could not place is asked of the next. For 5 units, a point reporting
            // 2 failures leaves 2 for the following one, and a report of 0 ends the walk.
            remaining = data->FailedFindPoinsCount;
            result.push_back(std::move(*data));
        }
    }
    return result;
}

// The raw pointers are meant for the current call only; the lists that are kept hold weak
// references and come back through here each time.
std::vector<UnitsDrawerPointBase*> DrawPositions::LivePoints(const PointRefs& points) {
    std::vector<UnitsDrawerPointBase*> live;
    live.reserve(points.size());
    for (const Ref<UnitsDrawerPointBase>& point : points) {
        if (UnitsDrawerPointBase* alive = point.Get()) live.push_back(alive);
    }
    return live;
}

DrawPositions::PointRefs DrawPositions::SortedByMinZ(const std::vector<UnitsDrawerPointBase*>& points,
                                                     bool descending) {
    std::vector<UnitsDrawerPointBase*> sorted;
    for (UnitsDrawerPointBase* point : points) {
        // Null entries must go before the sort, as the comparison reads both points.
        if (point != nullptr) sorted.push_back(point);
    }
    // Stable, so points of equal depth keep their scene order run after run.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [descending](const UnitsDrawerPointBase* a, const UnitsDrawerPointBase* b) {
                         return descending ? a->MinPositionsZ() > b->MinPositionsZ()
                                           : a->MinPositionsZ() < b->MinPositionsZ();
                     });
    return PointRefs(sorted.begin(), sorted.end());
}

// The angle step divides the full circle by the count, so 4 units stand a quarter turn apart, the
// first at +x. A count of 0 skips the loop and gives an empty line.
DrawerPointsData DrawPositions::CenterPointsData(int count) const {
    std::vector<Vector3> positions;
    for (int i = 0; i < count; ++i) {
        // A ring, so the units of a wave do not stand in one another.
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        positions.push_back(Center + Vector3{std::cos(angle) * CENTER_RADIUS, 0.0f, std::sin(angle) * CENTER_RADIUS});
    }
    return DrawerPointsData(std::move(positions));
}

void ClassicBotDrawPositions::Init(const std::vector<UnitsDrawerPointBase*>& points, ArmyType side) {
    _armyType = side;
    // The player's furthest points first, every other side's nearest first.
    _allPoints = SortedByMinZ(points, side == ArmyType::Player);
    // Cleared so that a second Init does not add the points twice.
    _otherPoints.clear();
    _customPoints.clear();
    // Reading from the sorted list gives both groups the same depth order without sorting them
    // again.
    for (UnitsDrawerPointBase* point : LivePoints(_allPoints)) {
        if (point->IsCustomPosition()) {
            _customPoints[point->CustomEntityType].push_back(point);
        } else {
            _otherPoints.push_back(point);
        }
    }
}

bool ClassicBotDrawPositions::TryGetUnitsPositions(const WaveSettings& wave, std::vector<DrawerPointsData>& lines) {
    lines.clear();
    if (wave.UnitsCount <= 0) return false;
    // This counts references, not living points. A drawer whose points have all gone does not fall
    // back to the ring; it fails below for want of candidates.
    if (_allPoints.empty()) {
        lines.push_back(CenterPointsData(wave.UnitsCount));
        return true;
    }
    const MortalEntityType subType = SubTypeOf(wave.UnitType);
    const PointRefs* custom = nullptr;
    // Points kept for the exact unit type win over those kept for its sub type, and a sub type of
    // None is not matched.
    if (auto it = _customPoints.find(wave.UnitType); it != _customPoints.end()) {
        custom = &it->second;
    } else if (auto sub = _customPoints.find(subType); subType != MortalEntityType::None && sub != _customPoints.end()) {
        custom = &sub->second;
    }
    std::vector<UnitsDrawerPointBase*> candidates;
    if (custom != nullptr) candidates = LivePoints(*custom);
    // Buildings with points of their own stand only there.
    if (custom == nullptr || subType != MortalEntityType::Building) {
        const std::vector<UnitsDrawerPointBase*> others = LivePoints(_otherPoints);
        // The general points go behind the custom ones, and both the start index and the walk
        // count from the front of this joined list.
        candidates.insert(candidates.end(), others.begin(), others.end());
    }
    if (candidates.empty()) return false;
    // Without a front line there is no territory to keep to. With one, a
    // point reaching past the side's territory is never drawn on, even when
    // it is the only one: the wave then finds no space.
    IFrontLine* frontLine = FrontLine::Instance();
    std::vector<UnitsDrawerPointBase*> available;
    for (UnitsDrawerPointBase* point : candidates) {
        if (frontLine == nullptr || point->CheckPositionsOnFrontLine(_armyType, frontLine)) available.push_back(point);
    }
    if (available.empty()) return false;
    int startFrontLine = 0;
    if (_drawerSettings != nullptr) {
        const int preferred = _drawerSettings->GetUnitFrontLine(wave.UnitType);
        // The preferred index counts within the filtered list, so the point it means can change as
        // the territory does. It is capped at the last entry: a preference of 4 among 3 points
        // becomes 2. A negative one keeps the start at 0.
        if (preferred >= 0) startFrontLine = std::min(preferred, static_cast<int>(available.size()) - 1);
    }
    lines = GetRandomPointsData(available, wave, startFrontLine);
    return !lines.empty();
}

void SmartBotDrawPositions::Init(const std::vector<UnitsDrawerPointBase*>& points, ArmyType side) {
    _armyType = side;
    // Ascending order whatever the side; the fallback in TryGetUnitsPositions relies on the last
    // point having the greatest z.
    _allPoints = SortedByMinZ(points, false);
}

bool SmartBotDrawPositions::TryGetDesiredSpawnDistance(MortalEntityType unitType, float& distance) {
    const auto* config = Configs::Get<SmartBot::SmartBotConfig>();
    BotUnitsSettings::BotUnitInfo info;
    if (config == nullptr || !config->BotUnitsSettings.TryGetBotUnitInfo(unitType, info)) return false;
    distance = info.DesiredSpawnDistance;
    return true;
}

bool SmartBotDrawPositions::TryGetUnitsPositions(const WaveSettings& wave, std::vector<DrawerPointsData>& lines) {
    lines.clear();
    if (wave.UnitsCount <= 0) return false;
    if (_allPoints.empty()) {
        lines.push_back(CenterPointsData(wave.UnitsCount));
        return true;
    }
    // Without a front line there is neither territory nor front to keep to.
    IFrontLine* frontLine = FrontLine::Instance();
    float desiredDistance = 0.0f;
    const bool keepsDistance = frontLine != nullptr && TryGetDesiredSpawnDistance(wave.UnitType, desiredDistance);
    // The 0 is only a filler: without a front line keepsDistance is false and frontZ is not read.
    const float frontZ = frontLine != nullptr ? frontLine->GetFrontMaxZ() : 0.0f;
    std::vector<UnitsDrawerPointBase*> onTerritory;
    std::vector<UnitsDrawerPointBase*> available;
    for (UnitsDrawerPointBase* point : LivePoints(_allPoints)) {
        if (frontLine != nullptr && !point->CheckPositionsOnFrontLine(_armyType, frontLine)) continue;
        onTerritory.push_back(point);
        // The distance counts on either side of the front. With the front at 10 and a wanted
        // distance of 4, a point at 8 is left out, while one at exactly 14 stays.
        if (keepsDistance && std::abs(frontZ - point->MinPositionsZ()) < desiredDistance) continue;
        available.push_back(point);
    }
    // All too near the front: the furthest back of the side's own points
    // still serves. A point past the side's territory never does, even
    // alone: the wave then finds no space.
    if (available.empty() && !onTerritory.empty()) available.push_back(onTerritory.back());
    if (available.empty()) return false;
    lines = GetRandomPointsData(available, wave, 0);
    return !lines.empty();
}

void JourneyDrawPositions::Init(const std::vector<UnitsDrawerPointBase*>& points, ArmyType side) {
    (void)side;
    _allPoints = PointRefs(points.begin(), points.end());
    _positionsShift = 0;
}

bool JourneyDrawPositions::TryGetUnitsPositions(const WaveSettings& wave, std::vector<DrawerPointsData>& lines) {
    lines.clear();
    if (_allPoints.empty()) return false;
    // The cursor stays a valid index because Init resets it whenever the list changes and the step
    // below wraps it by the list's size.
    UnitsDrawerPointBase* point = _allPoints[static_cast<size_t>(_positionsShift)].Get();
    if (point != nullptr) {
        // Asks for a single unit whatever the wave's count; the caller repeats the request for
        // more.
        if (auto data = point->TryGetPositions(wave.UnitType, 1)) lines.push_back(std::move(*data));
    }
    // Moves on even when the point is gone or full, so one bad point cannot hold up the round.
    // With 3 points the cursor goes 0, 1, 2, 0.
    _positionsShift = (_positionsShift + 1) % static_cast<int>(_allPoints.size());
    return !lines.empty();
}

}  // namespace Vantu
