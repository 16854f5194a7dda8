#include "battle/frontline/FrontUnit.h"

#include "battle/frontline/FrontLinePolygon.h"
#include "battle/frontline/FrontTower.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/core/Transform.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Frontline {

// STAND-IN: front units (contract stub; the front units' own work replaces it).

void FrontUnit::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "Radius", Radius);
    Visit(v, "IsFrontTower", IsFrontTower);
}
void FrontUnit::Awake() { _radius = Radius; }
Vector3 FrontUnit::UnitPosition() const { return transform()->position(); }
Vantu::ArmyType FrontUnit::ArmyType() const { return Vantu::ArmyType::Neutral; }
bool FrontUnit::TryGetWeight(const Vector3&, float& weight) const {
    weight = 0.0f;
    return false;
}

}  // namespace Vantu::Frontline
