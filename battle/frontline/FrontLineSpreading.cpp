#include "battle/frontline/FrontLine.h"

#include "battle/frontline/FrontLineDrawArea.h"
#include "battle/frontline/TerritorySpeeds.h"

#include <engine/core/StaticSlot.h>
#include <engine/math/Mathf.h>

#include <algorithm>

namespace Vantu::Frontline {

namespace {

constexpr int ARMY_TYPES_COUNT = 3;

// Corners of the same side a cell needs before its side spreads over it:
// fewer when towers hold the territory together.
constexpr int MIN_CORNERS_WITH_TOWERS = 2;
constexpr int MIN_CORNERS_WITHOUT_TOWERS = 3;

// The counter's sums per ArmyType. At namespace scope rather than in a
// function: the spreading counts every cell of the grid every frame.
struct CounterData {
    std::array<int, ARMY_TYPES_COUNT> count{};
    std::array<float, ARMY_TYPES_COUNT> weight{};
    std::array<float, ARMY_TYPES_COUNT> warm{};
};
StaticSlot<CounterData> g_counter("FrontLine.ArmyTypeCounter");

int TypeIndex(ArmyType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < ARMY_TYPES_COUNT ? index : -1;
}

bool IsCounted(const FrontLineGridPoint& point) { return point.Active && !point.IsTowerPoint; }

// Most cells lie inside one side's territory, their four corners open and of
// one owner: that owner leads with all four, so the cell is settled here
// without the counter, with the sums taken in the counter's order. Returns
// false for any other cell.
bool SpreadWithinOneOwner(FrontLineGridPoint& topLeft, FrontLineGridPoint& topRight,
                          FrontLineGridPoint& bottomRight, FrontLineGridPoint& bottomLeft, float speed,
                          float deltaTime) {
    const ArmyType owner = topLeft.Type;
    if (!IsCounted(topLeft) || !IsCounted(topRight) || !IsCounted(bottomRight) || !IsCounted(bottomLeft) ||
        topRight.Type != owner || bottomRight.Type != owner || bottomLeft.Type != owner) {
        return false;
    }
    if (owner == ArmyType::Neutral) return true;
    float weightSum = 0.0f, warmSum = 0.0f;
    for (const FrontLineGridPoint* corner : {&topLeft, &topRight, &bottomRight, &bottomLeft}) {
        weightSum += corner->Weight;
        warmSum += corner->Warm;
    }
    const float weight = weightSum / 4.0f;
    const float warm = warmSum / 4.0f;
    const float change = weight * warm * speed * deltaTime;
    for (FrontLineGridPoint* corner : {&topLeft, &topRight, &bottomRight, &bottomLeft}) {
        corner->Weight = Mathf::Clamp01(corner->Weight + change);
    }
    return true;
}

}  // namespace

std::array<int, 3>& FrontLine::ArmyTypeCounter::TypesCount() { return g_counter->count; }
std::array<float, 3>& FrontLine::ArmyTypeCounter::TypesWeight() { return g_counter->weight; }
std::array<float, 3>& FrontLine::ArmyTypeCounter::TypesWarm() { return g_counter->warm; }

void FrontLine::ArmyTypeCounter::Clear() { *g_counter = CounterData{}; }

void FrontLine::ArmyTypeCounter::Update(const FrontLineGridPoint& topLeft, const FrontLineGridPoint& topRight,
                                        const FrontLineGridPoint& bottomRight,
                                        const FrontLineGridPoint& bottomLeft) {
    Count(topLeft);
    Count(topRight);
    Count(bottomRight);
    Count(bottomLeft);
}

void FrontLine::ArmyTypeCounter::Count(const FrontLineGridPoint& point) {
    if (!IsCounted(point)) return;
    const int index = TypeIndex(point.Type);
    if (index < 0) return;
    const auto slot = static_cast<size_t>(index);
    CounterData& data = *g_counter;
    ++data.count[slot];
    data.weight[slot] += point.Weight;
    data.warm[slot] += point.Warm;
}

void FrontLine::ArmyTypeCounter::GetMax(ArmyType& type, int& count, float& weightSum, float& warmSum) {
    const auto& counts = TypesCount();
    const auto& weights = TypesWeight();
    int best = 0;
    int maxCount = 0;
    // The highest count; on equal counts the later type.
    for (int i = 0; i < ARMY_TYPES_COUNT; ++i) {
        if (counts[static_cast<size_t>(i)] >= maxCount) {
            maxCount = counts[static_cast<size_t>(i)];
            best = i;
        }
    }
    // Among the types with that count, the larger summed weight leads (the
    // later type on equal sums): the stronger hold spreads, not the one whose
    // units were there last. Compared and stored as the same sum.
    float running = 0.0f;
    for (int i = 0; i < ARMY_TYPES_COUNT; ++i) {
        const auto slot = static_cast<size_t>(i);
        if (counts[slot] != maxCount || weights[slot] < running) continue;
        best = i;
        running = weights[slot];
    }
    const auto slot = static_cast<size_t>(best);
    type = static_cast<ArmyType>(best);
    count = counts[slot];
    weightSum = weights[slot];
    warmSum = TypesWarm()[slot];
}

void FrontLine::SpreadAreas(float deltaTime) {
    const float speed = TerritorySpeeds::Read().AreaWeightSpeed;
    const int minCorners = _frontTowers.empty() ? MIN_CORNERS_WITHOUT_TOWERS : MIN_CORNERS_WITH_TOWERS;
    for (int y = 0; y + 1 < _height; ++y) {
        for (int x = 0; x + 1 < _width; ++x) {
            FrontLineGridPoint& topLeft = GridPoint(x, y + 1);
            FrontLineGridPoint& topRight = GridPoint(x + 1, y + 1);
            FrontLineGridPoint& bottomRight = GridPoint(x + 1, y);
            FrontLineGridPoint& bottomLeft = GridPoint(x, y);
            if (SpreadWithinOneOwner(topLeft, topRight, bottomRight, bottomLeft, speed, deltaTime)) continue;
            ArmyTypeCounter::Clear();
            ArmyTypeCounter::Update(topLeft, topRight, bottomRight, bottomLeft);
            ArmyType side = ArmyType::Neutral;
            int count = 0;
            float weightSum = 0.0f, warmSum = 0.0f;
            ArmyTypeCounter::GetMax(side, count, weightSum, warmSum);
            if (side == ArmyType::Neutral || count < minCorners) continue;
            const float weight = weightSum / static_cast<float>(count);
            const float warm = warmSum / static_cast<float>(count);
            UpdateCorner(topLeft, side, weight, speed, warm, deltaTime);
            UpdateCorner(topRight, side, weight, speed, warm, deltaTime);
            UpdateCorner(bottomRight, side, weight, speed, warm, deltaTime);
            UpdateCorner(bottomLeft, side, weight, speed, warm, deltaTime);
        }
    }
}

void FrontLine::UpdateCorner(FrontLineGridPoint& point, ArmyType side, float weight, float speed, float warm,
                             float deltaTime) {
    if (!point.Active || point.IsTowerPoint) return;
    const auto capture = [&point, side, warm] {
        // The smallest positive weight: held, but by the barest margin.
        point.Weight = Mathf::Epsilon;
        point.Type = side;
        point.Warm = warm;
    };
    const float change = weight * warm * speed * deltaTime;
    if (point.Type == ArmyType::Neutral) {
        if (weight >= 1.0f && warm > 0.0f) capture();
        return;
    }
    if (point.Type == side) {
        point.Weight = Mathf::Clamp01(point.Weight + change);
        return;
    }
    point.Weight -= change;
    if (point.Weight < 0.0f) {
        point.Weight = 0.0f;
        if (warm > 0.0f) capture();
        return;
    }
    point.Weight = std::min(point.Weight, 1.0f);
    if (warm > 0.0f && point.Weight == 0.0f) capture();
}

void FrontLine::HandCellsToDrawAreas() {
    for (int y = 0; y + 1 < _height; ++y) {
        for (int x = 0; x + 1 < _width; ++x) {
            const FrontLineGridPoint& topLeft = GridPoint(x, y + 1);
            const FrontLineGridPoint& topRight = GridPoint(x + 1, y + 1);
            const FrontLineGridPoint& bottomRight = GridPoint(x + 1, y);
            const FrontLineGridPoint& bottomLeft = GridPoint(x, y);
            for (const auto& area : _drawAreas) area->Update(topLeft, topRight, bottomRight, bottomLeft);
        }
    }
}

void FrontLine::WarmArea(ArmyType side) {
    for (FrontLineGridPoint& point : _frontLineGrid) {
        if (point.Active && point.Type == side) point.Warm = 1.0f;
    }
}

}  // namespace Vantu::Frontline
