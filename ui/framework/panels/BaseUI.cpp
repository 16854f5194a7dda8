#include "ui/framework/panels/BaseUI.h"

#include "core/services/tweens/TweenExtensions.h"

#include <engine/core/GameObject.h>
#include <engine/ui/CanvasGroup.h>
#include <engine/ui/RectTransform.h>

namespace Vantu::UI {

::RectTransform* BaseUI::RectTransform() {
    if (_rectTransform == nullptr) _rectTransform = dynamic_cast<::RectTransform*>(transform());
    return _rectTransform.Get();
}

::CanvasGroup* BaseUI::CanvasGroup() {
    if (_canvasGroup != nullptr) return _canvasGroup.Get();
    GameObject* object = gameObject();
    if (object == nullptr) return nullptr;
    ::CanvasGroup* group = object->GetComponent<::CanvasGroup>();
    if (group == nullptr) group = object->AddComponent<::CanvasGroup>();
    _canvasGroup = group;
    return group;
}

void BaseUI::SetActive(bool active) {
    if (GameObject* object = gameObject()) object->SetActive(active);
}

bool BaseUI::ActiveSelf() const {
    const GameObject* object = gameObject();
    return object != nullptr && object->activeSelf();
}

void BaseUI::Awake() {
    Entity::Awake();
    TweenExtensions::GetData(this).UpdateType = UpdateType::Unscaled;
}

}  // namespace Vantu::UI
