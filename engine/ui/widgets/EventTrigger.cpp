#include <engine/ui/widgets/EventTrigger.h>

void EventTrigger::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "triggers", triggers);
}

void EventTrigger::Raise(EventTriggerType type, PointerEventData& eventData) {
    // By index: a callback may append entries (they run from the next event on).
    const std::size_t count = triggers.size();
    for (std::size_t i = 0; i < count && i < triggers.size(); ++i) {
        if (triggers[i].eventID != type) continue;
        // A copy of the event field: a callback may resize the list.
        UIEvent<PointerEventData&> callback = triggers[i].callback;
        callback.Invoke(eventData);
    }
}

void EventTrigger::RaisePointerless(EventTriggerType type, BaseEventData& eventData) {
    PointerEventData pointerless;
    pointerless.pointerId = NO_POINTER;
    pointerless.eventSystem = eventData.eventSystem;
    pointerless.selectedObject = eventData.selectedObject;
    pointerless.used = eventData.used;
    Raise(type, pointerless);
    if (pointerless.used) eventData.Use();
}
