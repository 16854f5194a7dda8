#pragma once
#include <engine/core/Behaviour.h>
#include <engine/ui/events/EventData.h>

#include <map>
#include <vector>

/// Turns the frame's touches into UI events. One per world: the first event
/// system to become enabled is `current()`; another one logs a warning and
/// stays idle until the current one goes away.
///
/// It runs in the Input phase right after the input sample (World system of
/// order PROCESS_ORDER), so every pointer handler has run before the first
/// Update of the frame and IsPointerOverGameObject answers for this frame.
/// For each touch, in the input's order:
///  - raycast at its position (RaycastAll; the top hit is the current target);
///  - on Began: selection follows the pressed object, enter (the press
///    enters the objects under the finger, leaf first), down to the first
///    handler up the hierarchy, the press remembered (or the first click
///    handler when nothing took the down), and initialize-potential-drag to
///    the first drag handler up the hierarchy;
///  - while down: enter/exit as the finger moves over other objects; once it
///    has moved dragThreshold() reference pixels from where it went down,
///    begin-drag, then drag every frame it moves; a drag that is not the
///    pressed object takes the press away (pointer up, no click);
///  - on Ended/Canceled: up to the pressed object, click when the finger is
///    released over the pressed object (or over a child whose click handler
///    it is) and no drag took the press, drop when it was dragging,
///    end-drag, then exit from every hovered object.
/// The mouse pointer (-1) gets wheel scrolling; its hover is not tracked.
/// The selected object gets update-selected every frame, then, unless it
/// used that event, submit (Return), cancel (Escape) and move (arrow keys).
class EventSystem : public Behaviour {
public:
    static constexpr int PROCESS_ORDER = 0;
    /// In pixels at the reference screen height (1920), scaled to the screen.
    static constexpr float DEFAULT_DRAG_THRESHOLD = 10.0f;
    /// Presses on the same object closer than this (unscaled seconds) count up clickCount.
    static constexpr float MULTI_CLICK_TIME = 0.3f;

    static EventSystem* current();

    /// Whether the pointer was over a UI graphic in this frame's processing
    /// (a finger id, or -1 for the mouse, which on a touch device reads the
    /// first touch). A finger not on the screen this frame answers false.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    /// Every hit at `eventData.position` over all active raycasters: by the
    /// canvas's sorting order (highest first), canvases of equal order by
    /// creation (later on top), then by reverse draw order.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    /// The top hit at a screen point (invalid when nothing is hit).
    RaycastResult RaycastTop(Vector2 screenPoint) const;

    float dragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float referencePixels) { _dragThreshold = referencePixels; }
    /// The threshold in screen pixels.
    float dragThresholdInPixels() const;

    GameObject* currentSelectedGameObject() const { return _selected.Get(); }
    /// Deselects the old object, selects the new one (null for none). A call
    /// from inside a select or deselect handler is refused with an error.
    void SetSelectedGameObject(GameObject* selected);
    bool alreadySelecting() const { return _selecting; }

    /// One frame of event processing (the Input-phase system calls it).
    void Process();

    const char* TypeName() const override { return "EventSystem"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ProcessTouch(int fingerId, Vector2 position, bool pressed, bool released);
    void ProcessPress(PointerEventData& data);
    void ProcessRelease(PointerEventData& data);
    void ProcessMove(PointerEventData& data, GameObject* target);
    void ProcessDrag(PointerEventData& data);
    void ProcessMouse();
    void ProcessSelected();
    void DeselectIfSelectionChanged(GameObject* pressed);

    float _dragThreshold = DEFAULT_DRAG_THRESHOLD;
    int _systemId = -1;
    Ref<GameObject> _selected;
    bool _selecting = false;
    bool _processing = false;
    bool _dropPointers = false;
    std::map<int, PointerEventData> _pointers;
    struct LastClick {
        Ref<GameObject> lastPress;
        float clickTime = 0.0f;
        int clickCount = 0;
    };
    std::map<int, LastClick> _lastClicks;
    /// Per pointer id: whether it was over UI in this frame's processing.
    std::map<int, bool> _overThisFrame;
    PointerEventData _mouse;
};
