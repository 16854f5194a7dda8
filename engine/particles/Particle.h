#pragma once
#include <engine/math/Color.h>
#include <engine/math/Vector3.h>

/// One live particle, in its system's simulation space (the object's local
/// space for Local, the world for World); `color` and `size` are the current
/// ones, over-lifetime modules applied.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color startColor = Color::white();
    Color color = Color::white();
    float startSize = 1.0f;
    float size = 1.0f;
    /// Degrees about the line of sight.
    float rotation = 0.0f;
    float age = 0.0f;
    float lifetime = 1.0f;
    /// This particle's own draw in [0, 1], for the two-sided over-lifetime settings.
    float random = 0.0f;
};
