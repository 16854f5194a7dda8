/*
 * Hands this object's polygon and side to the front line on Start; FrontLine::Setup later places
 * it as first territory.
 */
#include "battle/frontline/FrontLineAreaInit.h"

#include "battle/frontline/FrontLinePolygon.h"
#include "core/app/FrontLine.h"
#include "core/util/Debug.h"

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Frontline {

void FrontLineAreaInit::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "_armyType", _armyType);
}

void FrontLineAreaInit::Start() {
    IFrontLine* frontLine = Vantu::FrontLine::Instance();
    // A scene without a front line is passed over silently, while a missing polygon is logged as
    // an error.
    if (frontLine == nullptr) return;
    auto* polygon = gameObject()->GetComponent<FrontLinePolygon>();
    if (polygon == nullptr) {
        Debug::LogError("FrontLineAreaInit on \"" + gameObject()->name() + "\" has no FrontLinePolygon");
        return;
    }
    frontLine->RegisterAreaInitPolygon(_armyType, polygon);
}

}  // namespace Vantu::Frontline
