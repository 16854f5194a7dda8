#pragma once
#include <engine/core/Behaviour.h>

class Camera;

namespace Vantu {

/// On the battle's rendering camera: publishes it, and the rig's blend time
/// when the object carries the rig's brain, for screen–world conversions and
/// for code that waits out a camera blend. When the scene starts the UI
/// camera is stacked over it, so the UI draws over the battle.
class MainCamera : public Behaviour {
public:
    /// The rendering camera of the loaded battle scene; null before one woke.
    static ::Camera* Camera();
    /// Seconds a change of virtual camera blends for (0 before a brain was seen).
    static float CameraTransitionDelay();

    const char* TypeName() const override { return "MainCamera"; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Vantu
