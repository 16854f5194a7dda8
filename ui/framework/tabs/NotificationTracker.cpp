/*
 * Turns a function's answer into the badge object's active state. Init stores the function and
 * refreshes at once; later refreshes come from subscribed events or direct UpdateState calls.
 */
#include "ui/framework/tabs/NotificationTracker.h"

#include "core/events/VEventBase.h"

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::UI {
void NotificationTracker::Init(std::function<bool()> tracker) {
    Tracker = std::move(tracker);
    UpdateState();
}

// Tracker is tested before the call because calling an empty std::function throws.
void NotificationTracker::UpdateState() { OverrideState(Tracker && Tracker()); }

void NotificationTracker::SetUpdateEvent(VEventBase* event) {
    if (event == nullptr) return;
    event->Subscribe(HANDLER(this, NotificationTracker::UpdateState));
}

// The state holds only until the next UpdateState, which writes Tracker's answer over it.
void NotificationTracker::OverrideState(bool state) {
    if (GameObject* object = gameObject()) object->SetActive(state);
}

}  // namespace Vantu::UI
