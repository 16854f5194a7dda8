/*
 * Drives the alpha and the enabled flag of one image from coroutines. Both public routines build
 * on Fade: the image is enabled before it fades in and disabled only after it has faded out, so
 * neither fade is cut off. Without an image the fades still take their time and the callback still
 * runs.
 */
#include "ui/framework/TransitionController.h"

#include <engine/loop/Time.h>
#include <engine/loop/Waits.h>
#include <engine/math/Mathf.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Image.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(TransitionController, Behaviour, TransitionImage)

void TransitionController::Awake() {
    SetImageEnabled(false);
    SetAlpha(0.0f);
}

Routine TransitionController::Transition(std::function<void()> callback, float duration) {
    SetImageEnabled(true);
    Routine in = Fade(1.0f, duration);
    co_await in;
    // Alpha has reached 1 here, so what the callback changes happens behind the image.
    if (callback) callback();
    Routine out = Fade(0.0f, duration);
    co_await out;
    SetImageEnabled(false);
}

Routine TransitionController::Show(bool show, float duration) {
    if (show) {
        SetImageEnabled(true);
        Routine in = Fade(1.0f, duration);
        co_await in;
    } else {
        Routine out = Fade(0.0f, duration);
        co_await out;
        SetImageEnabled(false);
    }
}

Routine TransitionController::Fade(float target, float duration) {
    Image* image = TransitionImage.Get();
    const float start = image != nullptr ? image->color().a : target;
    // A fade of no length would divide by zero: it is simply the target.
    if (duration > 0.0f) {
        float t = 0.0f;
        while (t < 1.0f) {
            // With a duration of 0.5 and frames of 0.1 seconds, t grows by 0.2 a frame and the
            // loop ends after about five steps.
            t += (1.0f / duration) * Time::unscaledDeltaTime();
            SetAlpha(Mathf::Lerp(start, target, t));
            co_await NextFrame{};
        }
    }
    SetAlpha(target);
}

void TransitionController::SetImageEnabled(bool enabled) {
    if (Image* image = TransitionImage.Get()) image->SetEnabled(enabled);
}

void TransitionController::SetAlpha(float alpha) {
    Image* image = TransitionImage.Get();
    if (image == nullptr) return;
    Color color = image->color();
    color.a = alpha;
    image->SetColor(color);
}

}  // namespace Vantu::UI
