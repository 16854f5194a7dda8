/*
 * Keeps the geometry of one outline point between its left and right neighbours and offers two
 * steps that move it. UpdateData stores the centre, angle and normals; MoveToMiddle works from
 * that stored data, so it has to be refreshed first. MoveByUnits uses the list of nearby units
 * instead.
 */
#include "battle/frontline/FrontPoint.h"

#include "battle/frontline/FrontLine.h"
#include "battle/frontline/FrontUnit.h"

#include <engine/core/Transform.h>
#include <engine/math/Mathf.h>
#include <engine/serialization/FieldVisitor.h>

#include <algorithm>

namespace Vantu::Frontline {

void FrontPoint::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "LeftPoint", LeftPoint);
    Visit(v, "RightPoint", RightPoint);
}

void FrontPoint::Start() { LastPointPosition = Position(); }

Vector3 FrontPoint::Position() const { return transform()->position(); }

Transform* FrontPoint::GetTransform() const { return transform(); }

void FrontPoint::Setup(FrontLine* frontLine, const FrontPointSettings& settings) {
    _frontLine = frontLine;
    _settings = settings;
}

void FrontPoint::FrontPointData::UpdateData(FrontPoint* point, FrontLine* frontLine) {
    (void)frontLine;
    _owner = point;
    // The owner is set first because both helpers below reach the point and its neighbours through
    // it, unchecked. With a neighbour missing, the earlier centre, angle and normals stay.
    if (point == nullptr || !point->LeftPoint || !point->RightPoint) return;
    _centerPoint = (point->LeftPoint->Position() + point->RightPoint->Position()) * 0.5f;
    UpdateAngle();
    UpdateNormals();
}

void FrontPoint::FrontPointData::UpdateUnitsInRadius(FrontLine* frontLine) { (void)frontLine; }

void FrontPoint::FrontPointData::UpdateAngle() {
    const Vector3 point = _owner->Position();
    const Vector3 left = _owner->LeftPoint->Position();
    const Vector3 right = _owner->RightPoint->Position();
    _angle = Vector3::Angle((left - point).normalized(), (right - point).normalized());
    // The outline turns the other way at this point: measure the angle on the far side.
    const Vector3 fromLeft = point - left;
    const Vector3 leftToRight = right - left;
    // With left at (-1, 0, 0) and right at (1, 0, 0), a point at (0, 0, 1) gives 2 here and its 90
    // degrees become 270; at (0, 0, -1) it gives -2 and 90 stays.
    if (fromLeft.z * leftToRight.x - fromLeft.x * leftToRight.z > 0.0f) _angle = 360.0f - _angle;
}

void FrontPoint::FrontPointData::UpdateNormals() {
    const Vector3 point = _owner->Position();
    const Vector3 left = _owner->LeftPoint->Position();
    const Vector3 right = _owner->RightPoint->Position();
    // Both differences run from right to left along the outline, so the two normals face the same
    // side.
    _rightNormal = -Vector3::Cross(point - right, Vector3::up()).normalized();
    _leftNormal = -Vector3::Cross(left - point, Vector3::up()).normalized();
}

void FrontPoint::MoveToMiddle(float deltaTime) {
    const bool neighbourHasEnemies =
        (LeftPoint && LeftPoint->Data.HasEnemies()) || (RightPoint && RightPoint->Data.HasEnemies());
    const float angle = Data.Angle();
    if (!neighbourHasEnemies && angle >= 180.0f && angle <= 300.0f) return;
    if (angle < 180.0f) {
        // The pull grows with sharpness up to a cap of 0.1: 171 degrees gives 9 / 180 = 0.05, and
        // 162 or less gives 0.1.
        _stabilisateSpeedMultiplier = std::min(Mathf::Clamp01((180.0f - angle) / 180.0f), 0.1f);
    } else if (angle > 300.0f) {
        _stabilisateSpeedMultiplier = std::min(Mathf::Clamp01((angle - 300.0f) / 60.0f), 0.1f);
    }
    const float step = _settings.StabilisateSpeed * _stabilisateSpeedMultiplier * deltaTime;
    transform()->SetPosition(Vector3::MoveTowards(Position(), Data.CenterPoint(), step));
}

void FrontPoint::MoveByUnits() {
    const auto& units = Data.UnitsInRadius();
    Vector3 sum;
    int count = 0;
    const Vector3 point = Position();
    for (const auto& entry : units) {
        const FrontUnit* unit = entry.Get();
        if (unit == nullptr) continue;
        Vector3 away = point - unit->UnitPosition();
        away.y = 0.0f;
        // Depth of overlap on the ground plane: radii 0.25 and 2 at distance 1.75 give a push of
        // 0.5.
        const float push = _settings.Radius + unit->UnitRadius() - away.magnitude();
        const Vector3 v = away.normalized() * push;
        sum += (v + unit->LastVelocity.normalized() * v.magnitude()) * 0.5f;
        ++count;
    }
    if (count == 0) return;
    transform()->SetPosition(point + sum / static_cast<float>(count));
}

}  // namespace Vantu::Frontline
