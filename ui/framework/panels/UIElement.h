#pragma once
#include "core/entity/Element.h"

#include "ui/framework/panels/UICache.h"

class CanvasGroup;
class RectTransform;

namespace Vantu::UI {

/// The pooled twin of BaseUI for list rows and small widgets: it caches its
/// rect transform and canvas group alike but adds no canvas group of its
/// own, and its tweens keep the game clock.
class UIElement : public Element {
public:
    /// The object's rect transform, looked up on first use and kept.
    ::RectTransform* RectTransform();
    /// The object's canvas group, looked up on first use; null when it has none.
    ::CanvasGroup* CanvasGroup();

    /// Activates or deactivates the object itself.
    virtual void SetActive(bool active);
    virtual bool DeactivateOnInit() const { return true; }

    bool ActiveSelf() const;

private:
    UICache _cache;
};

}  // namespace Vantu::UI
