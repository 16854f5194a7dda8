#pragma once
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

/// The carving obstacle a NavigationAgentBase carries on its "Obstacle" child.
struct CarveSettings {
    Vector3 Center = Vector3::zero();
    float Radius = 0.2f;
    float Height = 1.0f;
    bool Carving = true;
    VANTU_RECORD(Center, Radius, Height, Carving)
};

}  // namespace Vantu::Entities
