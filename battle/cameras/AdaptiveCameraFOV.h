#pragma once
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

class VirtualCamera;

namespace Vantu {

/// Fits the game camera's lens to the screen when the scene starts: the
/// taller the screen (height over width, held to the reference range), the
/// larger the orthographic size and the view angle, linearly between the
/// reference ends.
///
/// Serialized fields: "_referenseMaxAspectRatio" (2.1), "_referenseMinAspectRatio"
/// (1.7), "_referenseMaxOrtoSize" (30), "_referenseMinOrtoSize" (24),
/// "_referenseMaxFieldOfView" (55), "_referenseMinFieldOfView" (42),
/// "_gameCamera" (the object's own virtual camera when not set).
class AdaptiveCameraFOV : public Behaviour {
public:
    /// Sets the camera's lens for a screen `width` × `height` pixels.
    void Fit(int width, int height);

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "AdaptiveCameraFOV"; }

protected:
    void Start() override;

private:
    float _referenseMaxAspectRatio = 2.1f;
    float _referenseMinAspectRatio = 1.7f;
    float _referenseMaxOrtoSize = 30.0f;
    float _referenseMinOrtoSize = 24.0f;
    float _referenseMaxFieldOfView = 55.0f;
    float _referenseMinFieldOfView = 42.0f;
    Ref<VirtualCamera> _gameCamera;
};

}  // namespace Vantu
