/*
 * Looks up the FrontLinePolygon on its own object and passes it with BlockAction to the current
 * front line instance, which applies both when it marks its grid.
 */
#include "battle/frontline/FrontLineObstacle.h"

#include "battle/frontline/FrontLinePolygon.h"
#include "core/app/FrontLine.h"
#include "core/util/Debug.h"

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Frontline {

void FrontLineObstacle::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "BlockAction", BlockAction);
}

void FrontLineObstacle::Start() {
    IFrontLine* frontLine = Vantu::FrontLine::Instance();
    // Without a front line there is nothing to register with, so this returns silently, whereas a
    // missing polygon is logged.
    if (frontLine == nullptr) return;
    auto* polygon = gameObject()->GetComponent<FrontLinePolygon>();
    if (polygon == nullptr) {
        Debug::LogError("FrontLineObstacle on \"" + gameObject()->name() + "\" has no FrontLinePolygon");
        return;
    }
    frontLine->RegisterObstaclePolygon(polygon, BlockAction);
}

}  // namespace Vantu::Frontline
