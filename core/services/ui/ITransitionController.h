#pragma once
#include <engine/loop/Routine.h>

#include <functional>

namespace Vantu {

/// The full-screen fade the scene service draws over scene loads.
class ITransitionController {
public:
    virtual ~ITransitionController() = default;

    /// Fades in, calls `callback` (when set), fades out.
    virtual Routine Transition(std::function<void()> callback, float duration) = 0;
    /// Fades in (`show`) or out over `duration` real seconds; the caller runs
    /// the routine and may wait for it.
    virtual Routine Show(bool show, float duration) = 0;
};

}  // namespace Vantu
