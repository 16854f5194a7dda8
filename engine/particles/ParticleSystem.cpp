/*
 * Runs particle systems from birth to death, driven by one World frame system that they share.
 * AdvanceAll hands the frame time to the flagged systems; Step then ages the living particles,
 * uses up the start delay, emits in pieces cut at the cycle's end and checks whether the run is
 * over. Play (for prewarm) and Simulate call Step directly, in slices. _running keeps a system
 * served, _emitting lets it bear particles over time, and _paused holds it still between frames.
 */
#include <engine/particles/ParticleSystem.h>

#include <engine/core/GameObject.h>
#include <engine/core/IdOrderedList.h>
#include <engine/core/StaticSlot.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/math/Random.h>
#include <engine/physics/Physics.h>
#include <engine/serialization/FieldVisitor.h>

#include <algorithm>
#include <cmath>

namespace {

// After LateUpdate, with the cameras: objects have moved for the frame, and
// the effects started this frame have their first particles when it is drawn.
constexpr int PARTICLES_ORDER = 0;
// Prewarm and Simulate run in slices no longer than a frame at 30 fps, so
// gravity and the over-lifetime settings bend paths as they do in play.
constexpr float SIMULATE_SLICE = 1.0f / 30.0f;
// Absorbs the float error of summed frame times, so 10 per second over 60
// frames of 1/60 s gives 10, not 9.
constexpr double RATE_EPSILON = 1e-4;
// A burst with endless cycles and no interval fires once per cycle, not forever.
constexpr float MIN_BURST_INTERVAL = 1e-4f;

struct Registry {
    // Flagged: the systems that run, the only ones a frame serves.
    IdOrderedList<ParticleSystem> systems;
    // Negative until EnsureFrameSystem has added the frame system, which keeps it from being added
    // twice.
    int systemId = -1;
};

Registry& TheRegistry() {
    static StaticSlot<Registry> slot("ParticleSystems", [](Registry& old) {
        if (old.systemId >= 0) World::RemoveSystem(old.systemId);
    });
    return *slot;
}

void AdvanceAll() {
    // A stop action may disable or destroy systems while they are served; the
    // registry keeps its list whole until the pass is over.
    const float delta = Time::deltaTime();
    TheRegistry().systems.ForEachFlagged(
        [delta](ParticleSystem* system) { system->Advance(delta * system->main.simulationSpeed); });
}

void EnsureFrameSystem() {
    Registry& r = TheRegistry();
    if (r.systemId >= 0) return;
    r.systemId = World::AddSystem(FramePhase::Camera, PARTICLES_ORDER, &AdvanceAll, "ParticleSystems");
}

}  // namespace

const std::vector<std::pair<InstanceId, ParticleSystem*>>& ParticleSystem::enabledSystems() {
    return TheRegistry().systems.entries();
}

// While the system is not registered only the member changes; OnEnable passes the stored value to
// the list when it adds the system.
void ParticleSystem::SetRunning(bool running) {
    if (_running == running) return;
    _running = running;
    if (_registered) TheRegistry().systems.SetFlagged(GetInstanceID(), running);
}

void ParticleSystem::OnEnable() {
    TheRegistry().systems.Add(GetInstanceID(), this, _running);
    _registered = true;
    EnsureFrameSystem();
    // A pooled effect woken again starts afresh rather than where it slept.
    if (main.playOnAwake) {
        // _emitting and _paused must be cleared before Play, which would otherwise skip the
        // restart: it only resumes a paused system and leaves an emitting one alone.
        _particles.clear();
        SetRunning(false);
        _emitting = _paused = false;
        Play(false);
    }
}

