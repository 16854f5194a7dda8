#include "battle/frontline/FrontLine.h"

#include "battle/frontline/FrontGroupUnit.h"
#include "battle/frontline/FrontUnit.h"
#include "battle/frontline/TerritorySpeeds.h"

#include <engine/math/Mathf.h>

#include <algorithm>

namespace Vantu::Frontline {

namespace {

// The grid points within a rounded radius of (x, y), clamped to the grid.
struct GridWindow {
    int MinX, MaxX, MinY, MaxY;

    static GridWindow Around(int x, int y, float radius, int width, int height) {
        // A radius beyond the grid's size reaches no further than the whole grid.
        const int reach = std::clamp(Mathf::RoundToInt(radius), 0, std::max(width, height));
        return {std::max(0, x - reach), std::min(width - 1, x + reach), std::max(0, y - reach),
                std::min(height - 1, y + reach)};
    }
};

// One cluster's push on one of its points: a neutral point joins the side,
// the side's own points grow and warm, the others' weaken.
void PushPoint(FrontLineGridPoint& point, ArmyType side, float push, float speed, float deltaTime) {
    if (point.Type == ArmyType::Neutral) {
        point.Type = side;
        point.Warm = 1.0f;
    }
    if (point.Type == side) {
        point.Weight = Mathf::Clamp01(point.Weight + speed * push * deltaTime);
        point.Warm = 1.0f;
    } else {
        point.Weight = Mathf::Clamp01(point.Weight - speed * push * deltaTime);
    }
    if (push > point.AreaWeight) {
        point.AreaWeight = push;
        point.AreaType = side;
    }
}

// After every cluster has pushed: a point driven to exactly 0 goes to the
// side of the strongest influence it met, with full warmth; everything
// cools, and the frame's scratch flags are cleared.
void SettleInfluence(std::vector<FrontLineGridPoint>& grid, float coldSpeed, float deltaTime) {
    for (FrontLineGridPoint& point : grid) {
        if (!point.Active) continue;
        if (point.AreaType != ArmyType::Neutral && point.Type != ArmyType::Neutral &&
            point.Weight < Mathf::Epsilon) {
            point.Type = point.AreaType;
            point.Warm = 1.0f;
        }
        point.Warm = Mathf::Clamp01(point.Warm - coldSpeed * deltaTime);
        point.ConnectedToTower = false;
        point.AreaWeight = 0.0f;
        point.AreaType = ArmyType::Neutral;
    }
}

// Marks and stacks a neighbour the fill reaches: Active, of the side, not yet marked.
inline void MarkForFill(FrontLineGridPoint* grid, int index, ArmyType side, std::vector<int>& stack) {
    FrontLineGridPoint& point = grid[index];
    if (!point.Active || point.Type != side || point.ConnectedToTower) return;
    point.ConnectedToTower = true;
    stack.push_back(index);
}

}  // namespace

void FrontLine::TerritoryLogic(float deltaTime) {
    if (_frontLineGrid.empty()) return;
    ClearGroups();
    BuildClusters();
    for (int i = 0; i < _currentGroupIndex; ++i) _groups[static_cast<size_t>(i)]->Update();
    if (!_frontTowers.empty()) {
        ResetUnconnectedTerritory();
        for (int i = 0; i < _currentGroupIndex; ++i) {
            FrontGroupUnit& group = *_groups[static_cast<size_t>(i)];
            group.SetConnectedToTower(TouchesConnectedTerritory(group));
        }
    }
    ApplyUnitsInfluence(deltaTime);
    SpreadAreas(deltaTime);
    HandCellsToDrawAreas();
}

void FrontLine::ResetUnconnectedTerritory() {
    for (const Ref<FrontUnit>& entry : _frontTowers) {
        const FrontUnit* tower = entry.Get();
        if (tower == nullptr) continue;
        // A tower's side is its entity's army now: a captured tower fills for its new side.
        const ArmyType side = tower->ArmyType();
        if (side == ArmyType::Neutral) continue;
        int x = 0, y = 0;
        if (!TryGetGridPositionByPoint(tower->UnitPosition(), x, y)) continue;
        FloodFill(x, y, side);
    }
    // Territory that no fill reached is cut off from its towers and lost at once.
    for (FrontLineGridPoint& point : _frontLineGrid) {
        if (point.ConnectedToTower) continue;
        point.Weight = 0.0f;
        point.Type = ArmyType::Neutral;
        point.AreaWeight = 0.0f;
        point.AreaType = ArmyType::Neutral;
    }
}

void FrontLine::FloodFill(int x, int y, ArmyType side) {
    // Marks what a four-neighbour fill from (x, y) through Active points of
    // the side marks, with an explicit stack: each point is pushed once, when
    // it is marked, so the stack never outgrows the grid.
    if (_fillStack.capacity() < _frontLineGrid.size()) _fillStack.reserve(_frontLineGrid.size());
    _fillStack.clear();
    FrontLineGridPoint* grid = _frontLineGrid.data();
    const int start = x + y * _width;
    // The start is marked whatever its owner.
    grid[start].ConnectedToTower = true;
    _fillStack.push_back(start);
    while (!_fillStack.empty()) {
        const int index = _fillStack.back();
        _fillStack.pop_back();
        const int px = index % _width;
        const int py = index / _width;
        if (py + 1 < _height) MarkForFill(grid, index + _width, side, _fillStack);
        if (py > 0) MarkForFill(grid, index - _width, side, _fillStack);
        if (px > 0) MarkForFill(grid, index - 1, side, _fillStack);
        if (px + 1 < _width) MarkForFill(grid, index + 1, side, _fillStack);
    }
}

bool FrontLine::TouchesConnectedTerritory(const IFrontUnit& unit) {
    const Vector3 position = unit.UnitPosition();
    int x = 0, y = 0;
    if (!TryGetGridPositionByPoint(position, x, y)) return false;
    const ArmyType side = unit.ArmyType();
    const float sqrRadius = Sqr(unit.UnitRadius());
    const GridWindow window = GridWindow::Around(x, y, unit.UnitRadius(), _width, _height);
    for (int py = window.MinY; py <= window.MaxY; ++py) {
        for (int px = window.MinX; px <= window.MaxX; ++px) {
            const FrontLineGridPoint& point = GridPoint(px, py);
            if (!point.Active || point.Type != side) continue;
            if ((point.Position - position).sqrMagnitude() > sqrRadius) continue;
            if (point.ConnectedToTower || point.IsTowerPoint) return true;
        }
    }
    return false;
}

void FrontLine::ApplyUnitsInfluence(float deltaTime) {
    const TerritorySpeeds speeds = TerritorySpeeds::Read();
    const bool towersExist = !_frontTowers.empty();
    for (int i = 0; i < _currentGroupIndex; ++i) {
        const FrontGroupUnit& group = *_groups[static_cast<size_t>(i)];
        if (!group.Active()) continue;
        // Clusters standing only on territory cut off from their towers push nothing.
        if (towersExist && !group.ConnectedToTower()) continue;
        int x = 0, y = 0;
        if (!TryGetGridPositionByPoint(group.UnitPosition(), x, y)) continue;
        const ArmyType side = group.ArmyType();
        const float multiplier = group.WeightMultiplier();
        const GridWindow window = GridWindow::Around(x, y, group.UnitRadius(), _width, _height);
        for (int py = window.MinY; py <= window.MaxY; ++py) {
            for (int px = window.MinX; px <= window.MaxX; ++px) {
                FrontLineGridPoint& point = GridPoint(px, py);
                if (!point.Active || point.IsTowerPoint) continue;
                float weight = 0.0f;
                if (!group.TryGetWeight(point.Position, weight)) continue;
                PushPoint(point, side, weight * multiplier, speeds.UnitsWeightSpeed, deltaTime);
            }
        }
    }
    SettleInfluence(_frontLineGrid, speeds.ColdSpeed, deltaTime);
}

}  // namespace Vantu::Frontline
