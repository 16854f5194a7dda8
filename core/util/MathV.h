#pragma once

/// Angle folding for inspector-style angles read back from rotations.
class MathV {
public:
    /// Folds an angle of 0..360 degrees into -180..180: above 180 it loses 360.
    static float RoundAngle(float angle) { return angle > 180.0f ? angle - 360.0f : angle; }
};
