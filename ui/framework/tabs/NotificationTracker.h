#pragma once
#include "core/entity/Entity.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

#include <functional>

class FieldVisitor;

namespace Vantu {
class VEventBase;
}

namespace Vantu::UI {

/// A notification badge (a dot or a counter) of a tab button: its object is
/// shown exactly when its function answers true, refreshed on the game
/// events it is given.
class NotificationTracker : public Entity {
public:
    /// Whether the badge should show; a badge without one is hidden.
    std::function<bool()> Tracker;

    void Init(std::function<bool()> tracker);
    /// Shows the badge's object exactly when Tracker is set and answers true.
    virtual void UpdateState();
    /// UpdateState runs on every raise of `event` for the rest of the run.
    /// The event object refuses the same tracker twice. Nothing for null.
    void SetUpdateEvent(VEventBase* event);
    /// Shows or hides the badge directly, whatever its function says.
    void OverrideState(bool state);

    const char* TypeName() const override { return "NotificationTracker"; }
};

}  // namespace Vantu::UI
