#pragma once
#include "battle/cameras/CameraShakePower.h"

class Transform;

namespace Vantu {

/// The battle cameras as other modules see them.
class IGameCameras {
public:
    virtual ~IGameCameras() = default;
    /// Starts a shake with the settings of `power`, replacing a running one;
    /// `additive` adds it to the gains the interrupted shake left.
    virtual void ImpactShake(CameraShakePower power, bool additive) = 0;
    /// After a short delay, hands the view to the game-over camera, which
    /// follows and looks at `target` (the captured tower, or the front line's
    /// camera target on a surrender).
    virtual void EnableGameOverCamera(Transform* target) { (void)target; }
    /// Switches to the camera that frames every surviving character.
    virtual void EnableBattleOverCamera() {}
    /// How far the game camera's view is mixed towards the end-tower camera, 0..1.
    virtual void SetEndTowerCameraBlendValue01(float value) { (void)value; }
    /// What the end-tower camera follows and looks at.
    virtual void SetEndTowerCameraTarget(Transform* target) { (void)target; }
};

}  // namespace Vantu
