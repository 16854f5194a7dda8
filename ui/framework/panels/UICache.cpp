/*
 * Looks up an owner's components on demand and keeps what it finds, while activation goes straight
 * to the owner's object. The owner is passed to each call and not stored, so one cache must serve
 * one owner only.
 */
#include "ui/framework/panels/UICache.h"

#include <engine/core/GameObject.h>
#include <engine/ui/CanvasGroup.h>
#include <engine/ui/RectTransform.h>

namespace Vantu::UI {

::RectTransform* UICache::RectTransform(const Component& owner) {
    // The cast gives null for a plain transform; nothing is kept then, and the next call tries
    // again.
    if (_rectTransform == nullptr) _rectTransform = dynamic_cast<::RectTransform*>(owner.transform());
    return _rectTransform.Get();
}

::CanvasGroup* UICache::CanvasGroup(const Component& owner, bool addWhenMissing) {
    if (_canvasGroup != nullptr) return _canvasGroup.Get();
    GameObject* object = owner.gameObject();
    if (object == nullptr) return nullptr;
    ::CanvasGroup* group = object->GetComponent<::CanvasGroup>();
    // An existing group is preferred, so asking to add one does not create a second beside it.
    if (group == nullptr && addWhenMissing) group = object->AddComponent<::CanvasGroup>();
    _canvasGroup = group;
    return group;
}

void UICache::SetActive(const Component& owner, bool active) {
    if (GameObject* object = owner.gameObject()) object->SetActive(active);
}

bool UICache::ActiveSelf(const Component& owner) {
    const GameObject* object = owner.gameObject();
    // An owner without an object counts as inactive.
    return object != nullptr && object->activeSelf();
}

}  // namespace Vantu::UI
