#pragma once
#include <engine/math/Color.h>
#include <engine/math/MinMaxCurve.h>
#include <engine/math/MinMaxGradient.h>
#include <engine/math/SeededRandom.h>
#include <engine/math/Vector2.h>
#include <engine/ui/MaskableGraphic.h>

#include "ui/particles/EmissionModule.h"
#include "ui/particles/LifetimeModules.h"
#include "ui/particles/MainModule.h"
#include "ui/particles/ParticleUI.h"
#include "ui/particles/RendererModule.h"
#include "ui/particles/ShapeModule.h"
#include "ui/particles/SubEmittersModule.h"

#include <optional>
#include <vector>

class Texture;

namespace Vantu::VFX {

/// A 2D particle system drawn inside the UI canvas: it simulates its
/// particles on the CPU and draws each one as a quad (or a nine-sliced icon)
/// in its own mesh, so the particles sort, mask and scale with their element.
///
/// Templates set the modules; the system plays on its own when created with
/// `Main.PlayOnAwake`, or is played and stopped by events. While playing it
/// steps once a frame by the game's frame time (the real one with
/// `Main.UseUnscaledTime`); `Simulate` may also be called by hand. Every
/// random value comes from the system's own generator, seeded once from
/// `Main.RandomSeed` or, with `Main.AutoRandomSeed`, from the engine's source.
class ParticleSystemUI : public MaskableGraphic {
public:
    MainModule Main;
    EmissionModule Emission;
    ShapeModule Shape;
    ColorOverLifetimeModule ColorOverLifetime;
    SizeOverLifetimeModule SizeOverLifetime;
    RotationOverLifetimeModule RotationOverLifetime;
    LimitVelocityOverLifetimeModule LimitVelocityOverLifetime;
    SubEmittersModule SubEmitters;
    RendererModule Renderer;

    void Play() { _isPlaying = true; }
    /// Particles freeze and stay drawn.
    void Pause() { _isPlaying = false; }
    /// Stops and removes every particle; the next Play starts the loop and its bursts over.
    void Stop();
    bool IsPlaying() const { return _isPlaying; }

    /// One step of `dt` seconds (before the simulation speed).
    void Simulate(float dt);

    /// Emits at the origin, or at the graphic's world position when simulating in world space.
    void Emit(int count);
    /// Emits up to `count` particles at `position`, within MaxParticles.
    void Emit(int count, Vector2 position);

    /// The curve's value at `t`; the random modes take one draw.
    float GetValueFromMinMaxCurve(const MinMaxCurve& curve, float t);
    /// The gradient's colour at the current loop time; the random modes take one draw.
    ::Color GetColorFromMinMaxGradient(const MinMaxGradient& gradient);

    /// One draw in [0, 1) from the system's generator (created on first use).
    float NextRandom();

    /// The simulated step of the current frame.
    float DeltaTime() const { return _deltaTime; }
    /// Simulated seconds since the last reset.
    float PlaybackTime() const { return _playbackTime; }
    /// The loop number the playback time falls in.
    int Cycle() const;
    float CycleTime() const;
    /// The cycle time as a fraction of Duration.
    float NormalizedCycleTime() const;

    const std::vector<ParticleUI>& Particles() const { return _particles; }
    /// The size of the graphic's rectangle (zero without a RectTransform).
    Vector2 GetRectSize() const;
    /// The icon's texture; null without an icon.
    Texture* mainTexture() const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void Update() override;
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    void EnsureRandom();
    void Reset();
    void EmitFromModule();
    void EmitBursts();
    ParticleUI CreateParticle(Vector2 position);
    void Process(ParticleUI& particle);

    std::vector<ParticleUI> _particles;
    float _deltaTime = 0.0f;
    float _playbackTime = 0.0f;
    float _lastEmitTime = 0.0f;
    std::optional<SeededRandom> _random;
    bool _isPlaying = false;
    int _lastCycle = 0;
};

}  // namespace Vantu::VFX
