#pragma once
#include "battle/cameras/CameraShakePower.h"

class Transform;

namespace Vantu {

/// The battle cameras as other modules see them.
class IGameCameras {
public:
    virtual ~IGameCameras() = default;
    /// Starts a shake with the settings of `power`, replacing a running one;
    /// `additive` lays it over the camera's own motion.
    virtual void ImpactShake(CameraShakePower power, bool additive) = 0;
    /// Points the game-over camera at `target` (the captured tower, or the
    /// front line's camera target on a surrender); null keeps its aim.
    virtual void EnableGameOverCamera(Transform* target) { (void)target; }
    /// Switches to the camera that frames the field once the timer ended the battle.
    virtual void EnableBattleOverCamera() {}
};

}  // namespace Vantu
