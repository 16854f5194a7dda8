#pragma once
#include "battle/cameras/CameraShakePower.h"

namespace Vantu {

/// The battle cameras as other modules see them.
class IGameCameras {
public:
    virtual ~IGameCameras() = default;
    /// Starts a shake with the settings of `power`, replacing a running one;
    /// `additive` lays it over the camera's own motion.
    virtual void ImpactShake(CameraShakePower power, bool additive) = 0;
};

}  // namespace Vantu
