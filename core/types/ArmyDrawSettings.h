#pragma once
#include <engine/math/Color.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu {

/// How one side's finger drawing looks; powerups swap it for their duration.
struct ArmyDrawSettings {
    Color DrawTrailColor;

    VANTU_RECORD(DrawTrailColor)
};

}  // namespace Vantu
