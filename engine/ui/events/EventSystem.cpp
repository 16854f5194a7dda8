/*
 * Turns the frame's touches, mouse wheel and keys into calls on UI handlers. OnEnable registers a
 * system that calls Process, which serves the selected object first, then each touch, then the
 * mouse. A touch's state lives in _pointers until its release, and one raycast per frame supplies
 * the hit that its press, move and release work from. _lastClicks outlives the pointer so that
 * click counts carry over to the next contact. Handlers run in the middle of all this and may
 * destroy objects or disable the system, so objects are held as Ref and read again after calls.
 */
#include <engine/ui/events/EventSystem.h>

#include <engine/core/Log.h>
#include <engine/core/StaticSlot.h>
#include <engine/core/Transform.h>
#include <engine/input/Input.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/platform/Screen.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/events/EventInterfaces.h>
#include <engine/ui/events/ExecuteEvents.h>
#include <engine/ui/events/GraphicRaycaster.h>

#include <algorithm>

namespace {

// Kept in the order of enabling: the first live entry is the current system, and the next one
// takes over when it is removed.
std::vector<Ref<EventSystem>>& Enabled() {
    static StaticSlot<std::vector<Ref<EventSystem>>> slot("EventSystem.enabled");
    return *slot;
}

/// The object and its parents, leaf first.
std::vector<Ref<GameObject>> Chain(GameObject* leaf) {
    std::vector<Ref<GameObject>> chain;
    // A null leaf gives an empty chain, which makes HandleEnterExit exit everything.
    for (Transform* t = leaf != nullptr ? leaf->transform() : nullptr; t != nullptr; t = t->parent()) {
        chain.emplace_back(t->gameObject());
    }
    return chain;
}

bool Contains(const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

/// Exits the hovered objects that are not under the new target, then enters
/// the new target's chain where it was not hovered yet, both leaf first.
void HandleEnterExit(PointerEventData& data, GameObject* target) {
    std::vector<Ref<GameObject>> chain = Chain(target);
    // Handlers receive `data`, so the loops run over local lists. Moving from child A to its
    // sibling B under panel P gives previous {A, P} and chain {B, P}: A exits, B enters, and P
    // hears nothing.
    std::vector<Ref<GameObject>> previous = data.hovered;
    for (const Ref<GameObject>& old : previous) {
        if (Contains(chain, old)) continue;
        ExecuteEvents::Execute<IPointerExitHandler>(old.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    // Set between the two loops: exit handlers still see the old target, enter handlers the new
    // one.
    data.pointerEnter = target;
    for (const Ref<GameObject>& now : chain) {
        if (Contains(previous, now)) continue;
        ExecuteEvents::Execute<IPointerEnterHandler>(now.Get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
    // The whole chain is stored, including objects without an enter handler, and only after the
    // calls, so handlers see the previous list.
    data.hovered = chain;
}

// Uses the canvas's instance id as its order of creation; a hit without a raycaster or canvas
// counts as 0.
int CanvasOrder(const RaycastResult& hit) {
    GraphicRaycaster* module = hit.module.Get();
    Canvas* canvas = module != nullptr ? module->canvas() : nullptr;
    return canvas != nullptr ? static_cast<int>(canvas->GetInstanceID()) : 0;
}

/// The first of the sorted hits under the pointer (an invalid result when none).
RaycastResult TopHit(const EventSystem& system, const PointerEventData& data) {
    std::vector<RaycastResult> results;
    system.RaycastAll(data, results);
    return results.empty() ? RaycastResult{} : results.front();
}

}  // namespace

EventSystem* EventSystem::current() {
    for (const Ref<EventSystem>& ref : Enabled()) {
        if (EventSystem* system = ref.Get()) return system;
    }
    return nullptr;
}

void EventSystem::OnEnable() {
    std::vector<Ref<EventSystem>>& enabled = Enabled();
    // Asked before this system joins the list, so another answer means that one is ahead. The
    // system still registers below, ready to take over later.
    if (current() != nullptr && current() != this) {
        Logger::Log(LogType::Warning, "EventSystem: \"" + name() + "\" is a second event system; it stays idle", this);
    }
    if (std::find(enabled.begin(), enabled.end(), Ref<EventSystem>(this)) == enabled.end()) enabled.emplace_back(this);
    Input::EnsureSampling();
    // The callback holds a Ref instead of `this`, so it does nothing once the object is gone.
    // Comparing with current() on each run is what keeps a second system idle and lets it start
    // without registering again.
    Ref<EventSystem> self(this);
    _systemId = World::AddSystem(
        FramePhase::Input, PROCESS_ORDER,
        [self] {
            EventSystem* system = self.Get();
            if (system != nullptr && system == current()) system->Process();
        },
        "EventSystem.Process");
}

void EventSystem::OnDisable() {
    World::RemoveSystem(_systemId);
    _systemId = -1;
    std::erase(Enabled(), Ref<EventSystem>(this));
    // Pointers held now are dropped: no up, click or end-drag reaches anyone.
    // A handler may disable us while a pointer's data is in use: drop them
    // once the frame's processing is over.
    if (_processing) {
        _dropPointers = true;
    } else {
        _pointers.clear();
    }
    // Makes IsPointerOverGameObject answer false from here on.
    _overThisFrame.clear();
}

float EventSystem::dragThresholdInPixels() const {
    // A threshold of 10 on a screen 960 pixels high, half the reference height, becomes 5 pixels.
    return _dragThreshold * static_cast<float>(Screen::height()) / Canvas::REFERENCE_HEIGHT;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = _overThisFrame.find(pointerId);
    return it != _overThisFrame.end() && it->second;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    for (GraphicRaycaster* raycaster : GraphicRaycaster::activeRaycasters()) raycaster->Raycast(eventData, results);
    // Depth is compared only between hits of one raycaster, since it counts within a single
    // canvas. A hit with sorting order 5 and depth 1 therefore comes before one with order 0 and
    // depth 9.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.module != b.module) return CanvasOrder(a) > CanvasOrder(b);
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.index < b.index;
    });
}

RaycastResult EventSystem::RaycastTop(Vector2 screenPoint) const {
    // A throwaway pointer with only its position set, so the query leaves the tracked pointers
    // alone.
    PointerEventData probe;
    probe.position = screenPoint;
    return TopHit(*this, probe);
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    if (_selecting) {
        Logger::Log(LogType::Error, "EventSystem: SetSelectedGameObject called while already selecting", this);
        return;
    }
    if (selected == _selected.Get()) return;
    // Refuses nested calls until both handler rounds are over. Execute catches what handlers
    // throw, so the flag is reset below even when one fails.
    _selecting = true;
    BaseEventData data;
    data.eventSystem = this;
    ExecuteEvents::Execute<IDeselectHandler>(_selected.Get(), [&](IDeselectHandler& h) { h.OnDeselect(data); });
    // Changed between the two events: deselect handlers still read the old object as selected,
    // select handlers the new one.
    _selected = selected;
    data.selectedObject = selected;
    ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(data); });
    _selecting = false;
}

void EventSystem::DeselectIfSelectionChanged(GameObject* pressed) {
    // Compares the nearest select handler up the hierarchy, so pressing a child of the selected
    // object keeps the selection. Pressing empty space yields null and clears it. Nothing is
    // selected here; that is left to the handlers.
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(pressed);
    if (selectable != _selected.Get()) SetSelectedGameObject(nullptr);
}

void EventSystem::Process() {
    _overThisFrame.clear();
    // While this is set, OnDisable leaves _pointers alone, because ProcessTouch holds a reference
    // to one of its entries.
    _processing = true;
    ProcessSelected();
    std::vector<int> seen;
    const std::vector<Touch> touches = Input::touches();
    for (const Touch& touch : touches) {
        if (!isActiveAndEnabled()) break;  // a handler switched the event system off
        bool pressed = touch.phase == TouchPhase::Began;
        bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        seen.push_back(touch.fingerId);
        ProcessTouch(touch.fingerId, touch.position, pressed, released);
    }
    // A pointer whose finger vanished without an end (a new source) is dropped.
    std::erase_if(_pointers, [&](const auto& entry) {
        return std::find(seen.begin(), seen.end(), entry.first) == seen.end();
    });
    // Checked again because a touch handler may have disabled the system.
    if (isActiveAndEnabled()) ProcessMouse();
    _processing = false;
    if (_dropPointers) {
        _dropPointers = false;
        _pointers.clear();
    }
}

void EventSystem::ProcessTouch(int fingerId, Vector2 position, bool pressed, bool released) {
    // Finds the finger's pointer or creates it. The reference outlasts changes to other entries,
    // since std::map doesn't move its elements.
    auto [it, isNew] = _pointers.try_emplace(fingerId);
    PointerEventData& data = it->second;
    if (isNew) {
        data.pointerId = fingerId;
        data.position = position;
        // Repeated taps of one finger count up clickCount across contacts.
        auto last = _lastClicks.find(fingerId);
        if (last != _lastClicks.end()) {
            data.lastPress = last->second.lastPress;
            data.clickTime = last->second.clickTime;
            data.clickCount = last->second.clickCount;
        }
    }
    // Clears `used`, so that a mark from the previous frame doesn't carry over.
    data.Reset();
    data.eventSystem = this;
    data.selectedObject = _selected;
    // Needs the old position, so it must come before the assignment below. A move from (100, 50)
    // to (104, 50) gives (4, 0).
    data.delta = pressed ? Vector2::zero() : position - data.position;
    data.position = position;
    data.scrollDelta = Vector2::zero();
    data.pointerCurrentRaycast = TopHit(*this, data);
    _overThisFrame[fingerId] = data.pointerCurrentRaycast.isValid();

    // A touch first seen already moving (its Began frame was missed) presses now.
    if (pressed || (isNew && !released)) ProcessPress(data);
    if (released) {
        ProcessRelease(data);
        // Saved before the erase, which ends the life of `data`; nothing may touch it afterwards,
        // hence the return.
        _lastClicks[fingerId] = LastClick{data.lastPress, data.clickTime, data.clickCount};
        _pointers.erase(fingerId);
        return;
    }
    // In the frame of a press these two normally send nothing: the press has already entered the
    // target, and its delta is zero.
    ProcessMove(data, data.pointerCurrentRaycast.gameObject.Get());
    ProcessDrag(data);
}

void EventSystem::ProcessPress(PointerEventData& data) {
    GameObject* target = data.pointerCurrentRaycast.gameObject.Get();
    // The press state is reset before any handler runs, so a handler of this press can still
    // change it, for example by turning useDragThreshold off.
    data.eligibleForClick = true;
    data.delta = Vector2::zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Comes before the down event, so a down handler that selects its own object isn't undone.
    DeselectIfSelectionChanged(target);
    ProcessMove(data, target);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        target, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // Lets an object that handles only clicks be clicked, since the release compares pointerPress
    // with the click handler it finds.
    if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
    float now = Time::unscaledTime();
    // Measured from the previous press, not the first of the row: presses on one object at 1.0,
    // 1.2 and 1.6 s count 1, 2 and 1.
    bool repeat = pressed != nullptr && pressed == data.lastPress.Get() && now - data.clickTime < MULTI_CLICK_TIME;
    data.clickCount = repeat ? data.clickCount + 1 : 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = target;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(target);
    if (data.pointerDrag.Get() != nullptr) {
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            data.pointerDrag.Get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
}

// Sends up, then click or drop, then end-drag, then the exits. The press and drag fields are
// cleared only after the handlers that may read them.
void EventSystem::ProcessRelease(PointerEventData& data) {
    GameObject* target = data.pointerCurrentRaycast.gameObject.Get();
    GameObject* pressed = data.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The up handler may have destroyed the pressed object: read it again.
    pressed = data.pointerPress.Get();
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
    bool wasDragging = data.dragging && data.pointerDrag.Get() != nullptr;
    // Releasing over a child still clicks when the pressed object is the child's nearest click
    // handler. A click excludes a drop, even after a drag, if the pressed object was itself the
    // drag target.
    if (pressed != nullptr && pressed == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    } else if (wasDragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(target, [&](IDropHandler& h) { h.OnDrop(data); });
    }
    // Null when a drag took the press, so the next press starts counting at 1 again.
    data.lastPress = data.pointerPress;
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // Read again because a click or drop handler may have destroyed the dragged object.
    if (wasDragging && data.pointerDrag.Get() != nullptr) {
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.dragging = false;
    data.pointerDrag = nullptr;
    // A lifted finger hovers over nothing, so the null target exits every object still hovered.
    HandleEnterExit(data, nullptr);
}

void EventSystem::ProcessMove(PointerEventData& data, GameObject* target) {
    // An unchanged target needs no events, which spares the walk up the hierarchy on most frames
    // of a resting finger.
    if (data.pointerEnter.Get() == target && !data.hovered.empty()) return;
    if (target == nullptr && data.hovered.empty()) return;
    HandleEnterExit(data, target);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (drag == nullptr || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        float threshold = dragThresholdInPixels();
        // Measured from the press point, so slow movement adds up over frames. Squares avoid the
        // root: with a threshold of 10, moving by (6, 8) gives 100 >= 100 and starts the drag.
        bool far = (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold;
        if (!data.useDragThreshold || far) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            // Set after the call, so OnBeginDrag still sees `dragging` as false. The first OnDrag
            // follows in the same frame.
            data.dragging = true;
        }
    }
    if (!data.dragging) return;
    // The drag takes the press: whatever was pressed hears its up and will not click.
    if (data.pointerPress.Get() != data.pointerDrag.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // Read again because the begin-drag or up handlers may have destroyed it; Execute ignores
    // null.
    drag = data.pointerDrag.Get();
    ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

// Handles only hit testing and the wheel; presses and drags come from the touches.
void EventSystem::ProcessMouse() {
    bool hasPointer = Input::mousePresent() || Input::touchCount() > 0;
    if (!hasPointer) return;
    _mouse.Reset();
    _mouse.pointerId = -1;
    _mouse.eventSystem = this;
    Vector2 position = Input::mousePosition();
    _mouse.delta = position - _mouse.position;
    _mouse.position = position;
    _mouse.scrollDelta = Input::mouseScrollDelta();
    _mouse.pointerCurrentRaycast = TopHit(*this, _mouse);
    _overThisFrame[-1] = _mouse.pointerCurrentRaycast.isValid();
    if (_mouse.scrollDelta.sqrMagnitude() > 0.0f) {
        // Goes up the hierarchy, so the wheel over a child reaches a scrolling parent.
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(_mouse.pointerCurrentRaycast.gameObject.Get(),
                                                        [&](IScrollHandler& h) { h.OnScroll(_mouse); });
    }
}

void EventSystem::ProcessSelected() {
    GameObject* selected = _selected.Get();
    if (selected == nullptr) return;
    BaseEventData data;
    data.eventSystem = this;
    data.selectedObject = selected;
    ExecuteEvents::Execute<IUpdateSelectedHandler>(selected, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    // A selected object that used its update (a text field taking the
    // keyboard) keeps this frame's keys to itself.
    if (data.used) return;
    if (Input::GetKeyDown(KeyCode::Return)) {
        // Reads _selected again instead of the local pointer, because an earlier handler may have
        // changed the selection or destroyed the object.
        ExecuteEvents::Execute<ISubmitHandler>(_selected.Get(), [&](ISubmitHandler& h) { h.OnSubmit(data); });
    }
    if (Input::GetKeyDown(KeyCode::Escape)) {
        ExecuteEvents::Execute<ICancelHandler>(_selected.Get(), [&](ICancelHandler& h) { h.OnCancel(data); });
    }
    struct Arrow {
        KeyCode key;
        MoveDirection direction;
        Vector2 vector;
    };
    static constexpr Arrow ARROWS[] = {{KeyCode::LeftArrow, MoveDirection::Left, {-1.0f, 0.0f}},
                                       {KeyCode::UpArrow, MoveDirection::Up, {0.0f, 1.0f}},
                                       {KeyCode::RightArrow, MoveDirection::Right, {1.0f, 0.0f}},
                                       {KeyCode::DownArrow, MoveDirection::Down, {0.0f, -1.0f}}};
    for (const Arrow& arrow : ARROWS) {
        if (!Input::GetKeyDown(arrow.key)) continue;
        // Each arrow gets fresh event data, so two arrows pressed in one frame send two separate
        // moves, in the order of the table.
        AxisEventData axis;
        axis.eventSystem = this;
        axis.selectedObject = _selected;
        axis.moveDir = arrow.direction;
        axis.moveVector = arrow.vector;
        ExecuteEvents::Execute<IMoveHandler>(_selected.Get(), [&](IMoveHandler& h) { h.OnMove(axis); });
    }
}
