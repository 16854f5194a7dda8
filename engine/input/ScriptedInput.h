#pragma once
#include <engine/input/ITouchSource.h>

#include <string>
#include <vector>

/// A touch source driven by a test. Constructing it installs it as the
/// input source (and it installs itself again on any call after a world
/// reset); destroying it removes it.
///
/// The primitives change what the device reports from the next sample on:
/// Press / Move / Release / Cancel by finger id and screen point (pixels,
/// origin bottom-left). A press released before it was ever sampled is still
/// reported down for one sample, so Press then Release then one frame gives a
/// Began frame followed by an Ended frame.
///
/// The helpers step the world themselves:
///  - TapElement("Canvas/Panel/Button"): down at the centre of the element's
///    rectangle in one frame, up in the next. Before pressing it checks that
///    the top UI hit there is the element or one of its children; if not (the
///    element is missing, inactive, covered or does not take raycasts) it logs
///    an error naming what is on top and answers false without touching,
///    so a blocked tap fails the test.
///  - Drag(from, to, frames): down at `from` (one frame), then `frames` frames
///    moving in equal steps to `to`, then up (one frame).
/// Both use finger 0 unless told otherwise.
class ScriptedInput final : public ITouchSource {
public:
    ScriptedInput();
    ~ScriptedInput() override;
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    void Press(int fingerId, Vector2 point);
    void Move(int fingerId, Vector2 point);
    void Release(int fingerId);
    /// The device takes the contact away: the touch ends as Canceled.
    void Cancel(int fingerId);

    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    /// Down for one sample, then up.
    void PressKey(KeyCode key);
    /// Text for the next sample's input string ("\b" deletes, "\n" submits).
    void TypeText(const std::string& text);
    void SetMouse(Vector2 position);
    /// Wheel movement for the next sample (over the mouse position).
    void Scroll(Vector2 delta);
    void SetGyroRotationRate(const Vector3& rate);

    /// The centre of a UI element's world rectangle (screen pixels under a
    /// screen-space canvas); false when there is no such element.
    static bool ElementCentre(const std::string& path, Vector2& centre);
    bool TapElement(const std::string& path, int fingerId = 0);
    void Tap(Vector2 point, int fingerId = 0);
    void Drag(Vector2 from, Vector2 to, int frames, int fingerId = 0);

    void Sample(InputSnapshot& out) override;

private:
    struct Contact {
        int fingerId;
        Vector2 position;
        bool sampled = false;
        bool releasing = false;
        bool canceling = false;
    };
    Contact* Find(int fingerId);
    void EnsureInstalled();

    std::vector<Contact> _contacts;
    std::vector<KeyCode> _keys;
    std::vector<KeyCode> _keysToRelease;
    std::string _text;
    bool _mousePresent = false;
    Vector2 _mouse;
    Vector2 _scroll;
    Vector3 _gyro;
};
