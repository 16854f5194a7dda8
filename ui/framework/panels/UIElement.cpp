#include "ui/framework/panels/UIElement.h"

#include <engine/core/GameObject.h>
#include <engine/ui/CanvasGroup.h>
#include <engine/ui/RectTransform.h>

namespace Vantu::UI {

::RectTransform* UIElement::RectTransform() {
    if (_rectTransform == nullptr) _rectTransform = dynamic_cast<::RectTransform*>(transform());
    return _rectTransform.Get();
}

::CanvasGroup* UIElement::CanvasGroup() {
    if (_canvasGroup == nullptr) _canvasGroup = GetComponent<::CanvasGroup>();
    return _canvasGroup.Get();
}

void UIElement::SetActive(bool active) {
    if (GameObject* object = gameObject()) object->SetActive(active);
}

bool UIElement::ActiveSelf() const {
    const GameObject* object = gameObject();
    return object != nullptr && object->activeSelf();
}

}  // namespace Vantu::UI
