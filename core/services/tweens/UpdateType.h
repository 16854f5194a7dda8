#pragma once

namespace Vantu {

/// The time base a tween advances by.
enum class UpdateType {
    None = 0,
    /// Scaled frame time.
    Normal = 1,
    /// Frame time ignoring the time scale (UI motion).
    Unscaled = 2,
    /// A fixed step of one frame at the application's target frame rate.
    Constant = 3,
};

}  // namespace Vantu
