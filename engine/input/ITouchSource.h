#pragma once
#include <engine/input/KeyCode.h>
#include <engine/math/Vector2.h>
#include <engine/math/Vector3.h>

#include <string>
#include <vector>

/// One finger the device reports as touching the screen now.
struct TouchContact {
    int fingerId = 0;
    Vector2 position;
    /// The device took the contact away (a system gesture, a call): the
    /// touch is listed as Canceled this frame instead of Ended.
    bool canceled = false;
};

/// The device's state at one sample. Sources report what is down now, not
/// events: `Input` derives the phases by comparing samples, so a contact that
/// begins and ends between two samples is lost unless the source keeps it
/// down until it has been sampled once (ScriptedInput and the window do).
struct InputSnapshot {
    /// Fingers on the screen, in the device's order.
    std::vector<TouchContact> touches;
    /// False on a touch device: the mouse then reads the first touch.
    bool mousePresent = false;
    Vector2 mousePosition;
    /// Left, right, middle.
    bool mouseButtons[3] = {false, false, false};
    /// Wheel movement since the previous sample (y up is away from the user).
    Vector2 mouseScrollDelta;
    std::vector<KeyCode> keysHeld;
    /// Characters typed since the previous sample, UTF-8; "\b" deletes
    /// backwards and "\n" submits, as a text field reads them.
    std::string inputString;
    /// Radians per second around x, y, z.
    Vector3 gyroRotationRate;
};

/// Where `Input` takes its samples from: the desktop window (its left mouse
/// button doubles as touch finger 0, the way a phone's touch screen would
/// report it), a device layer, or `ScriptedInput` in tests. Sampled once per
/// frame at the start of the Input phase. Not owned by `Input`.
class ITouchSource {
public:
    virtual ~ITouchSource() = default;
    /// Fills `out` (handed over reset to an empty snapshot).
    virtual void Sample(InputSnapshot& out) = 0;
};
