#pragma once

/// The world's side of `Time`: advances the clocks once a frame and walks the
/// fixed steps. Engine use only.
class FrameClock {
public:
    /// Starts a frame: counts it and advances every clock.
    static void BeginFrame(float unscaledDelta);
    /// Enters the next fixed step if scaled time calls for one.
    static bool BeginFixedStep();
    static void EndFixedStep();
    static void Reset();
};
