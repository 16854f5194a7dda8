#pragma once

namespace Vantu {

/// How a repeating tween starts its next pass: `Restart` replays from the
/// state captured at its first pass, `Increment` captures it again, so the
/// motion continues from where the last pass ended.
enum class LoopType {
    None = 0,
    Restart = 1,
    Increment = 2,
};

}  // namespace Vantu
