#pragma once
#include <engine/loop/Time.h>
#include <engine/loop/Waits.h>

namespace Vantu {

/// Waits until game time has advanced by `frames` times the current frame's
/// delta, measured when the wait is made (not a count of frames: a slower
/// frame ends it sooner).
inline WaitWhile WaitForUpdates(int frames) {
    const float target = Time::time() + Time::deltaTime() * static_cast<float>(frames);
    return WaitWhile([target] { return Time::time() < target; });
}

/// The same against fixed time and the fixed step.
inline WaitWhile WaitForFixedUpdates(int frames) {
    const float target = Time::fixedTime() + Time::fixedDeltaTime() * static_cast<float>(frames);
    return WaitWhile([target] { return Time::fixedTime() < target; });
}

}  // namespace Vantu
