#pragma once
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

/// How a NavigationAgentBase turns, speeds up and stops.
struct MoveSettings {
    float _rotateSpeed = 5.0f;
    float _speed = 5.0f;
    float _acceleration = 2.0f;
    float _stopDistance = 0.5f;
    /// The least dot of facing and wished direction at which it walks.
    float _minMoveDot = 0.5f;
    bool UpdateInFixedUpdate = false;
    VANTU_RECORD(_rotateSpeed, _speed, _acceleration, _stopDistance, _minMoveDot, UpdateInFixedUpdate)
};

}  // namespace Vantu::Entities
