/*
 * Gives a unit or tower its position, side and area of influence on the front line. Awake caches
 * the sibling components and fixes the radius, which TryGetWeight then uses to turn a distance
 * into a weight. The side is looked up afresh at each call, so a change of army shows at once.
 */
#include "battle/frontline/FrontUnit.h"

#include "battle/frontline/FrontLine.h"
#include "battle/frontline/FrontLinePolygon.h"
#include "battle/frontline/FrontTower.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/core/Transform.h>
#include <engine/serialization/FieldVisitor.h>

#include <algorithm>
#include <limits>

namespace Vantu::Frontline {

namespace {

// Half the larger side of the polygon's world-space bounding box in x and z.
float PolygonRadius(const FrontLinePolygon& polygon) {
    // Without points the extremes would keep their starting values and the result would be
    // meaningless; 0 makes TryGetWeight refuse every point.
    if (polygon.Count() == 0) return 0.0f;
    float minX = std::numeric_limits<float>::max(), maxX = std::numeric_limits<float>::lowest();
    float minZ = minX, maxZ = maxX;
    for (int i = 0; i < polygon.Count(); ++i) {
        const Vector3 point = polygon.GetPointWorldSpace(i);
        minX = std::min(minX, point.x);
        maxX = std::max(maxX, point.x);
        minZ = std::min(minZ, point.z);
        maxZ = std::max(maxZ, point.z);
    }
    return 0.5f * std::max(maxX - minX, maxZ - minZ);
}

}  // namespace

void FrontUnit::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "Radius", Radius);
    Visit(v, "IsFrontTower", IsFrontTower);
}

void FrontUnit::Awake() {
    _baseEntity = GetComponent<Entities::MortalEntity>();
    _polygon = GetComponent<FrontLinePolygon>();
    _frontTower = GetComponentInChildren<FrontTower>(true);
    // Measured once: a polygon overrides the serialized Radius, and later changes to either do not
    // reach the cached value.
    _radius = _polygon ? PolygonRadius(*_polygon) : Radius;
}

Vector3 FrontUnit::UnitPosition() const { return transform()->position(); }

// The return type is qualified because inside the class the plain name means this method.
Vantu::ArmyType FrontUnit::ArmyType() const {
    const Entities::MortalEntity* entity = _baseEntity.Get();
    if (entity == nullptr) return Vantu::ArmyType::Neutral;
    const Entities::ArmyController* army = entity->GetArmyController();
    return army != nullptr ? army->ArmyType() : Vantu::ArmyType::Neutral;
}

bool FrontUnit::TryGetWeight(const Vector3& point, float& weight) const {
    weight = 0.0f;
    const float sqrDistance = (point - UnitPosition()).sqrMagnitude();
    const float sqrRadius = FrontLine::Sqr(_radius);
    if (sqrRadius <= 0.0f) return false;  // no area to weigh against
    const FrontLinePolygon* polygon = _polygon.Get();
    // A polygon may reach beyond the radius: its weight there is negative.
    const bool inside = polygon != nullptr ? polygon->PointIsInsidePolygon(point) : sqrDistance <= sqrRadius;
    if (!inside) return false;
    // With radius 2, a point at distance 1 weighs 1 - 1 / 4 = 0.75. In a square polygon of
    // half-side 3, a corner has squared distance 18 and weighs 1 - 18 / 9 = -1.
    weight = 1.0f - sqrDistance / sqrRadius;
    return true;
}

}  // namespace Vantu::Frontline
