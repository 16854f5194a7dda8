#pragma once
#include "core/services/haptics/HapticData.h"
#include "core/services/haptics/IFeedbackService.h"

#include <engine/core/Behaviour.h>
#include <engine/loop/Routine.h>

#include <array>

namespace Vantu {

/// The services scene's haptics component: fixed pulses by type, rate-limited
/// pulses, curve-driven patterns and continuous vibration, all behind the
/// player's switch, played on `Haptics::Instance()`.
///
/// `SetEnabled` here is the service's switch, not the component's: it hides
/// Behaviour::SetEnabled on this class (reach that through a Behaviour*).
class FeedbackService : public Behaviour, public IFeedbackService {
public:
    /// The minimum interval of one limited type and when it last fired
    /// (scaled game seconds since start).
    struct LimitInfo {
        float LastActivationTime = 0.0f;
        float Delay = 0.0f;
    };

    /// The service once created; null before.
    static IFeedbackService* Instance();

    void Haptic(FeedbackHapticTypes type) override;
    void Haptic(float intensity, float sharpness) override;
    void Haptic(const HapticData& hapticData) override;
    void HapticLimited(FeedbackHapticTypes type) override;
    void StartContinuousHaptic(float intensity, float sharpness, float duration) override;
    void StopContinuousHaptic() override;
    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool enabled) override { _enabled = enabled; }

    /// LightImpact, MediumImpact and HeavyImpact, in that order.
    const std::array<LimitInfo, 3>& limitInfo() const { return _limitInfo; }

    const char* TypeName() const override { return "FeedbackService"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Routine PlayHaptic(HapticData data);
    Routine PlayCustomHaptic(HapticData data);

    bool _enabled = false;
    std::array<LimitInfo, 3> _limitInfo{};
};

}  // namespace Vantu
