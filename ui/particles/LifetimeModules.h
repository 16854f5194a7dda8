#pragma once
#include <engine/math/AnimationCurve.h>
#include <engine/math/Gradient.h>
#include <engine/math/MinMaxCurve.h>
#include <engine/serialization/FieldVisitor.h>

#include "ui/particles/IModule.h"

namespace Vantu::VFX {

// The modules that change a particle by its age fraction (0 at birth, 1 at death).

/// Tints the particle: its start colour times the gradient at its age.
struct ColorOverLifetimeModule : IModule {
    bool Enabled = false;
    ::Gradient Color;

    bool IsEnabled() const override { return Enabled; }
    void Apply(ParticleSystemUI& context, ParticleUI& particle) override;
    void VisitFields(FieldVisitor& v);
};

/// Grows the particle: the curve at its age is added to its start size.
struct SizeOverLifetimeModule : IModule {
    bool Enabled = false;
    AnimationCurve Size;

    bool IsEnabled() const override { return Enabled; }
    void Apply(ParticleSystemUI& context, ParticleUI& particle) override;
    void VisitFields(FieldVisitor& v);
};

/// Spins the particle: its angular velocity (degrees per second) is the value at its age.
struct RotationOverLifetimeModule : IModule {
    bool Enabled = false;
    MinMaxCurve Rotation{0.0f};

    bool IsEnabled() const override { return Enabled; }
    void Apply(ParticleSystemUI& context, ParticleUI& particle) override;
    void VisitFields(FieldVisitor& v);
};

/// Slows the particle by `Dampen` times its start speed per second, never
/// below the limit at its age; a particle slower than the limit is raised to it.
struct LimitVelocityOverLifetimeModule : IModule {
    bool Enabled = false;
    MinMaxCurve Speed{1.0f};
    float Dampen = 0.0f;

    bool IsEnabled() const override { return Enabled; }
    void Apply(ParticleSystemUI& context, ParticleUI& particle) override;
    void VisitFields(FieldVisitor& v);
};

}  // namespace Vantu::VFX
