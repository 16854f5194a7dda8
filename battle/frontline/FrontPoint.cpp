#include "battle/frontline/FrontPoint.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Frontline {

// STAND-IN: front units (contract stub; the front units' own work replaces it).

void FrontPoint::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "LeftPoint", LeftPoint);
    Visit(v, "RightPoint", RightPoint);
}
void FrontPoint::Start() {}

}  // namespace Vantu::Frontline
