#pragma once
#include "core/entity/Entity.h"

#include "ui/framework/panels/UICache.h"

class CanvasGroup;
class RectTransform;

namespace Vantu::UI {

/// Base of every screen, screen part and popup, and of many widgets. It
/// caches the object's rect transform and canvas group and moves every tween
/// hosted on it to real time, so UI motion is not slowed or stopped by the
/// game's time scale.
class BaseUI : public Entity {
public:
    /// The object's rect transform, looked up on first use and kept (null on
    /// an object outside a canvas).
    ::RectTransform* RectTransform();
    /// The object's canvas group, looked up on first use and kept; an object
    /// without one gets one added.
    ::CanvasGroup* CanvasGroup();

    /// Activates or deactivates the object itself.
    virtual void SetActive(bool active);
    /// Whether the UI controller's HideAll hides this panel. Only a panel
    /// that must survive a game initialisation answers false.
    virtual bool DeactivateOnInit() const { return true; }

    bool ActiveSelf() const;

protected:
    void Awake() override;

private:
    UICache _cache;
};

}  // namespace Vantu::UI
