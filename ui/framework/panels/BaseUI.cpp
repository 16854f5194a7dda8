/*
 * Forwards object lookups and activation to UICache, asking it to add a canvas group where the
 * object has none.
 */
#include "ui/framework/panels/BaseUI.h"

#include "core/services/tweens/TweenExtensions.h"

namespace Vantu::UI {

::RectTransform* BaseUI::RectTransform() { return _cache.RectTransform(*this); }

::CanvasGroup* BaseUI::CanvasGroup() { return _cache.CanvasGroup(*this, true); }

void BaseUI::SetActive(bool active) { UICache::SetActive(*this, active); }

bool BaseUI::ActiveSelf() const { return UICache::ActiveSelf(*this); }

// An override must call this one, or the panel's tween data is never set to unscaled time.
void BaseUI::Awake() {
    Entity::Awake();
    TweenExtensions::GetData(this).UpdateType = UpdateType::Unscaled;
}

}  // namespace Vantu::UI
