/*
 * Sets the camera's lens once at start from the screen's height over width; later changes of
 * screen size need another call to Fit.
 */
#include "battle/cameras/AdaptiveCameraFOV.h"

#include <engine/cameras/VirtualCamera.h>
#include <engine/math/Mathf.h>
#include <engine/platform/Screen.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu {

void AdaptiveCameraFOV::Start() { Fit(Screen::width(), Screen::height()); }

void AdaptiveCameraFOV::Fit(int width, int height) {
    VirtualCamera* camera = _gameCamera.Get();
    if (camera == nullptr) camera = GetComponent<VirtualCamera>();
    if (camera == nullptr || width <= 0) return;
    // With the default range, a 1000 × 1900 screen has aspect 1.9, so t is 0.5, the size 27 and
    // the angle 48.5. Beyond the range the end values hold.
    const float aspect = Mathf::Clamp(static_cast<float>(height) / static_cast<float>(width), _referenseMinAspectRatio,
                                      _referenseMaxAspectRatio);
    const float t = Mathf::InverseLerp(_referenseMinAspectRatio, _referenseMaxAspectRatio, aspect);
    // Both values are set, so the fit works for an orthographic and a perspective lens alike.
    camera->lens().orthographicSize = Mathf::Lerp(_referenseMinOrtoSize, _referenseMaxOrtoSize, t);
    camera->lens().fieldOfView = Mathf::Lerp(_referenseMinFieldOfView, _referenseMaxFieldOfView, t);
}

VANTU_DEFINE_FIELDS(AdaptiveCameraFOV, Behaviour, _referenseMaxAspectRatio, _referenseMinAspectRatio,
                    _referenseMaxOrtoSize, _referenseMinOrtoSize, _referenseMaxFieldOfView, _referenseMinFieldOfView,
                    _gameCamera)

}  // namespace Vantu
