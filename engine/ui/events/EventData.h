#pragma once
#include <engine/core/GameObject.h>
#include <engine/core/Ref.h>
#include <engine/math/Vector2.h>
#include <engine/math/Vector3.h>

#include <vector>

class EventSystem;
class GraphicRaycaster;

/// What every UI event carries: the event system that sent it and whether a
/// handler has already used it.
class BaseEventData {
public:
    BaseEventData() = default;
    virtual ~BaseEventData() = default;

    bool used = false;
    void Use() { used = true; }
    void Reset() { used = false; }

    Ref<EventSystem> eventSystem;
    /// The object the event system has selected when the event was sent.
    Ref<GameObject> selectedObject;
};

/// One hit of a raycast into the UI. `module` is the raycaster that found it.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<GraphicRaycaster> module;
    float distance = 0.0f;
    /// The graphic's draw order within its canvas (later on top).
    int depth = 0;
    /// The sorting order of the canvas that decides the hit's place.
    int sortingOrder = 0;
    /// The place in the raycaster's own list of hits.
    int index = 0;
    Vector2 screenPosition;
    Vector3 worldPosition;

    bool isValid() const { return gameObject.Get() != nullptr; }
    void Clear() { *this = RaycastResult{}; }
};

/// A pointer (a finger, or the mouse as pointer -1) as the event system
/// follows it from frame to frame. Handlers receive it by reference; the
/// object fields are weak and read null once their object is gone.
class PointerEventData : public BaseEventData {
public:
    int pointerId = 0;
    /// Screen pixels, origin bottom-left.
    Vector2 position;
    /// Movement since the previous frame.
    Vector2 delta;
    /// Where the pointer went down.
    Vector2 pressPosition;
    /// Wheel movement of this frame (the mouse pointer only).
    Vector2 scrollDelta;

    /// The object whose enter handler got this pointer last (the hover target).
    Ref<GameObject> pointerEnter;
    /// The objects under the pointer that received enter and await exit, leaf first.
    std::vector<Ref<GameObject>> hovered;
    /// The object that handled the down (or would take the click).
    Ref<GameObject> pointerPress;
    /// The object that was hit when the pointer went down, whether it handles anything or not.
    Ref<GameObject> rawPointerPress;
    /// The object that gets the drag events of this press.
    Ref<GameObject> pointerDrag;
    /// The object that handled the previous press (for counting repeated clicks).
    Ref<GameObject> lastPress;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    /// A release over the pressed object will click; cleared once a drag starts.
    bool eligibleForClick = false;
    bool dragging = false;
    /// The drag starts only beyond the event system's threshold (a handler
    /// of InitializePotentialDrag may turn this off).
    bool useDragThreshold = true;
    /// Clicks in a row on the same object, each within 0.3 s of the previous.
    int clickCount = 0;
    /// Unscaled time of the last press.
    float clickTime = 0.0f;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

/// A move command (arrow keys) for the selected object.
enum class MoveDirection { Left, Up, Right, Down, None };

class AxisEventData : public BaseEventData {
public:
    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};
