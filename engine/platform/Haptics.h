#pragma once
#include <string>
#include <vector>

/// The phone's vibration motor, as a haptics library drives it. Amplitude and
/// frequency are on a 0..1 scale.
class IHapticsDevice {
public:
    virtual ~IHapticsDevice() = default;
    /// A constant vibration for `duration` seconds.
    virtual void Constant(float amplitude, float frequency, float duration) = 0;
    /// One short emphasis pulse.
    virtual void Emphasis(float amplitude, float frequency) = 0;
    /// Stops the running vibration.
    virtual void Stop() = 0;
};

/// The headless device: records every call; logs it when logging is on (the
/// app turns it on in debug mode).
class RecordingHaptics : public IHapticsDevice {
public:
    enum class Kind { Constant, Emphasis, Stop };
    struct Call {
        Kind kind = Kind::Constant;
        float amplitude = 0.0f;
        float frequency = 0.0f;
        float duration = 0.0f;
        /// Time::frameCount() at the call.
        int frame = 0;
    };

    void Constant(float amplitude, float frequency, float duration) override;
    void Emphasis(float amplitude, float frequency) override;
    void Stop() override;

    const std::vector<Call>& calls() const { return _calls; }
    void Clear() { _calls.clear(); }
    bool logging() const { return _logging; }
    void SetLogging(bool logging) { _logging = logging; }

private:
    std::vector<Call> _calls;
    bool _logging = false;
};

/// The installed haptics device: the engine's recording one unless another is
/// installed (never owned).
class Haptics {
public:
    static IHapticsDevice& Instance();
    /// Null goes back to the recording device.
    static void SetInstance(IHapticsDevice* device);
    /// The engine's own recording device (cleared by a world reset; logging kept off after it).
    static RecordingHaptics& Recording();
};
