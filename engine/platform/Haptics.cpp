/*
 * Routes vibration requests to one current device and supplies a built-in device that turns each
 * request into a stored record. Callers get the device from Instance(), which looks at the
 * installed pointer on each call, so a swap shows at the next lookup. The pointer and the
 * recording device share one State() slot.
 */
#include <engine/platform/Haptics.h>

#include <engine/core/Log.h>
#include <engine/core/StaticSlot.h>
#include <engine/loop/Time.h>

#include <cstdio>

namespace {

struct HapticsState {
    RecordingHaptics recording;
    // Borrowed: whoever installs a device must keep it alive until another pointer, or null,
    // replaces it.
    IHapticsDevice* installed = nullptr;
};

HapticsState& State() {
    static StaticSlot<HapticsState> state("Haptics");
    return *state;
}

// Fixed three decimals keep the log lines stable across platforms and runs.
std::string Number(float value) {
    char buffer[32];
    // Bounded by the buffer size, so an extremely large value is cut short instead of overflowing;
    // 0.5 gives "0.500".
    std::snprintf(buffer, sizeof(buffer), "%.3f", static_cast<double>(value));
    return buffer;
}

}  // namespace

void RecordingHaptics::Constant(float amplitude, float frequency, float duration) {
    _calls.push_back(Call{Kind::Constant, amplitude, frequency, duration, Time::frameCount()});
    if (_logging) {
        Logger::Log(LogType::Log, "Haptics: constant amplitude=" + Number(amplitude) +
                                      " frequency=" + Number(frequency) + " duration=" + Number(duration));
    }
}

void RecordingHaptics::Emphasis(float amplitude, float frequency) {
    _calls.push_back(Call{Kind::Emphasis, amplitude, frequency, 0.0f, Time::frameCount()});
    if (_logging) {
        Logger::Log(LogType::Log,
                    "Haptics: emphasis amplitude=" + Number(amplitude) + " frequency=" + Number(frequency));
    }
}

void RecordingHaptics::Stop() {
    _calls.push_back(Call{Kind::Stop, 0.0f, 0.0f, 0.0f, Time::frameCount()});
    if (_logging) Logger::Log(LogType::Log, "Haptics: stop");
}

IHapticsDevice& Haptics::Instance() {
    HapticsState& state = State();
    if (state.installed != nullptr) return *state.installed;
    return state.recording;
}

void Haptics::SetInstance(IHapticsDevice* device) { State().installed = device; }

RecordingHaptics& Haptics::Recording() { return State().recording; }
