/*
 * Computes the four corners of a rectangle around a tower from its transform, the radius of its
 * front unit and the two offsets. GetSquarePoints recomputes them at each call, so a moved or
 * turned tower needs no refresh.
 */
#include "battle/frontline/FrontTower.h"

#include "battle/frontline/FrontUnit.h"

#include <engine/core/Transform.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Frontline {

void FrontTower::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "XOffset", XOffset);
    Visit(v, "ZOffset", ZOffset);
}

Vector3 FrontTower::Position() const { return transform()->position(); }

Transform* FrontTower::GetTransform() const { return transform(); }

FrontUnit* FrontTower::BaseUnit() const {
    // The lookup is cached once it succeeds; while no unit is found, each call searches again, and
    // the offsets count its radius as 0.
    if (!_baseUnit) _baseUnit = GetComponentInParent<FrontUnit>(true);
    return _baseUnit.Get();
}

Vector3 FrontTower::RightOffset() const {
    const FrontUnit* unit = BaseUnit();
    return Vector3::right() * ((unit != nullptr ? unit->UnitRadius() : 0.0f) + XOffset);
}

Vector3 FrontTower::ForwardOffset() const {
    const FrontUnit* unit = BaseUnit();
    return Vector3::forward() * ((unit != nullptr ? unit->UnitRadius() : 0.0f) + ZOffset);
}

const std::array<Vector3, 4>& FrontTower::GetSquarePoints(float multiplier) {
    const Vector3 right = RightOffset();
    const Vector3 forward = ForwardOffset();
    const Vector3 position = Position();
    const Quaternion rotation = transform()->rotation();
    // Corners go round the outline from back left. A unit radius of 2 with the default offsets
    // gives 12 to each side and 3.5 front and back.
    _squarePoints = {position + rotation * (-forward - right) * multiplier,
                     position + rotation * (forward - right) * multiplier,
                     position + rotation * (right + forward) * multiplier,
                     position + rotation * (right - forward) * multiplier};
    return _squarePoints;
}

}  // namespace Vantu::Frontline