// Particles and state flags stay as they are, so without playOnAwake a system enabled again
// carries on from there.
void ParticleSystem::OnDisable() {
    TheRegistry().systems.Remove(GetInstanceID());
    _registered = false;
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren || gameObject() == nullptr) return {this};
    std::vector<ParticleSystem*> family = GetComponentsInChildren<ParticleSystem>(true);
    // This one first, whatever order its object lists its components in.
    auto self = std::find(family.begin(), family.end(), this);
    // The rotation moves this system to the front and keeps the others in order: {a, b, this, c}
    // becomes {this, a, b, c}.
    if (self == family.end()) family.insert(family.begin(), this);
    else std::rotate(family.begin(), self, self + 1);
    return family;
}

// Resets the cycle, the carried fraction, the burst counts and the random sequence, but not the
// particles: those left from an earlier run live on unless the caller clears them.
void ParticleSystem::Restart() {
    _time = 0.0f;
    _rateCarry = 0.0;
    _burstCycles.assign(emission.bursts.size(), 0);
    const std::uint32_t seed = useAutoRandomSeed ? Random::NextUInt() : randomSeed;
    _random = SeededRandom(static_cast<int>(seed));
    // Drawn after seeding, so a fixed seed also repeats the delay. A negative delay counts as
    // none.
    _delayLeft = std::max(0.0f, EvaluateCurve(main.startDelay, 0.0f, Draw()));
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        if (system->_paused) {
            system->_paused = false;
            continue;
        }
        if (system->_emitting) continue;
        system->Restart();
        system->SetRunning(true);
        system->_emitting = true;
        if (system->main.prewarm && system->main.loop) {
            // A duration of 5 takes about 150 slices, the last one shortened to what is left. A
            // start delay is used up within this time too.
            for (float left = system->main.duration; left > 0.0f; left -= SIMULATE_SLICE) {
                system->Step(std::min(left, SIMULATE_SLICE));
            }
        }
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* system : Family(withChildren)) {
        system->_emitting = false;
        system->_paused = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) system->_particles.clear();
        // Ends the run at once if nothing is alive; otherwise the system keeps running and a later
        // Step ends it when the last particle dies.
        system->EndIfDone();
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        if (system->_running) system->_paused = true;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        system->_particles.clear();
        // A paused system is left paused, so clearing it does not trigger the stop action.
        if (!system->_paused) system->EndIfDone();
    }
}

// Steps directly rather than through Advance, so a paused system moves too and simulationSpeed has
// no effect. Without `restart` a stopped system is skipped.
void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    for (ParticleSystem* system : Family(withChildren)) {
        if (restart) {
            system->_particles.clear();
            system->Restart();
            system->SetRunning(true);
            system->_emitting = true;
        }
        if (!system->_running) continue;
        for (float left = seconds; left > 0.0f; left -= SIMULATE_SLICE) system->Step(std::min(left, SIMULATE_SLICE));
        // A system that ended during the steps is left stopped, not paused.
        system->_paused = system->_running;
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
    // Lets the frame age these particles even if the system was stopped. _emitting is untouched,
    // so such a system stops again once they have died.
    if (!_particles.empty()) SetRunning(true);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (_emitting || !_particles.empty()) return true;
    if (!withChildren) return false;
    for (const ParticleSystem* child : GetComponentsInChildren<ParticleSystem>(true)) {
        if (child != this && (child->_emitting || !child->_particles.empty())) return true;
    }
    return false;
}

Vector3 ParticleSystem::WorldPositionOf(const Particle& particle) const {
    if (main.simulationSpace == ParticleSystemSimulationSpace::World) return particle.position;
    return transform()->TransformPoint(particle.position);
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = _particles;
    // World-space particles are already right; local ones have position and velocity converted in
    // the copy, leaving the live particles unchanged.
    if (main.simulationSpace == ParticleSystemSimulationSpace::Local) {
        const Transform* t = transform();
        for (Particle& p : out) {
            p.position = t->TransformPoint(p.position);
            p.velocity = t->TransformDirection(p.velocity);
        }
    }
    return static_cast<int>(out.size());
}

void ParticleSystem::Advance(float seconds) {
    if (!_running || _paused || seconds <= 0.0f) return;
    Step(seconds);
}

