#include "battle/frontline/FrontTower.h"

#include "battle/frontline/FrontUnit.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Frontline {

// STAND-IN: front units (contract stub; the front units' own work replaces it).

void FrontTower::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "XOffset", XOffset);
    Visit(v, "ZOffset", ZOffset);
}

}  // namespace Vantu::Frontline
