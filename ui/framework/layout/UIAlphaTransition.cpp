#include "ui/framework/layout/UIAlphaTransition.h"

#include <engine/core/GameObject.h>
#include <engine/loop/Time.h>
#include <engine/loop/Waits.h>
#include <engine/math/Mathf.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/CanvasGroup.h>
#include <engine/ui/widgets/Button.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(UIAlphaTransition, Behaviour, _showDelay, _transitionTime, _canvasGroup)

void UIAlphaTransition::Awake() {
    if (_canvasGroup != nullptr) return;
    CanvasGroup* group = GetComponent<CanvasGroup>();
    _canvasGroup = group != nullptr ? group : gameObject()->AddComponent<CanvasGroup>();
}

void UIAlphaTransition::OnEnable() {
    if (CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(0.0f);
    StopRoutine(_transition);
    if (gameObject()->activeInHierarchy()) _transition = StartRoutine(Transition());
}

void UIAlphaTransition::OnDisable() {
    // Disabling the component alone must not leave a fade running into the
    // next enable, nor a button locked for good by a delay cut short.
    const bool cutShort = _transition.IsRunning();
    StopRoutine(_transition);
    if (Button* button = _lockedButton.Get(); cutShort && button != nullptr) button->SetInteractable(true);
    _lockedButton = nullptr;
}

Routine UIAlphaTransition::Transition() {
    _lockedButton = GetComponent<Button>();
    if (Button* b = _lockedButton.Get()) b->SetInteractable(false);
    co_await WaitForSeconds(_showDelay);
    if (Button* b = _lockedButton.Get()) b->SetInteractable(true);
    _lockedButton = nullptr;
    // The fade ends when the opacity reaches 1, that is at `_transitionTime`
    // whatever its length; a zero or negative time is opaque at once.
    float elapsed = 0.0f;
    for (;;) {
        elapsed += Time::deltaTime();
        const float alpha = _transitionTime > 0.0f ? elapsed / _transitionTime : 1.0f;
        if (CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(Mathf::Clamp01(alpha));
        if (alpha >= 1.0f) break;
        co_await NextFrame{};
    }
}

}  // namespace Vantu::UI
