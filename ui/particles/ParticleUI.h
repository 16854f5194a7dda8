#pragma once
#include <engine/math/Color.h>
#include <engine/math/Mathf.h>
#include <engine/math/Vector2.h>

namespace Vantu::VFX {

/// One particle of a ParticleSystemUI: a plain value kept in the system's
/// list in emission order. Positions are in the graphic's local space, or in
/// world space when the system simulates there.
struct ParticleUI {
    /// The system's playback time at birth.
    float PlaybackTime = 0.0f;
    /// Seconds left to live.
    float Lifetime = 0.0f;
    float StartLifetime = 0.0f;
    float StartSpeed = 0.0f;
    float StartSize = 0.0f;
    float StartRotation = 0.0f;
    ::Color StartColor = ::Color::white();
    Vector2 Position;
    /// A factor of the renderer's unit size.
    float Size = 0.0f;
    /// Degrees.
    float Rotation = 0.0f;
    ::Color Color = ::Color::white();
    Vector2 Direction{0.0f, 1.0f};
    /// Units per second along Direction.
    float Speed = 0.0f;
    /// Degrees per second.
    float AngularVelocity = 0.0f;
    /// True until its first simulation step has run.
    bool IsBorn = true;

    bool IsAlive() const { return Lifetime > 0.0f; }
    bool IsDead() const { return Lifetime <= 0.0f; }
    /// The age fraction: 0 at birth, 1 at death.
    float NormalizedLifetime() const {
        // A particle emitted with no lifetime is as old as it gets.
        if (StartLifetime == 0.0f) return 1.0f;
        return Mathf::Clamp01(1.0f - Lifetime / StartLifetime);
    }
};

}  // namespace Vantu::VFX
