#pragma once
#include "battle/cameras/CameraShakePower.h"

#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu {

/// One configured impact shake; `GameCameras` names it as its nested `ShakeInfo`.
struct CameraShakeInfo {
    CameraShakePower Power = CameraShakePower::Low;
    float Amplitude = 0.0f;
    float Frequency = 0.0f;
    /// Seconds the shake takes to die out.
    float Time = 0.0f;

    CameraShakeInfo() = default;
    CameraShakeInfo(float amplitude, float frequency, float time)
        : Amplitude(amplitude), Frequency(frequency), Time(time) {}

    VANTU_RECORD(Power, Amplitude, Frequency, Time)
};

}  // namespace Vantu
