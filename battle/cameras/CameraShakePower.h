#pragma once

namespace Vantu {

/// How hard a camera impact shakes; `GameCameras` names it as its nested
/// `ShakePower` (kept apart so the cameras' interface needs no class of its own).
enum class CameraShakePower : int {
    Low = 0,
    Medium = 1,
    Hight = 2,
};

}  // namespace Vantu
