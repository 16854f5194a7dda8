#pragma once
#include <engine/math/MinMaxCurve.h>
#include <engine/math/MinMaxGradient.h>
#include <engine/math/Vector3.h>
#include <engine/particles/ParticleEnums.h>
#include <engine/serialization/FieldVisitor.h>

#include <string>
#include <vector>

class SeededRandom;

// The settings of a particle system, one record per module, as they load
// from data. Only data and the small sampling helpers the simulation needs;
// the system itself (ParticleSystem) runs them.

/// What every particle starts with, and how the system runs as a whole.
struct ParticleMainModule {
    /// Seconds of one emission cycle; start values and rates are read at the
    /// cycle's normalised time.
    float duration = 5.0f;
    bool loop = true;
    /// A looping system starts as if it had already run one cycle.
    bool prewarm = false;
    MinMaxCurve startDelay = 0.0f;
    MinMaxCurve startLifetime = 5.0f;
    MinMaxCurve startSpeed = 5.0f;
    MinMaxCurve startSize = 1.0f;
    /// Degrees about the line of sight.
    MinMaxCurve startRotation = 0.0f;
    MinMaxGradient startColor;
    /// Multiplies the physics gravity.
    MinMaxCurve gravityModifier = 0.0f;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    /// Multiplies the scaled frame time.
    float simulationSpeed = 1.0f;
    bool playOnAwake = true;
    int maxParticles = 1000;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;

    void VisitFields(FieldVisitor& v);
};

/// A number of particles emitted at once, `cycles` times `interval` apart
/// from `time` into each emission cycle (0 cycles: every interval while the cycle lasts).
struct ParticleBurst {
    float time = 0.0f;
    MinMaxCurve count = 30.0f;
    int cycles = 1;
    float interval = 0.01f;

    void VisitFields(FieldVisitor& v);
};

struct ParticleEmissionModule {
    bool enabled = true;
    /// Particles per second.
    MinMaxCurve rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;

    void VisitFields(FieldVisitor& v);
};

/// Where in the object's space particles are born and which way they leave.
struct ParticleShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 1.0f;
    /// The cone's opening, degrees from its axis.
    float angle = 25.0f;
    /// The box's size.
    Vector3 scale = Vector3(1.0f, 1.0f, 1.0f);
    /// Born on the surface (the sphere's, the circle's rim) rather than inside.
    bool emitFromShell = false;

    /// A birth position and unit direction in the object's space.
    void Sample(SeededRandom& random, Vector3& position, Vector3& direction) const;
    void VisitFields(FieldVisitor& v);
};

/// Multiplies the start colour over each particle's life (0 born, 1 dead).
struct ParticleColorOverLifetimeModule {
    bool enabled = false;
    MinMaxGradient color;

    void VisitFields(FieldVisitor& v);
};

/// Multiplies the start size over each particle's life.
struct ParticleSizeOverLifetimeModule {
    bool enabled = false;
    MinMaxCurve size = 1.0f;

    void VisitFields(FieldVisitor& v);
};

/// A velocity added over each particle's life, in the simulation space.
struct ParticleVelocityOverLifetimeModule {
    bool enabled = false;
    MinMaxCurve x = 0.0f;
    MinMaxCurve y = 0.0f;
    MinMaxCurve z = 0.0f;

    void VisitFields(FieldVisitor& v);
};

/// How the window draws the particles: quads facing the camera, blended,
/// each particle's colour times the material's "_Color", textured by its
/// "_MainTex" (white without).
struct ParticleRendererModule {
    /// A Material asset path; "" draws plain white quads.
    std::string material;
    ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;

    void VisitFields(FieldVisitor& v);
};

// Reading the min-max records: `t` is the normalised time the curves are
// read at, `random` the draw in [0, 1] that picks between the two sides.
float EvaluateCurve(const MinMaxCurve& curve, float t, float random);
Color EvaluateGradient(const MinMaxGradient& gradient, float t, float random);
