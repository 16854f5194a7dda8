#pragma once
#include "core/types/FrontLineGridPoint.h"

#include <engine/core/Ref.h>

namespace Vantu::Frontline {
class FrontLinePolygon;
}  // namespace Vantu::Frontline

namespace Vantu {

/// One registered obstacle of the front line: its polygon (a scene
/// component, held weakly) and what its points forbid.
struct FrontLinePolygonData {
    Ref<Frontline::FrontLinePolygon> Polygon;
    FrontLineGridPoint::BlockActions BlockActions = FrontLineGridPoint::BlockActions::Walk;
};

}  // namespace Vantu