// A duration of zero or less reads as the start of the cycle, which avoids the division.
float ParticleSystem::CycleFraction() const { return main.duration > 0.0f ? _time / main.duration : 0.0f; }

void ParticleSystem::Step(float seconds) {
    // Ageing comes before emission, so particles born in this step are first moved by the next
    // one.
    AgeParticles(seconds);
    float left = seconds;
    // The delay takes its share of the step and emission gets the rest: with 0.1 s of delay left,
    // a 0.3 s step emits over 0.2 s.
    if (_emitting && _delayLeft > 0.0f) {
        const float waited = std::min(_delayLeft, left);
        _delayLeft -= waited;
        left -= waited;
    }
    const float duration = std::max(main.duration, 1e-3f);
    while (_emitting && left > 0.0f) {
        // Stops at the cycle's end so a long step crosses it correctly: at 4.9 of a looping 5 s
        // cycle, a 0.3 s step emits over 0.1 s, wraps to zero, then emits over 0.2 s.
        const float part = std::min(left, duration - _time);
        EmitOver(_time, part);
        _time += part;
        left -= part;
        if (_time < duration) break;
        if (main.loop) {
            _time = 0.0f;
            std::fill(_burstCycles.begin(), _burstCycles.end(), 0);
        } else {
            // Held at the end, so time() reports a finished cycle.
            _time = duration;
            _emitting = false;
        }
    }
    EndIfDone();
}

void ParticleSystem::AgeParticles(float seconds) {
    const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
    // One value serves all particles in the step, hence the fixed middle draw of 0.5 instead of a
    // particle's own.
    Vector3 gravity = Physics::gravity() * EvaluateCurve(main.gravityModifier, CycleFraction(), 0.5f);
    // Local particles store their velocity in the object's space, so gravity is turned into that
    // space before it is added.
    if (!world && gameObject() != nullptr) gravity = transform()->InverseTransformDirection(gravity);
    // The predicate both updates a particle and decides whether it goes. Erasing this way keeps
    // the survivors in order, oldest first.
    std::erase_if(_particles, [&](Particle& p) {
        p.age += seconds;
        if (p.age >= p.lifetime) return true;
        const float t = p.age / p.lifetime;
        p.velocity += gravity * seconds;
        Vector3 extra = Vector3::zero();
        if (velocityOverLifetime.enabled) {
            extra = {EvaluateCurve(velocityOverLifetime.x, t, p.random),
                     EvaluateCurve(velocityOverLifetime.y, t, p.random),
                     EvaluateCurve(velocityOverLifetime.z, t, p.random)};
        }
        // `extra` moves the particle without being stored in its velocity, so the curve's value
        // does not pile up from step to step.
        p.position += (p.velocity + extra) * seconds;
        p.size = p.startSize * (sizeOverLifetime.enabled ? EvaluateCurve(sizeOverLifetime.size, t, p.random) : 1.0f);
        p.color = colorOverLifetime.enabled ? p.startColor * EvaluateGradient(colorOverLifetime.color, t, p.random)
                                            : p.startColor;
        return false;
    });
}

