#pragma once
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

/// The fan of downward rays CharacterHelper::CalculateDirection probes the
/// ground with: RaysCount + 1 rays spread over ±PlusMinusAngle degrees
/// around the wished direction, each cast from RaycastingRadius out along
/// its direction and RaycastingPositionY up, RaycastingDepth down, against
/// the physics layers of the mask Layers.
struct CalculateDirectionSettings {
    int RaysCount = 4;
    int Layers = 0;
    float PlusMinusAngle = 45.0f;
    float RaycastingPositionY = 0.5f;
    float RaycastingRadius = 1.0f;
    float RaycastingDepth = 1.0f;
    VANTU_RECORD(RaysCount, Layers, PlusMinusAngle, RaycastingPositionY, RaycastingRadius, RaycastingDepth)
};

}  // namespace Vantu::Entities
