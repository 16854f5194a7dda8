/*
 * Ties the front line's component classes to the names under which scene files and templates refer
 * to them.
 */
#include "battle/frontline/FrontlineTypes.h"

#include "battle/frontline/FrontLine.h"
#include "battle/frontline/FrontLineAreaInit.h"
#include "battle/frontline/FrontLineObstacle.h"
#include "battle/frontline/FrontLinePolygon.h"
#include "battle/frontline/FrontPoint.h"
#include "battle/frontline/FrontTower.h"
#include "battle/frontline/FrontUnit.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::Frontline {

void RegisterFrontlineTypes() {
    // For FrontUnit, FrontTower and FrontPoint the string equals what TypeName() returns; keep the
    // two in step, and treat a changed string as a change to the scene format.
    TypeRegistry::RegisterComponent<FrontLine>("FrontLine");
    TypeRegistry::RegisterComponent<FrontLinePolygon>("FrontLinePolygon");
    TypeRegistry::RegisterComponent<FrontLineObstacle>("FrontLineObstacle");
    TypeRegistry::RegisterComponent<FrontLineAreaInit>("FrontLineAreaInit");
    TypeRegistry::RegisterComponent<FrontUnit>("FrontUnit");
    TypeRegistry::RegisterComponent<FrontTower>("FrontTower");
    TypeRegistry::RegisterComponent<FrontPoint>("FrontPoint");
}

}  // namespace Vantu::Frontline
