/*
 * Prepares world positions for units and hands them out on request. The base class fills a cache
 * through each shape's GetCachePoints when the point awakes; TryGetPositions then checks the unit
 * type and lets GetPointsData choose from that cache. Circle and curve points serve whatever was
 * cached, so moving one or changing its fields needs a new UpdateCachePoints call. The single spot
 * instead answers with its current position and refuses while its linked unit is alive.
 */
#include "battle/bots/DrawPoint.h"

#include "core/app/IFrontLine.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/units/MortalEntityExtensions.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/spline/Spline.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vantu {

namespace {

constexpr float DEG_TO_RAD = std::numbers::pi_v<float> / 180.0f;

/// The group of a unit type; None for a type without an entity class.
MortalEntityType SubTypeOf(MortalEntityType unitType) {
    return MortalEntityExtensions::GetMortalEntitySubTypeOrNone(unitType);
}

}  // namespace

// --- Base ---------------------------------------------------------------------

VANTU_DEFINE_FIELDS(UnitsDrawerPointBase, Behaviour, CustomEntityType, _pointsOffset, MaxPointsCount, UnitRadius)

void UnitsDrawerPointBase::Awake() {
    // A point is looked at, never run: only the single spot watches its unit.
    SetIdleFrameHooks(UPDATE_HOOK | LATE_UPDATE_HOOK | FIXED_UPDATE_HOOK);
    UpdateCachePoints();
}

Vector3 UnitsDrawerPointBase::Position() const { return transform()->position(); }

void UnitsDrawerPointBase::UpdateCachePoints() {
    CachePoints = GetCachePoints(MaxPointsCount);
    _minPositionsZ = 0.0f;
    _maxPositionsZ = 0.0f;
    for (size_t i = 0; i < CachePoints.size(); ++i) {
        const float z = CachePoints[i].z;
        // The first position seeds both bounds. Starting from 0 would stretch the range of points
        // lying between z 5 and 9 down to 0.
        _minPositionsZ = i == 0 ? z : std::min(_minPositionsZ, z);
        _maxPositionsZ = i == 0 ? z : std::max(_maxPositionsZ, z);
    }
}

std::optional<DrawerPointsData> UnitsDrawerPointBase::TryGetPositions(MortalEntityType unitType, int count) {
    // A reserved point accepts an exact match or the unit's group, so one kept for a group serves
    // all types that map to it.
    if (IsCustomPosition() && CustomEntityType != unitType && CustomEntityType != SubTypeOf(unitType)) {
        return std::nullopt;
    }
    DrawerPointsData data = GetPointsData(unitType, count);
    if (data.Positions.empty()) return std::nullopt;
    // Tells the caller how many units got no place: 10 asked of a point with 6 positions leaves 4.
    data.FailedFindPoinsCount = count - static_cast<int>(data.Positions.size());
    return data;
}

DrawerPointsData UnitsDrawerPointBase::GetPointsData(MortalEntityType unitType, int count) {
    (void)unitType;
    // The clamp keeps the end iterator inside the cache and turns a negative count into an empty
    // answer.
    const int n = std::clamp(count, 0, PointsCount());
    return DrawerPointsData(std::vector<Vector3>(CachePoints.begin(), CachePoints.begin() + n));
}

bool UnitsDrawerPointBase::CheckPositionsOnFrontLine(ArmyType side, IFrontLine* frontLine) const {
    if (frontLine == nullptr) return false;
    // One position off the grid or on another side's cell fails the whole point. An empty cache
    // passes, as there is nothing to fail.
    for (const Vector3& position : CachePoints) {
        int x = 0, y = 0;
        if (!frontLine->TryGetGridPositionByPoint(position, x, y)) return false;
        if (frontLine->GetGridPoint(x, y).Type != side) return false;
    }
    return true;
}

// --- Circle -------------------------------------------------------------------

VANTU_DEFINE_FIELDS(UnitsDrawerPointCircle, UnitsDrawerPointBase, _minRadius, _targetAngle, _spawnAngle)

void UnitsDrawerPointCircle::SetArc(float minRadius, float targetAngle, float spawnAngle) {
    _minRadius = minRadius;
    _targetAngle = targetAngle;
    _spawnAngle = spawnAngle;
    UpdateCachePoints();
}

