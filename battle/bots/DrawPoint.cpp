#include "battle/bots/DrawPoint.h"

#include "core/app/IFrontLine.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/units/MortalEntityExtensions.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Vantu {

namespace {

constexpr float DEG_TO_RAD = std::numbers::pi_v<float> / 180.0f;

/// The group of a unit type; None for a type without an entity class.
MortalEntityType SubTypeOf(MortalEntityType unitType) {
    return MortalEntityExtensions::GetMortalEntitySubTypeOrNone(unitType);
}

}  // namespace

void UnitsDrawerPointBase::UpdateCachePoints() {
    CachePoints = GetCachePoints(MaxPointsCount);
    _minPositionsZ = 0.0f;
    _maxPositionsZ = 0.0f;
    for (size_t i = 0; i < CachePoints.size(); ++i) {
        const float z = CachePoints[i].z;
        _minPositionsZ = i == 0 ? z : std::min(_minPositionsZ, z);
        _maxPositionsZ = i == 0 ? z : std::max(_maxPositionsZ, z);
    }
}

std::optional<DrawerPointsData> UnitsDrawerPointBase::TryGetPositions(MortalEntityType unitType, int count) {
    if (IsCustomPosition() && CustomEntityType != unitType && CustomEntityType != SubTypeOf(unitType)) {
        return std::nullopt;
    }
    DrawerPointsData data = GetPointsData(unitType, count);
    if (data.Positions.empty()) return std::nullopt;
    data.FailedFindPoinsCount = count - static_cast<int>(data.Positions.size());
    return data;
}

DrawerPointsData UnitsDrawerPointBase::GetPointsData(MortalEntityType unitType, int count) {
    (void)unitType;
    const int n = std::clamp(count, 0, PointsCount());
    return DrawerPointsData(std::vector<Vector3>(CachePoints.begin(), CachePoints.begin() + n));
}

bool UnitsDrawerPointBase::CheckPositionsOnFrontLine(ArmyType side, IFrontLine* frontLine) const {
    if (frontLine == nullptr) return false;
    for (const Vector3& position : CachePoints) {
        int x = 0, y = 0;
        if (!frontLine->TryGetGridPositionByPoint(position, x, y)) return false;
        if (frontLine->GetGridPoint(x, y).Type != side) return false;
    }
    return true;
}

std::vector<Vector3> UnitsDrawerPointCircle::GetCachePoints(int count) const {
    std::vector<Vector3> points;
    if (count <= 0) return points;
    points.reserve(static_cast<size_t>(count));
    const float spacing = 2.0f * (PointsOffset + UnitRadius);
    const float startAngle = (TargetAngle - SpawnAngle / 2.0f) * DEG_TO_RAD;
    const float endAngleDegrees = TargetAngle + SpawnAngle / 2.0f;
    float angle = startAngle;
    int ring = 0;
    for (int i = 0; i < count; ++i) {
        // Past the arc's end the next unit starts the next ring out.
        const bool nextRing = angle / DEG_TO_RAD > endAngleDegrees;
        const float positionAngle = nextRing ? startAngle : angle;
        const int positionRing = nextRing ? ring + 1 : ring;
        const float radius = MinRadius + spacing * static_cast<float>(positionRing);
        points.push_back(Position + Vector3{radius * std::cos(positionAngle), 0.0f, -radius * std::sin(positionAngle)});
        // The step along the arc is measured on the ring before this position's.
        const float stepRadius = MinRadius + spacing * static_cast<float>(ring);
        angle = positionAngle + spacing / stepRadius;
        ring = positionRing;
    }
    return points;
}

void UnitsDrawerPointSingle::Update() {
    if (_linkedUnit != nullptr && !_linkedUnit->IsAlive()) _linkedUnit = nullptr;
}

DrawerPointsData UnitsDrawerPointSingle::GetPointsData(MortalEntityType unitType, int count) {
    (void)unitType;
    if (IsBusy() || count <= 0) return {};
    DrawerPointsData data(Position);
    data.PositionLink = this;
    return data;
}

std::vector<Vector3> UnitsDrawerPointSingle::GetCachePoints(int count) const {
    if (count <= 0) return {};
    return {Position};
}

}  // namespace Vantu
