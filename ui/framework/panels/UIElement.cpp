/*
 * Forwards to UICache as BaseUI does, but passes false for adding, so callers of CanvasGroup()
 * must handle null.
 */
#include "ui/framework/panels/UIElement.h"

namespace Vantu::UI {

::RectTransform* UIElement::RectTransform() { return _cache.RectTransform(*this); }

::CanvasGroup* UIElement::CanvasGroup() { return _cache.CanvasGroup(*this, false); }

void UIElement::SetActive(bool active) { UICache::SetActive(*this, active); }

bool UIElement::ActiveSelf() const { return UICache::ActiveSelf(*this); }

}  // namespace Vantu::UI
