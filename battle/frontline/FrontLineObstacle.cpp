#include "battle/frontline/FrontLineObstacle.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Frontline {

// STAND-IN: front line grid (contract stub; the grid's own work replaces it).

void FrontLineObstacle::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "BlockAction", BlockAction);
}
void FrontLineObstacle::Start() {}

}  // namespace Vantu::Frontline
