#pragma once

/// The frame loop's clocks, read by game code. The world advances them once
/// a frame from its frame source; inside a fixed step `deltaTime` answers
/// `fixedDeltaTime` and `time` answers `fixedTime`. Scaled time is the
/// unscaled delta times `timeScale`, capped at `maximumDeltaTime` a frame.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    /// The scaled time at full precision (waits compare against it).
    static double timeAsDouble();
    static float unscaledTime();
    /// The time of the latest fixed step.
    static float fixedTime();
    /// Headless: the sum of the unscaled deltas so far.
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();

    /// 0.05 s by default.
    static float fixedDeltaTime();
    /// A value <= 0 is logged and ignored.
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    /// A negative value is logged and ignored.
    static void SetTimeScale(float scale);
    /// 1/3 s by default.
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    /// Frames started so far (1 during the first frame).
    static int frameCount();
    static bool inFixedTimeStep();
};
