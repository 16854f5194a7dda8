#pragma once
#include <engine/math/Color.h>
#include <engine/math/MinMaxCurve.h>
#include <engine/math/MinMaxGradient.h>
#include <engine/serialization/FieldMacros.h>

namespace Vantu::VFX {

/// The main settings of a ParticleSystemUI: the loop, what each particle
/// starts with, the time base and the particle limit.
struct MainModule {
    float Duration = 5.0f;
    bool Looping = true;
    MinMaxCurve StartLifetime{5.0f};
    MinMaxCurve StartSpeed{5.0f};
    MinMaxCurve StartSize{1.0f};
    MinMaxCurve StartRotation{0.0f};
    MinMaxGradient StartColor{Color::white()};
    /// Kept with the settings; the simulation has no gravity.
    MinMaxCurve GravityModifier{0.0f};
    float SimulationSpeed = 1.0f;
    bool WorldSpace = false;
    bool UseUnscaledTime = false;
    bool AutoRandomSeed = true;
    int RandomSeed = 0;
    bool PlayOnAwake = true;
    int MaxParticles = 100;

    VANTU_RECORD(Duration, Looping, StartLifetime, StartSpeed, StartSize, StartRotation, StartColor, GravityModifier,
                 SimulationSpeed, WorldSpace, UseUnscaledTime, AutoRandomSeed, RandomSeed, PlayOnAwake, MaxParticles)
};

}  // namespace Vantu::VFX
