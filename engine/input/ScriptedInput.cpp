/*
 * Feeds scripted touches, keys, text, mouse and gyro values to the engine in place of a device.
 * The setters only change stored state; it reaches the input system when Sample copies it into a
 * snapshot, dropping finished contacts and using up one-sample values such as scroll and typed
 * text. Tap and Drag put World::Step between the setters so that each change gets a frame of its
 * own, and TapElement checks what the UI hit test finds before it hands over to Tap.
 */
#include <engine/input/ScriptedInput.h>

#include <engine/core/GameObject.h>
#include <engine/core/Log.h>
#include <engine/input/Input.h>
#include <engine/loop/World.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/events/EventSystem.h>

#include <algorithm>

ScriptedInput::ScriptedInput() { Input::SetSource(this); }

ScriptedInput::~ScriptedInput() {
    // Another source may have been installed since; that one must stay in place.
    if (Input::source() == this) Input::SetSource(nullptr);
}

void ScriptedInput::EnsureInstalled() {
    if (Input::source() != this) Input::SetSource(this);
}

// Contacts already marked as ending do not count, so a Move or a second Release after Release is
// logged as an error. The pointer leads into _contacts and is void once Press grows the vector or
// Sample replaces it.
ScriptedInput::Contact* ScriptedInput::Find(int fingerId) {
    for (Contact& c : _contacts) {
        if (c.fingerId == fingerId && !c.releasing && !c.canceling) return &c;
    }
    return nullptr;
}

void ScriptedInput::Press(int fingerId, Vector2 point) {
    EnsureInstalled();
    if (Find(fingerId) != nullptr) {
        Logger::Log(LogType::Error, "ScriptedInput: finger " + std::to_string(fingerId) + " is already down");
        return;
    }
    _contacts.push_back(Contact{fingerId, point});
}

void ScriptedInput::Move(int fingerId, Vector2 point) {
    EnsureInstalled();
    Contact* contact = Find(fingerId);
    if (contact == nullptr) {
        Logger::Log(LogType::Error, "ScriptedInput: finger " + std::to_string(fingerId) + " is not down");
        return;
    }
    contact->position = point;
}

void ScriptedInput::Release(int fingerId) {
    EnsureInstalled();
    Contact* contact = Find(fingerId);
    if (contact == nullptr) {
        Logger::Log(LogType::Error, "ScriptedInput: finger " + std::to_string(fingerId) + " is not down");
        return;
    }
    contact->releasing = true;
}

void ScriptedInput::Cancel(int fingerId) {
    EnsureInstalled();
    Contact* contact = Find(fingerId);
    // An unknown finger is ignored here, without the error that Move and Release log.
    if (contact == nullptr) return;
    contact->canceling = true;
}

void ScriptedInput::KeyDown(KeyCode key) {
    EnsureInstalled();
    if (std::find(_keys.begin(), _keys.end(), key) == _keys.end()) _keys.push_back(key);
}

void ScriptedInput::KeyUp(KeyCode key) {
    EnsureInstalled();
    std::erase(_keys, key);
}

// A KeyUp straight after KeyDown would erase the key before a sample saw it. The release is queued
// instead, and Sample applies it after copying the held keys.
void ScriptedInput::PressKey(KeyCode key) {
    KeyDown(key);
    _keysToRelease.push_back(key);
}

void ScriptedInput::TypeText(const std::string& text) {
    EnsureInstalled();
    _text += text;
}

void ScriptedInput::SetMouse(Vector2 position) {
    EnsureInstalled();
    _mousePresent = true;
    _mouse = position;
}

// Adds up until the next sample: two calls with (0, 1) report (0, 2).
void ScriptedInput::Scroll(Vector2 delta) {
    EnsureInstalled();
    _scroll = _scroll + delta;
}

void ScriptedInput::SetGyroRotationRate(const Vector3& rate) {
    EnsureInstalled();
    _gyro = rate;
}

void ScriptedInput::Sample(InputSnapshot& out) {
    std::vector<Contact> kept;
    for (Contact c : _contacts) {
        // A press is seen once before its release or cancel counts.
        if (!c.sampled) {
            // The flag is set on a copy and lasts only because that copy goes into `kept`.
            c.sampled = true;
            out.touches.push_back(TouchContact{c.fingerId, c.position, false});
            kept.push_back(c);
        } else if (c.canceling) {
            out.touches.push_back(TouchContact{c.fingerId, c.position, true});
        } else if (!c.releasing) {
            // A released contact matches no branch: the finger going up is told by its absence
            // from the touches, while a cancel is reported once more with its flag set.
            out.touches.push_back(TouchContact{c.fingerId, c.position, false});
            kept.push_back(c);
        }
    }
    _contacts = std::move(kept);
    out.mousePresent = _mousePresent;
    out.mousePosition = _mouse;
    out.mouseScrollDelta = _scroll;
    _scroll = Vector2::zero();
    out.keysHeld = _keys;
    for (KeyCode key : _keysToRelease) std::erase(_keys, key);
    _keysToRelease.clear();
    out.inputString = std::move(_text);
    // A moved-from string has an unspecified value, so it is emptied explicitly before the next
    // TypeText appends to it.
    _text.clear();
    out.gyroRotationRate = _gyro;
}

namespace {
RectTransform* ElementRect(const std::string& path) {
    GameObject* element = GameObject::Find(path);
    return element != nullptr ? dynamic_cast<RectTransform*>(element->transform()) : nullptr;
}
}  // namespace

bool ScriptedInput::ElementCentre(const std::string& path, Vector2& centre) {
    RectTransform* rect = ElementRect(path);
    if (rect == nullptr) return false;
    centre = rect->worldRect().center();
    return true;
}

bool ScriptedInput::TapElement(const std::string& path, int fingerId) {
    EnsureInstalled();
    RectTransform* rect = ElementRect(path);
    if (rect == nullptr) {
        Logger::Log(LogType::Error, "TapElement: no active UI element \"" + path + "\"");
        return false;
    }
    EventSystem* events = EventSystem::current();
    if (events == nullptr) {
        Logger::Log(LogType::Error, "TapElement: there is no event system to deliver the tap to \"" + path + "\"");
        return false;
    }
    const Vector2 centre = rect->worldRect().center();
    RaycastResult top = events->RaycastTop(centre);
    GameObject* hit = top.gameObject.Get();
    // A hit on a descendant counts too, such as a label lying over its button.
    if (hit == nullptr || !hit->transform()->IsChildOf(rect)) {
        std::string onTop = hit != nullptr ? "\"" + hit->name() + "\" is on top" : "nothing takes raycasts there";
        Logger::Log(LogType::Error, "TapElement: \"" + path + "\" cannot be tapped: " + onTop);
        return false;
    }
    Tap(centre, fingerId);
    return true;
}

void ScriptedInput::Tap(Vector2 point, int fingerId) {
    Press(fingerId, point);
    World::Step();
    Release(fingerId);
    World::Step();
}

void ScriptedInput::Drag(Vector2 from, Vector2 to, int frames, int fingerId) {
    Press(fingerId, from);
    World::Step();
    // Zero or negative `frames` still makes one move, straight to `to`, and avoids a division by
    // zero.
    int steps = std::max(frames, 1);
    for (int i = 1; i <= steps; ++i) {
        // With `frames` 4 and x going from 0 to 100, the moves report 25, 50, 75 and 100.
        Move(fingerId, Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        World::Step();
    }
    Release(fingerId);
    World::Step();
}
