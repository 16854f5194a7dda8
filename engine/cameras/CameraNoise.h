#pragma once
#include <engine/cameras/CameraPose.h>
#include <engine/core/Behaviour.h>

/// A shake laid over the pose of the virtual camera on the same object.
///
/// The shake is a sum of sines per axis with phases drawn from `seed`, so the
/// same seed and the same frame times give the same shake. Its clock runs on
/// scaled game time times `frequency` × `frequencyGain` (cycles), so a
/// changing frequency gain never jumps; the offsets (in the camera's own
/// axes) are the amplitudes times `amplitudeGain`: both gains at zero leave
/// the pose untouched.
///
/// Serialized fields: "amplitudeGain" (1), "frequencyGain" (1), "seed" (0),
/// "frequency" (cycles per second at gain 1; 1), "positionAmplitude" (world
/// units along the camera's right, up and forward; [0.5, 0.5, 0]),
/// "rotationAmplitude" (degrees about them; [1, 1, 0.5]).
class CameraNoise : public Behaviour {
public:
    CameraNoise() { SetIdleFrameHooks(ALL_FRAME_HOOKS); }

    float amplitudeGain() const { return _amplitudeGain; }
    void SetAmplitudeGain(float gain) { _amplitudeGain = gain; }
    float frequencyGain() const { return _frequencyGain; }
    void SetFrequencyGain(float gain) { _frequencyGain = gain; }
    int seed() const { return _seed; }
    void SetSeed(int seed) { _seed = seed; }

    /// Runs the shake's clock on by `deltaTime` scaled seconds.
    void Advance(float deltaTime);
    /// Adds the shake at the clock's time to `pose`.
    void Apply(CameraPose& pose) const;
    /// The shake's clock, in cycles.
    double cycles() const { return _cycles; }

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "CameraNoise"; }

private:
    /// One axis's signal at the clock's time, about -1 .. 1.
    float Signal(int channel) const;

    float _amplitudeGain = 1.0f;
    float _frequencyGain = 1.0f;
    int _seed = 0;
    float _frequency = 1.0f;
    Vector3 _positionAmplitude{0.5f, 0.5f, 0.0f};
    Vector3 _rotationAmplitude{1.0f, 1.0f, 0.5f};
    double _cycles = 0.0;
};
