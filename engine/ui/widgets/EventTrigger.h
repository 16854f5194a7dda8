#pragma once
#include <engine/core/Behaviour.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/events/EventData.h>
#include <engine/ui/events/EventInterfaces.h>
#include <engine/ui/events/UIEvent.h>

#include <vector>

/// The UI events an EventTrigger entry answers; the numbers are the ones
/// templates store.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16,
};

template <>
struct EnumNames<EventTriggerType> {
    static constexpr std::pair<EventTriggerType, const char*> entries[] = {
        {EventTriggerType::PointerEnter, "PointerEnter"},
        {EventTriggerType::PointerExit, "PointerExit"},
        {EventTriggerType::PointerDown, "PointerDown"},
        {EventTriggerType::PointerUp, "PointerUp"},
        {EventTriggerType::PointerClick, "PointerClick"},
        {EventTriggerType::Drag, "Drag"},
        {EventTriggerType::Drop, "Drop"},
        {EventTriggerType::Scroll, "Scroll"},
        {EventTriggerType::UpdateSelected, "UpdateSelected"},
        {EventTriggerType::Select, "Select"},
        {EventTriggerType::Deselect, "Deselect"},
        {EventTriggerType::Move, "Move"},
        {EventTriggerType::InitializePotentialDrag, "InitializePotentialDrag"},
        {EventTriggerType::BeginDrag, "BeginDrag"},
        {EventTriggerType::EndDrag, "EndDrag"},
        {EventTriggerType::Submit, "Submit"},
        {EventTriggerType::Cancel, "Cancel"},
    };
};

/// Calls listeners for any UI event that reaches its object, as a list of
/// entries, each an event type and a callback; entries run in list order.
/// Callbacks take the event as PointerEventData: for the events that carry
/// no pointer (select, deselect, update-selected, move, submit, cancel) it is
/// a pointerless record (pointerId NO_POINTER) with the event system and the
/// selected object, and using it uses the original event.
///
/// It handles every kind of event, so it also catches drags and clicks that
/// would otherwise reach a handler above it.
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IMoveHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
public:
    static constexpr int NO_POINTER = -2;

    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        UIEvent<PointerEventData&> callback;
        VANTU_RECORD(eventID, callback)
    };

    std::vector<Entry> triggers;

    void OnPointerEnter(PointerEventData& eventData) override { Raise(EventTriggerType::PointerEnter, eventData); }
    void OnPointerExit(PointerEventData& eventData) override { Raise(EventTriggerType::PointerExit, eventData); }
    void OnPointerDown(PointerEventData& eventData) override { Raise(EventTriggerType::PointerDown, eventData); }
    void OnPointerUp(PointerEventData& eventData) override { Raise(EventTriggerType::PointerUp, eventData); }
    void OnPointerClick(PointerEventData& eventData) override { Raise(EventTriggerType::PointerClick, eventData); }
    void OnInitializePotentialDrag(PointerEventData& eventData) override {
        Raise(EventTriggerType::InitializePotentialDrag, eventData);
    }
    void OnBeginDrag(PointerEventData& eventData) override { Raise(EventTriggerType::BeginDrag, eventData); }
    void OnDrag(PointerEventData& eventData) override { Raise(EventTriggerType::Drag, eventData); }
    void OnEndDrag(PointerEventData& eventData) override { Raise(EventTriggerType::EndDrag, eventData); }
    void OnDrop(PointerEventData& eventData) override { Raise(EventTriggerType::Drop, eventData); }
    void OnScroll(PointerEventData& eventData) override { Raise(EventTriggerType::Scroll, eventData); }
    void OnUpdateSelected(BaseEventData& eventData) override { RaisePointerless(EventTriggerType::UpdateSelected, eventData); }
    void OnSelect(BaseEventData& eventData) override { RaisePointerless(EventTriggerType::Select, eventData); }
    void OnDeselect(BaseEventData& eventData) override { RaisePointerless(EventTriggerType::Deselect, eventData); }
    void OnMove(AxisEventData& eventData) override { RaisePointerless(EventTriggerType::Move, eventData); }
    void OnSubmit(BaseEventData& eventData) override { RaisePointerless(EventTriggerType::Submit, eventData); }
    void OnCancel(BaseEventData& eventData) override { RaisePointerless(EventTriggerType::Cancel, eventData); }

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "EventTrigger"; }

private:
    void Raise(EventTriggerType type, PointerEventData& eventData);
    void RaisePointerless(EventTriggerType type, BaseEventData& eventData);
};
