/*
 * Turns the first touch into pressed, held and released callbacks. While enabled, each Update asks
 * DetectClick whether a touch is followed, stores its point, then lets RaiseEvents compare that
 * answer with _pressed to pick the callbacks.
 */
#include "core/services/input/InputService.h"

#include <engine/core/StaticSlot.h>
#include <engine/input/Input.h>
#include <engine/ui/events/EventSystem.h>

namespace Vantu {
namespace {

StaticSlot<InputService*> g_instance("InputService", nullptr);

bool IsOverUI(int fingerId) {
    const EventSystem* eventSystem = EventSystem::current();
    return eventSystem != nullptr && eventSystem->IsPointerOverGameObject(fingerId);
}

}  // namespace

IInputService* InputService::Instance() { return *g_instance; }

void InputService::Awake() {
    g_instance = this;
}

void InputService::Start() { _enabled = true; }

void InputService::Update() {
    if (!_enabled) {
        // Dropped without a release: whoever switched input off does not
        // want the gesture finished either.
        _pressed = false;
        return;
    }
    bool click = DetectClick();
    _point = Vector3::zero();
    if (click) {
        Vector2 position = Input::GetTouch(0).position;
        _point.x = position.x;
        _point.y = position.y;
    } else {
        _allowTouch = false;
    }
    RaiseEvents(click);
}

bool InputService::DetectClick() {
    // Once a touch is followed only the finger count matters: if the first finger lifts while
    // another stays down, the hold goes on.
    if (_allowTouch) return Input::touchCount() > 0;
    if (Input::touchCount() == 0) return false;
    Touch first = Input::GetTouch(0);
    if (first.phase != TouchPhase::Began) return false;
    _allowTouch = !IsOverUI(first.fingerId);
    return _allowTouch;
}

void InputService::RaiseEvents(bool click) {
    Vector2 point = Point();
    if (click && !_pressed) {
        // The first frame raises pressed and then hold; _pressed changes only afterwards, so
        // IsPressed() still reads false inside these handlers.
        _onPressed.Invoke(point);
        _onHold.Invoke(point);
        _pressed = true;
    } else if (click) {
        _onHold.Invoke(point);
    } else if (_pressed) {
        _onReleased.Invoke(point);
        _pressed = false;
    }
}

}  // namespace Vantu
