#include "battle/frontline/FrontLineAreaInit.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Frontline {

// STAND-IN: front line grid (contract stub; the grid's own work replaces it).

void FrontLineAreaInit::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "_armyType", _armyType);
}
void FrontLineAreaInit::Start() {}

}  // namespace Vantu::Frontline
