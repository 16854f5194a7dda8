#pragma once

namespace Vantu::Managers {

/// The one place that changes the engine's time scale: at once, or gliding
/// to a target over real (unscaled) seconds. Every scene's game starts and
/// leaves at normal speed. Static; Init (from the managers' bootstrap)
/// subscribes the reset to the scene events.
class TimeScaleManager {
public:
    static void Init();
    /// Stops a glide and sets the scale.
    static void SetTimeScale(float target);
    /// Stops a glide and starts a new one from the current scale to
    /// `target` over `duration` real seconds, on the tween host.
    static void TweenTimeScale(float target, float duration);
    /// Stops a glide and sets the scale to 1.
    static void ResetTimeScale();
};

}  // namespace Vantu::Managers
