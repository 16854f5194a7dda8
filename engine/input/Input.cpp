/*
 * Turns snapshots of what is down now into touches with phases and into down and up edges for
 * buttons and keys. Each sample moves the current state to the previous one, asks the source for a
 * new snapshot and derives the touch list from the old list; the queries then read that shared
 * state. An edge is thus the difference between two successive samples and lasts until the next
 * one. Installing a source also registers the system that does the sampling.
 */
#include <engine/input/Input.h>

#include <engine/core/Log.h>
#include <engine/core/StaticSlot.h>
#include <engine/input/ITouchSource.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>

#include <algorithm>
#include <array>

namespace {

struct InputState {
    ITouchSource* source = nullptr;
    // Negative until the sampling system is registered.
    int systemId = -1;
    std::vector<Touch> touches;
    InputSnapshot current;
    // Holds what MouseHeld answered, not the raw buttons, so edges also work when a finger stands
    // in for the mouse.
    std::array<bool, 3> previousMouse{};
    std::vector<KeyCode> previousKeys;
};

InputState& State() {
    // World::Reset drops the systems before running the resets, so the
    // sampling system is simply registered again on next use.
    static StaticSlot<InputState> slot("Input");
    return *slot;
}

// The result points into `contacts` and is null when the finger is not down.
const TouchContact* FindContact(const std::vector<TouchContact>& contacts, int fingerId) {
    for (const TouchContact& contact : contacts) {
        if (contact.fingerId == fingerId) return &contact;
    }
    return nullptr;
}

bool IsOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

/// The previous frame's touches carried forward, then the new fingers.
std::vector<Touch> NextTouches(const std::vector<Touch>& previous, const std::vector<TouchContact>& contacts,
                               float delta) {
    std::vector<Touch> next;
    for (const Touch& before : previous) {
        // It was already listed as over once. Dropping it also frees its finger id: a finger 0
        // that ended last frame and is down again starts a new touch below.
        if (IsOver(before.phase)) continue;
        Touch touch = before;
        const TouchContact* contact = FindContact(contacts, before.fingerId);
        touch.deltaTime = delta;
        if (contact == nullptr) {
            // No contact means no new position, so the copied last one stays and the movement is
            // zero.
            touch.deltaPosition = Vector2::zero();
            touch.phase = TouchPhase::Ended;
        } else {
            // A finger going from (10, 10) to (13, 14) gets delta (3, 4) and phase Moved.
            touch.deltaPosition = contact->position - before.position;
            touch.position = contact->position;
            // Cancellation wins over movement, though the last position and delta are still taken.
            if (contact->canceled) {
                touch.phase = TouchPhase::Canceled;
            } else {
                touch.phase = touch.deltaPosition == Vector2::zero() ? TouchPhase::Stationary : TouchPhase::Moved;
            }
        }
        next.push_back(touch);
    }
    for (const TouchContact& contact : contacts) {
        // The search includes touches added by this loop, so an id repeated in one sample yields
        // one touch. A contact already canceled when first seen is never listed.
        bool known = std::any_of(next.begin(), next.end(), [&](const Touch& t) { return t.fingerId == contact.fingerId; });
        if (known || contact.canceled) continue;
        Touch touch;
        touch.fingerId = contact.fingerId;
        touch.position = contact.position;
        touch.phase = TouchPhase::Began;
        next.push_back(touch);
    }
    return next;
}

bool Held(const std::vector<KeyCode>& keys, KeyCode key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool MouseHeld(const InputState& s, int button) {
    // The index is not checked here; the public queries run ValidButton first.
    if (s.current.mousePresent) return s.current.mouseButtons[button];
    // A touch device: the first finger is the left button.
    return button == 0 && std::any_of(s.touches.begin(), s.touches.end(), [](const Touch& t) { return !IsOver(t.phase); });
}

bool ValidButton(int button) {
    if (button >= 0 && button < 3) return true;
    Logger::Log(LogType::Error, "Input: mouse button " + std::to_string(button) + " does not exist");
    return false;
}

}  // namespace

void Input::SetSource(ITouchSource* source) {
    State().source = source;
    // Removing the source leaves the system registered: the next sample is empty, so touches still
    // down become Ended and held keys go up.
    if (source != nullptr) EnsureSampling();
}

ITouchSource* Input::source() { return State().source; }

void Input::EnsureSampling() {
    InputState& s = State();
    if (s.systemId >= 0) return;
    s.systemId = World::AddSystem(FramePhase::Input, SAMPLE_ORDER, [] { Input::Sample(); }, "Input.Sample");
}

void Input::Sample() {
    InputState& s = State();
    // Must come before the touches and the snapshot are replaced, because MouseHeld reads both.
    for (int b = 0; b < 3; ++b) s.previousMouse[b] = MouseHeld(s, b);
    s.previousKeys = s.current.keysHeld;
    InputSnapshot snapshot;
    if (s.source != nullptr) s.source->Sample(snapshot);
    // Uses the new contacts before the snapshot is moved from on the next line.
    s.touches = NextTouches(s.touches, snapshot.touches, Time::unscaledDeltaTime());
    s.current = std::move(snapshot);
}

int Input::touchCount() { return static_cast<int>(State().touches.size()); }

Touch Input::GetTouch(int index) {
    const std::vector<Touch>& list = State().touches;
    if (index < 0 || index >= static_cast<int>(list.size())) {
        Logger::Log(LogType::Error, "Input.GetTouch: index " + std::to_string(index) + " out of range (" +
                                        std::to_string(list.size()) + " touches)");
        return Touch{};
    }
    return list[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return State().touches; }

Vector2 Input::mousePosition() {
    const InputState& s = State();
    if (s.current.mousePresent) return s.current.mousePosition;
    // The front touch is the oldest still listed, including one that ended this frame, so the
    // release position can be read together with the button going up.
    return s.touches.empty() ? Vector2::zero() : s.touches.front().position;
}

bool Input::mousePresent() { return State().current.mousePresent; }

bool Input::GetMouseButton(int button) { return ValidButton(button) && MouseHeld(State(), button); }

bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && MouseHeld(State(), button) && !State().previousMouse[button];
}

// With two fingers on a touch device, lifting one gives no up edge; button 0 goes up when the last
// finger is over.
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && !MouseHeld(State(), button) && State().previousMouse[button];
}

Vector2 Input::mouseScrollDelta() { return State().current.mouseScrollDelta; }

bool Input::GetKey(KeyCode key) { return Held(State().current.keysHeld, key); }

// A key held over several samples is in both lists, so it counts as down only in the first.
bool Input::GetKeyDown(KeyCode key) { return Held(State().current.keysHeld, key) && !Held(State().previousKeys, key); }

bool Input::GetKeyUp(KeyCode key) { return !Held(State().current.keysHeld, key) && Held(State().previousKeys, key); }

// Refers to the stored snapshot, whose text the next sample replaces; copy it to keep it longer.
const std::string& Input::inputString() { return State().current.inputString; }

Vector3 Input::gyroRotationRate() { return State().current.gyroRotationRate; }