void ParticleSystem::EmitOver(float from, float seconds) {
    if (!emission.enabled) return;
    const float duration = std::max(main.duration, 1e-3f);
    const float until = from + seconds;
    // Bursts may be set while the system plays; new ones start unfired.
    _burstCycles.resize(emission.bursts.size(), 0);
    for (std::size_t i = 0; i < emission.bursts.size(); ++i) {
        const ParticleBurst& burst = emission.bursts[i];
        const float interval = std::max(burst.interval, MIN_BURST_INTERVAL);
        // Counts the firings in this cycle, so the next one is due at time + fired * interval:
        // with time 1 and interval 0.5, the third comes at 2.
        int& fired = _burstCycles[i];
        // Every cycle due by the end of this step fires, even several in one long frame.
        while ((burst.cycles <= 0 || fired < burst.cycles) && burst.time + fired * interval <= until &&
               burst.time + fired * interval <= duration) {
            const int count = static_cast<int>(std::lround(EvaluateCurve(burst.count, CycleFraction(), Draw())));
            for (int n = 0; n < count; ++n) EmitOne();
            ++fired;
        }
    }
    // Keeps the fraction of a particle between steps: 10 per second at 1/60 s adds about 0.167 a
    // step, so one is born on every sixth.
    _rateCarry += static_cast<double>(EvaluateCurve(emission.rateOverTime, from / duration, Draw())) * seconds;
    const auto due = static_cast<int>(std::floor(_rateCarry + RATE_EPSILON));
    if (due <= 0) return;
    // The epsilon can round a carry just below a whole number up, which would leave a tiny
    // negative remainder without the clamp.
    _rateCarry = std::max(0.0, _rateCarry - due);
    for (int n = 0; n < due; ++n) EmitOne();
}

void ParticleSystem::EmitOne() {
    // At the cap the particle is dropped, not postponed, since EmitOver has already taken it off
    // the carry.
    if (static_cast<int>(_particles.size()) >= main.maxParticles) return;
    const float t = CycleFraction();
    Particle p;
    Vector3 direction;
    // The shape and the draws below share one random sequence, so reordering them changes what a
    // fixed seed produces.
    shape.Sample(_random, p.position, direction);
    const float speed = EvaluateCurve(main.startSpeed, t, Draw());
    p.velocity = direction * speed;
    // In world space the object's placement is applied once, at birth, so later moves of the
    // object leave the particle behind.
    if (main.simulationSpace == ParticleSystemSimulationSpace::World && gameObject() != nullptr) {
        p.position = transform()->TransformPoint(p.position);
        p.velocity = transform()->TransformDirection(direction) * speed;
    }
    // The floor keeps AgeParticles from dividing by zero.
    p.lifetime = std::max(EvaluateCurve(main.startLifetime, t, Draw()), 1e-4f);
    p.startSize = EvaluateCurve(main.startSize, t, Draw());
    p.rotation = EvaluateCurve(main.startRotation, t, Draw());
    p.startColor = EvaluateGradient(main.startColor, t, Draw());
    // Kept for life, so each over-lifetime curve is read with the same draw at every step.
    p.random = Draw();
    // Size and colour are set for age 0 here, because the particle can be drawn before it is first
    // aged.
    p.size = p.startSize * (sizeOverLifetime.enabled ? EvaluateCurve(sizeOverLifetime.size, 0.0f, p.random) : 1.0f);
    p.color = colorOverLifetime.enabled ? p.startColor * EvaluateGradient(colorOverLifetime.color, 0.0f, p.random)
                                        : p.startColor;
    _particles.push_back(p);
}

void ParticleSystem::EndIfDone() {
    if (!_running || _emitting || !_particles.empty()) return;
    // Cleared before the stop action, so a further call returns at the check above and the action
    // applies once per run.
    SetRunning(false);
    if (gameObject() == nullptr) return;
    switch (main.stopAction) {
        case ParticleSystemStopAction::None: break;
        case ParticleSystemStopAction::Disable: gameObject()->SetActive(false); break;
        case ParticleSystemStopAction::Destroy: Object::Destroy(gameObject()); break;
    }
}

// Covers settings only; particles, cycle time and the play state are not visited.
void ParticleSystem::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "main", main);
    Visit(v, "emission", emission);
    Visit(v, "shape", shape);
    Visit(v, "colorOverLifetime", colorOverLifetime);
    Visit(v, "sizeOverLifetime", sizeOverLifetime);
    Visit(v, "velocityOverLifetime", velocityOverLifetime);
    Visit(v, "renderer", renderer);
    Visit(v, "randomSeed", randomSeed);
    Visit(v, "useAutoRandomSeed", useAutoRandomSeed);
}
