#pragma once
#include <engine/math/Vector2.h>

/// Where a finger is in its contact with the screen, as seen by one frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen in the current frame. `fingerId` stays the same
/// for the whole contact; positions are screen pixels, origin bottom-left.
/// `deltaPosition` is the movement since the previous frame (zero on Began).
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    /// Unscaled seconds since the previous sample of this touch (0 on Began).
    float deltaTime = 0.0f;
    TouchPhase phase = TouchPhase::Began;
};
