/*
 * Runs a particle system by its own clock: Update feeds frame time to Simulate, which advances the
 * playback time, emits, runs the modules over the particles, drops the dead ones and marks the
 * mesh dirty for OnPopulateMesh. Loop number, loop time and remaining lifetimes are all derived
 * from the playback time. Random draws share one lazily seeded generator, so their order decides
 * the result. Pausing only stops Update; Simulate and Emit still work when called directly.
 */
#include "ui/particles/ParticleSystemUI.h"

#include <engine/core/Log.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/math/Random.h>
#include <engine/ui/RectTransform.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Vantu::VFX {

void ParticleSystemUI::Awake() {
    MaskableGraphic::Awake();
    if (Main.PlayOnAwake) Play();
}

void ParticleSystemUI::Update() {
    if (!_isPlaying) return;
    Simulate(Main.UseUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystemUI::Stop() {
    _isPlaying = false;
    Reset();
}

// The generator is kept, so a replay goes on with the random sequence instead of repeating it from
// the seed.
void ParticleSystemUI::Reset() {
    _particles.clear();
    _lastEmitTime = 0.0f;
    _playbackTime = 0.0f;
    _lastCycle = 0;
    for (EmissionBurst& burst : Emission.Bursts) burst.Reset();
    SetVerticesDirty();
}

void ParticleSystemUI::Simulate(float dt) {
    if (!std::isfinite(dt)) {
        // One bad step would turn every time and position into NaN for good.
        Logger::Log(LogType::Warning, "ParticleSystemUI: step of " + std::to_string(dt) + " s skipped", this);
        return;
    }
    EnsureRandom();
    // The clock moves before emission, so a particle born in this step has age 0 and its full
    // lifetime when it is processed below.
    _deltaTime = dt * Main.SimulationSpeed;
    _playbackTime += _deltaTime;
    EmitFromModule();
    // By index: the list is read afresh each time, new particles included.
    for (std::size_t i = 0; i < _particles.size(); ++i) Process(_particles[i]);
    // Removal waits until the modules have run, so they still see a particle once in the step its
    // lifetime runs out.
    std::erase_if(_particles, [](const ParticleUI& particle) { return particle.IsDead(); });
    SetVerticesDirty();
}

void ParticleSystemUI::EmitFromModule() {
    if (!Emission.Enabled) return;
    // A finished one-shot system emits no more from its module, but the particles it has live on
    // until their lifetimes end.
    if (!Main.Looping && _playbackTime >= Main.Duration) return;
    if (static_cast<long long>(_particles.size()) < Main.MaxParticles) {
        float rate = GetValueFromMinMaxCurve(Emission.Rate, NormalizedCycleTime());
        // At a rate of 10 a particle is due once 0.1 s has passed since the last one; a step of
        // 0.5 s still gives just one, and the surplus is not carried over.
        if (rate > 0.0f && _playbackTime - _lastEmitTime >= 1.0f / rate) {
            _lastEmitTime = _playbackTime;
            Emit(1);
        }
    }
    // Runs even when the list is full: bursts still count as fired, though Emit then adds nothing.
    EmitBursts();
}

void ParticleSystemUI::EmitBursts() {
    int cycle = Cycle();
    // A new loop gives every burst its firings back; this must come before the firing loop below,
    // or bursts used up in the last loop would stay silent in this step.
    if (cycle != _lastCycle) {
        for (EmissionBurst& burst : Emission.Bursts) burst.Reset();
    }
    _lastCycle = cycle;
    const float cycleTime = CycleTime();
    // By index: a burst's emission never changes the list of bursts, but stays safe if it did.
    for (std::size_t i = 0; i < Emission.Bursts.size(); ++i) {
        if (Emission.Bursts[i].Emit(cycleTime)) Emit(Emission.Bursts[i].Count);
    }
}

void ParticleSystemUI::Emit(int count) {
    Vector2 position;
    if (Main.WorldSpace) {
        Vector3 world = transform()->position();
        position = {world.x, world.y};
    }
    Emit(count, position);
}

void ParticleSystemUI::Emit(int count, Vector2 position) {
    // A system fed by another one's sub-emitter may not have stepped yet.
    EnsureRandom();
    for (int i = 0; i < count; ++i) {
        // Checked per particle, so a burst is cut at the limit: with 90 of 100 in the list, a
        // count of 30 adds 10.
        if (static_cast<long long>(_particles.size()) >= Main.MaxParticles) return;
        _particles.push_back(CreateParticle(position));
    }
}

ParticleUI ParticleSystemUI::CreateParticle(Vector2 position) {
    // Start values are read at the fraction of the loop at birth, not at the particle's age, which
    // the lifetime modules use.
    const float t = NormalizedCycleTime();
    ParticleUI particle;
    particle.PlaybackTime = _playbackTime;
    // Stays 0 until the first Process, and OnPopulateMesh skips it until then, so a particle
    // emitted between steps appears only after the next one.
    particle.Lifetime = 0.0f;
    // The draws are taken in this order, so a seed gives the same particles every run.
    particle.StartLifetime = GetValueFromMinMaxCurve(Main.StartLifetime, t);
    particle.StartSpeed = GetValueFromMinMaxCurve(Main.StartSpeed, t);
    particle.StartSize = GetValueFromMinMaxCurve(Main.StartSize, t);
    particle.StartRotation = GetValueFromMinMaxCurve(Main.StartRotation, t);
    particle.StartColor = GetColorFromMinMaxGradient(Main.StartColor);
    particle.Position = position;
    particle.Size = particle.StartSize;
    particle.Rotation = particle.StartRotation;
    particle.Color = particle.StartColor;
    particle.Direction = {0.0f, 1.0f};
    particle.Speed = particle.StartSpeed;
    particle.AngularVelocity = 0.0f;
    particle.IsBorn = true;
    return particle;
}

void ParticleSystemUI::Process(ParticleUI& particle) {
    // Derived from the birth time rather than counted down per particle: born at 2 with 5 s to
    // live, it has 4 left at playback time 3.
    particle.Lifetime = particle.PlaybackTime + particle.StartLifetime - _playbackTime;
    const std::array<IModule*, 6> modules{&Shape,           &ColorOverLifetime,         &SizeOverLifetime,
                                          &RotationOverLifetime, &LimitVelocityOverLifetime, &SubEmitters};
    for (IModule* module : modules) {
        if (module->IsEnabled()) module->Apply(*this, particle);
    }
    particle.Position += particle.Direction * particle.Speed * _deltaTime;
    // Cleared after the modules, which can thus tell a particle's first step from later ones.
    particle.IsBorn = false;
    particle.Rotation += particle.AngularVelocity * _deltaTime;
}

float ParticleSystemUI::GetValueFromMinMaxCurve(const MinMaxCurve& curve, float t) {
    switch (curve.mode) {
        case MinMaxCurveMode::Constant: return curve.constant();
        // The curve's multiplier is left out on purpose: authored curves hold the values themselves.
        case MinMaxCurveMode::Curve: return curve.curve().Evaluate(t);
        case MinMaxCurveMode::TwoConstants:
            // Limits of 2 and 4 with a draw of 0.25 give 2.5.
            return curve.constantMin + (curve.constantMax - curve.constantMin) * NextRandom();
        case MinMaxCurveMode::TwoCurves: {
            float low = curve.curveMin.Evaluate(t);
            float high = curve.curveMax.Evaluate(t);
            return low + (high - low) * NextRandom();
        }
    }
    return 0.0f;
}

::Color ParticleSystemUI::GetColorFromMinMaxGradient(const MinMaxGradient& gradient) {
    switch (gradient.mode) {
        case MinMaxGradientMode::Color: return gradient.color();
        case MinMaxGradientMode::Gradient: return gradient.gradient().Evaluate(NormalizedCycleTime());
        case MinMaxGradientMode::TwoColors:
            return gradient.colorMin + (gradient.colorMax - gradient.colorMin) * Mathf::Clamp01(NextRandom());
        case MinMaxGradientMode::TwoGradients: {
            const float t = NormalizedCycleTime();
            ::Color low = gradient.gradientMin.Evaluate(t);
            ::Color high = gradient.gradientMax.Evaluate(t);
            return low + (high - low) * Mathf::Clamp01(NextRandom());
        }
        // Here the draw picks a place along the gradient instead of blending two colours.
        case MinMaxGradientMode::RandomColor: return gradient.gradient().Evaluate(NextRandom());
    }
    return ::Color::magenta();
}

void ParticleSystemUI::EnsureRandom() {
    // Seeded once, so later changes to RandomSeed or AutoRandomSeed have no effect on this system.
    if (_random.has_value()) return;
    // The whole signed range: the engine's 32 raw bits read as a signed seed.
    int seed = Main.AutoRandomSeed ? static_cast<int>(Random::NextUInt()) : Main.RandomSeed;
    _random.emplace(seed);
}

float ParticleSystemUI::NextRandom() {
    EnsureRandom();
    // A double just below 1 may round up to 1 as a float; keep the draw inside [0, 1).
    float value = static_cast<float>(_random->NextDouble());
    return value < 1.0f ? value : std::nextafter(1.0f, 0.0f);
}

int ParticleSystemUI::Cycle() const {
    // A zero (or negative) duration is a single endless cycle rather than a division by zero.
    if (!(Main.Duration > 0.0f)) return 0;
    // From the same remainder CycleTime answers, so a step on a loop boundary agrees with it.
    double loops = std::round((static_cast<double>(_playbackTime) - CycleTime()) / Main.Duration);
    // With Duration 5 and playback time 12, CycleTime is 2 and the result is (12 - 2) / 5 = 2. The
    // clamp is needed because converting a double outside the int range is undefined.
    loops = std::clamp(loops, static_cast<double>(std::numeric_limits<int>::min()),
                       static_cast<double>(std::numeric_limits<int>::max()));
    return static_cast<int>(loops);
}

float ParticleSystemUI::CycleTime() const {
    if (!(Main.Duration > 0.0f)) return 0.0f;
    return std::fmod(_playbackTime, Main.Duration);
}

float ParticleSystemUI::NormalizedCycleTime() const {
    if (!(Main.Duration > 0.0f)) return 0.0f;
    return CycleTime() / Main.Duration;
}

Vector2 ParticleSystemUI::GetRectSize() const { return GetPixelAdjustedRect().size(); }

Texture* ParticleSystemUI::mainTexture() const {
    const Sprite* icon = Renderer.Icon.Get();
    return icon != nullptr ? icon->texture() : nullptr;
}

void ParticleSystemUI::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    for (const ParticleUI& particle : _particles) {
        if (particle.Lifetime > 0.0f && particle.Color.a > 0.0f) Renderer.Draw(*this, vh, particle);
    }
}

void ParticleSystemUI::VisitFields(FieldVisitor& v) {
    MaskableGraphic::VisitFields(v);
    Visit(v, "Main", Main);
    Visit(v, "Emission", Emission);
    Visit(v, "Shape", Shape);
    Visit(v, "ColorOverLifetime", ColorOverLifetime);
    Visit(v, "SizeOverLifetime", SizeOverLifetime);
    Visit(v, "RotationOverLifetime", RotationOverLifetime);
    Visit(v, "LimitVelocityOverLifetime", LimitVelocityOverLifetime);
    Visit(v, "SubEmitters", SubEmitters);
    Visit(v, "Renderer", Renderer);
}

}  // namespace Vantu::VFX
