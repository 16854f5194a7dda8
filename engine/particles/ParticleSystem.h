#pragma once
#include <engine/core/Behaviour.h>
#include <engine/math/SeededRandom.h>
#include <engine/particles/Particle.h>
#include <engine/particles/ParticleModules.h>

#include <cstdint>
#include <utility>
#include <vector>

/// Emits, moves and retires particles; the window draws them as quads facing
/// the camera. Headless the simulation runs the same, once a frame after
/// LateUpdate with the scaled frame time times `main.simulationSpeed`, so
/// code and tests read counts and particles back.
///
/// States: stopped (nothing alive), playing (emitting, or playing out the
/// particles left after a stop), paused (frozen). A non-looping system stops
/// emitting at the end of its duration; once it emits no more and its last
/// particle died it is stopped, and `main.stopAction` applies.
///
/// The operations that take `withChildren` apply to every particle system in
/// the object's subtree, inactive ones included, this one first.
///
/// Serialized fields: "main", "emission", "shape", "colorOverLifetime",
/// "sizeOverLifetime", "velocityOverLifetime", "renderer" (see
/// ParticleModules.h), "randomSeed", "useAutoRandomSeed".
class ParticleSystem : public Behaviour {
public:
    // Advanced by the particles' own frame system, not by a per-frame hook.
    ParticleSystem() { SetIdleFrameHooks(ALL_FRAME_HOOKS); }
    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    ParticleColorOverLifetimeModule colorOverLifetime;
    ParticleSizeOverLifetimeModule sizeOverLifetime;
    ParticleVelocityOverLifetimeModule velocityOverLifetime;
    ParticleRendererModule renderer;
    /// The seed each play starts from when `useAutoRandomSeed` is off, so a
    /// play repeats exactly; with it on, each play draws a seed from Random.
    std::uint32_t randomSeed = 0;
    bool useAutoRandomSeed = true;

    /// The enabled systems active in hierarchy as (instance id, system), in id
    /// order (creation order): what the frame advances and the window draws.
    static const std::vector<std::pair<InstanceId, ParticleSystem*>>& enabledSystems();

    /// Starts emitting from the top of the cycle, or resumes a paused system.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    /// Freezes emission and particles where they are; Play resumes.
    void Pause(bool withChildren = true);
    /// Drops every particle; emission goes on if it was on.
    void Clear(bool withChildren = true);
    /// Runs `seconds` of simulation at once, from a fresh start when
    /// `restart`, and leaves the system paused there.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);
    /// Emits `count` particles now (capped by maxParticles), playing or not.
    void Emit(int count);

    bool isPlaying() const { return _running && !_paused; }
    bool isEmitting() const { return _emitting; }
    bool isPaused() const { return _paused; }
    bool isStopped() const { return !_running && !_paused; }
    /// Emitting, or particles still alive.
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(_particles.size()); }
    /// Seconds into the current emission cycle.
    float time() const { return _time; }

    /// The live particles in the simulation space, oldest first.
    const std::vector<Particle>& particles() const { return _particles; }
    /// A particle's position in the world, whatever the simulation space.
    Vector3 WorldPositionOf(const Particle& particle) const;
    /// The live particles with world positions; answers the count.
    int GetParticles(std::vector<Particle>& out) const;

    /// One simulation step of `seconds` (the frame system calls it).
    void Advance(float seconds);

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "ParticleSystem"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<ParticleSystem*> Family(bool withChildren);
    void Restart();
    void Step(float seconds);
    void AgeParticles(float seconds);
    void EmitOver(float from, float seconds);
    void EmitOne();
    void EndIfDone();
    float CycleFraction() const;
    float Draw() { return static_cast<float>(_random.NextDouble()); }
    /// Every change of `_running` goes through here: the frame serves only
    /// the enabled systems that run.
    void SetRunning(bool running);

    std::vector<Particle> _particles;
    SeededRandom _random{0};
    bool _running = false;
    bool _emitting = false;
    bool _paused = false;
    bool _registered = false;  // enabled, so in the frame's list
    float _time = 0.0f;
    float _delayLeft = 0.0f;
    double _rateCarry = 0.0;
    // Cycles of each burst fired in the current emission cycle.
    std::vector<int> _burstCycles;
};