std::vector<Vector3> UnitsDrawerPointCircle::GetCachePoints(int count) const {
    std::vector<Vector3> points;
    if (count <= 0) return points;
    points.reserve(static_cast<size_t>(count));
    const Vector3 centre = Position();
    // With radius 0.8 and no extra offset the spacing is 1.6, used both along the arc and between
    // rings. On the default arc, from -2 to 8 degrees at radius 2, one step is 1.6 / 2 = 0.8 rad,
    // about 46 degrees, so each ring holds a single unit and the next goes to radius 3.6.
    const float spacing = 2.0f * (_pointsOffset + UnitRadius);
    const float startAngle = (_targetAngle - _spawnAngle / 2.0f) * DEG_TO_RAD;
    const float endAngleDegrees = _targetAngle + _spawnAngle / 2.0f;
    float angle = startAngle;
    int ring = 0;
    for (int i = 0; i < count; ++i) {
        // Past the arc's end the next unit starts the next ring out.
        const bool nextRing = angle / DEG_TO_RAD > endAngleDegrees;
        const float positionAngle = nextRing ? startAngle : angle;
        const int positionRing = nextRing ? ring + 1 : ring;
        const float radius = _minRadius + spacing * static_cast<float>(positionRing);
        points.push_back(centre + Vector3{radius * std::cos(positionAngle), 0.0f, -radius * std::sin(positionAngle)});
        // The step along the arc is measured on the ring before this position's.
        const float stepRadius = _minRadius + spacing * static_cast<float>(ring);
        angle = positionAngle + spacing / stepRadius;
        ring = positionRing;
    }
    return points;
}

// --- Curve --------------------------------------------------------------------

VANTU_DEFINE_FIELDS(UnitsDrawerPointCurve, UnitsDrawerPointBase, _curve)

Spline* UnitsDrawerPointCurve::Curve() const {
    if (Spline* curve = _curve.Get()) return curve;
    return GetComponent<Spline>();
}

void UnitsDrawerPointCurve::Start() {
    if (Spline* curve = Curve()) curve->SetEnabled(false);
}

std::vector<Vector3> UnitsDrawerPointCurve::GetCachePoints(int count) const {
    std::vector<Vector3> points;
    const Spline* curve = Curve();
    const float step = _pointsOffset + 2.0f * UnitRadius;
    // Written as a negated comparison so that a NaN step is turned away along with zero and
    // negative ones.
    if (curve == nullptr || count <= 0 || !(step > 0.0f)) return points;
    const float length = curve->length();
    // A closed curve stops a step short of its start, so the run does not close on itself.
    const float limit = std::min(curve->closed ? length - step : length, step * static_cast<float>(count));
    for (int i = 0; static_cast<float>(i) * step < limit; ++i) {
        points.push_back(curve->GetPointAtDistance(static_cast<float>(i) * step));
    }
    return points;
}

DrawerPointsData UnitsDrawerPointCurve::GetPointsData(MortalEntityType unitType, int count) {
    (void)unitType;
    const int n = std::clamp(count, 0, PointsCount());
    // Skips half of the unused positions: 3 units out of 7 take indices 2 to 4. An odd remainder
    // leaves the extra free position at the end.
    const auto first = CachePoints.begin() + (PointsCount() - n) / 2;
    return DrawerPointsData(std::vector<Vector3>(first, first + n));
}

// --- Single -------------------------------------------------------------------

void UnitsDrawerPointSingle::Awake() {
    UnitsDrawerPointBase::Awake();
    // Comes after the base call, which also lists Update as idle. Here Update is left out, because
    // it is what frees the spot.
    SetIdleFrameHooks(LATE_UPDATE_HOOK | FIXED_UPDATE_HOOK);
}

void UnitsDrawerPointSingle::LinkEntity(Entities::MortalEntity* entity) {
    _linkedUnit = entity;
    // Remembers which use of the pooled object was linked, so that Update can tell this unit from
    // a later one living in the same object.
    _linkedUse = entity != nullptr ? entity->UseIndex() : 0;
}

void UnitsDrawerPointSingle::Update() {
    const Entities::MortalEntity* unit = _linkedUnit.Get();
    if (unit != nullptr && (!unit->IsAlive() || unit->UseIndex() != _linkedUse)) _linkedUnit.Reset();
}

DrawerPointsData UnitsDrawerPointSingle::GetPointsData(MortalEntityType unitType, int count) {
    (void)unitType;
    // An empty answer makes TryGetPositions return nothing, so a busy spot looks the same to the
    // caller as one without positions.
    if (IsBusy() || count <= 0) return {};
    DrawerPointsData data(Position());
    // Sends the point along with its position, so that the receiver can call LinkEntity on it once
    // the unit exists.
    data.PositionLink = this;
    return data;
}

std::vector<Vector3> UnitsDrawerPointSingle::GetCachePoints(int count) const {
    // One position at most, whatever MaxPointsCount says.
    if (count <= 0) return {};
    return {Position()};
}

}  // namespace Vantu
