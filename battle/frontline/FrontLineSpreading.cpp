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

int TypeIndex(ArmyType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < ARMY_TYPES_COUNT ? index : -1;
}

}  // namespace

std::array<int, 3>& FrontLine::ArmyTypeCounter::TypesCount() {
    static StaticSlot<std::array<int, 3>> slot("FrontLine.ArmyTypeCounter count");
    return *slot;
}

std::array<float, 3>& FrontLine::ArmyTypeCounter::TypesWeight() {
    static StaticSlot<std::array<float, 3>> slot("FrontLine.ArmyTypeCounter weight");
    return *slot;
}

std::array<float, 3>& FrontLine::ArmyTypeCounter::TypesWarm() {
    static StaticSlot<std::array<float, 3>> slot("FrontLine.ArmyTypeCounter warm");
    return *slot;
}

void FrontLine::ArmyTypeCounter::Clear() {
    TypesCount().fill(0);
    TypesWeight().fill(0.0f);
    TypesWarm().fill(0.0f);
}

void FrontLine::ArmyTypeCounter::Update(const FrontLineGridPoint& topLeft, const FrontLineGridPoint& topRight,
                                        const FrontLineGridPoint& bottomRight,
                                        const FrontLineGridPoint& bottomLeft) {
    Count(topLeft);
    Count(topRight);
    Count(bottomRight);
    Count(bottomLeft);
}

void FrontLine::ArmyTypeCounter::Count(const FrontLineGridPoint& point) {
    if (!point.Active || point.IsTowerPoint) return;
    const int index = TypeIndex(point.Type);
    if (index < 0) return;
    const auto slot = static_cast<size_t>(index);
    ++TypesCount()[slot];
    TypesWeight()[slot] += point.Weight;
    TypesWarm()[slot] += point.Warm;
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
