#include "core/services/haptics/FeedbackService.h"

#include "core/config/Configs.h"
#include "core/services/haptics/HapticConfig.h"
#include "core/util/ExtensionMethods.h"

#include <engine/core/StaticSlot.h>
#include <engine/loop/Time.h>
#include <engine/loop/Waits.h>
#include <engine/platform/Haptics.h>

#include <limits>

namespace Vantu {
namespace {

StaticSlot<FeedbackService*> g_instance("FeedbackService", nullptr);

struct FixedVibration {
    float amplitude;
    float frequency;
    float duration;
};

// By type value; None has no vibration. Selection feels like LightImpact,
// Success and Warning like MediumImpact.
constexpr FixedVibration NO_VIBRATION{0.0f, 0.0f, 0.0f};
constexpr FixedVibration FIXED_VIBRATIONS[] = {
    {0.015f, 0.0f, 0.01f},   // LightImpact
    {0.03f, 0.0f, 0.012f},   // MediumImpact
    {0.5f, 0.0f, 0.012f},    // HeavyImpact
    {0.015f, 0.0f, 0.01f},   // Selection
    {0.03f, 0.0f, 0.012f},   // Success
    {0.03f, 0.0f, 0.012f},   // Warning
    {0.03f, 0.0f, 0.014f},   // Failure
    NO_VIBRATION,            // None
    {0.01f, 0.0f, 0.01f},    // Soft
};
constexpr int FIXED_COUNT = static_cast<int>(sizeof(FIXED_VIBRATIONS) / sizeof(FIXED_VIBRATIONS[0]));

void PlayFixed(FeedbackHapticTypes type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= FIXED_COUNT) return;
    const FixedVibration& vibration = FIXED_VIBRATIONS[index];
    if (vibration.duration <= 0.0f) return;
    Haptics::Instance().Constant(vibration.amplitude, vibration.frequency, vibration.duration);
}

// Curve values are authored on a larger scale than the device's 0..1. A
// divider of zero or below (or not a number) would make infinite or negative
// strengths, so such a value lets the curve values through as they are.
float Scaled(float value) {
    const HapticConfig* config = Configs::Get<HapticConfig>();
    const float divider =
        config != nullptr ? config->AndroidCustomHapticDivider : HapticConfig{}.AndroidCustomHapticDivider;
    if (!(divider > 0.0f)) return value;
    return value / divider;
}

}  // namespace

IFeedbackService* FeedbackService::Instance() { return *g_instance; }

void FeedbackService::Awake() {
    g_instance = this;
    const float never = -std::numeric_limits<float>::infinity();
    _limitInfo = {LimitInfo{never, 0.1f}, LimitInfo{never, 0.3f}, LimitInfo{never, 0.3f}};
}

void FeedbackService::OnDestroy() {
    // A destroyed service is never handed out again.
    if (*g_instance == this) g_instance = nullptr;
}

void FeedbackService::Haptic(FeedbackHapticTypes type) {
    if (_enabled) PlayFixed(type);
}

void FeedbackService::Haptic(float intensity, float sharpness) {
    if (_enabled) Haptics::Instance().Emphasis(Scaled(intensity), Scaled(sharpness));
}

void FeedbackService::Haptic(const HapticData& hapticData) {
    if (_enabled) StartRoutine(PlayHaptic(hapticData));
}

void FeedbackService::HapticLimited(FeedbackHapticTypes type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(_limitInfo.size())) return;
    LimitInfo& limit = _limitInfo[static_cast<std::size_t>(index)];
    const float now = Time::time();
    if (!(now > limit.LastActivationTime + limit.Delay)) return;
    // The interval runs from the request, heard or not: switching haptics on
    // does not release a burst of held-back pulses.
    if (_enabled) PlayFixed(type);
    limit.LastActivationTime = now;
}

void FeedbackService::StartContinuousHaptic(float intensity, float sharpness, float duration) {
    if (!_enabled) return;
    IHapticsDevice& device = Haptics::Instance();
    device.Stop();
    device.Constant(Scaled(intensity), Scaled(sharpness), duration);
}

void FeedbackService::StopContinuousHaptic() { Haptics::Instance().Stop(); }

Routine FeedbackService::PlayHaptic(HapticData data) {
    WaitForSeconds delay(data.PlayDelay);
    co_await delay;
    if (!data.IsCustomHaptic) {
        Haptic(data.HapticType);
    } else if (ExtensionMethods::IsConstantCurve(data.CustomIntensity) &&
               ExtensionMethods::IsConstantCurve(data.CustomSharpness)) {
        // Flat curves are one steady vibration, not a train of equal pulses.
        StartContinuousHaptic(data.CustomIntensity.Evaluate(0.0f), data.CustomSharpness.Evaluate(0.0f),
                              data.CustomDuration);
    } else {
        Routine pulses = PlayCustomHaptic(data);
        co_await pulses;
    }
}

Routine FeedbackService::PlayCustomHaptic(HapticData data) {
    float t = 0.0f;
    float lastTick = 0.0f;
    while (t < 1.0f) {
        if (data.CustomDuration > 0.0f) {
            t += Time::deltaTime() / data.CustomDuration;
        } else {
            // A pattern without length is its end value, pulsed once.
            Haptic(data.CustomIntensity.Evaluate(1.0f), data.CustomSharpness.Evaluate(1.0f));
            co_return;
        }
        const float now = Time::realtimeSinceStartup();
        if (now > lastTick + data.DelayPerTick) {
            lastTick = now;
            Haptic(data.CustomIntensity.Evaluate(t), data.CustomSharpness.Evaluate(t));
        }
        NextFrame frame;
        co_await frame;
    }
}

}  // namespace Vantu
