#pragma once
#include <engine/input/ITouchSource.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// The desktop's input, read from SDL's event queue at each sample (so events
/// pushed by a test are read the same way as the device's).
///
/// - The left mouse button is touch finger 0, held while the button is down;
///   the real mouse is reported too (position, three buttons, wheel).
/// - Touch-screen fingers are touches with small ids of their own (the lowest
///   free one at each press); while one is down the source reports no mouse,
///   so the mouse reads the first touch, and SDL's mouse events made up from
///   touches are ignored.
/// - Positions are pixels of the drawable, origin bottom-left (SDL's y grows
///   downwards, so it is flipped against the screen's height).
/// - A press and release, or a key down and up, between two samples is still
///   reported down for one sample, so no click is lost at a low frame rate;
///   a press that follows a release not yet reported waits (with every event
///   after it) until a sample has shown the release, so two quick taps stay
///   two taps instead of one moved touch.
/// - When the window loses the focus, every finger is reported once more as
///   canceled and every button and key is let go (their up events may never come).
/// - Keys map to KeyCode (keys the game does not know are dropped); typed
///   text goes to the input string, with "\b" for Backspace and "\n" for
///   Return.
/// - The window's close button (SDL_QUIT) asks the application to quit; a
///   resize sets the screen's resolution to the new drawable size.
class SdlInputSource final : public ITouchSource {
public:
    /// Starts SDL's event queue (kept until the source is gone); null, with
    /// the reason, when SDL is not built in or will not start.
    static std::unique_ptr<SdlInputSource> Create(std::string& reason);
    ~SdlInputSource() override;
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    /// Drains SDL's event queue, then reports the state.
    void Sample(InputSnapshot& out) override;

private:
    SdlInputSource() = default;

    /// Something held down: a finger or a button or key. One released before
    /// it was ever sampled stays down until it has been.
    struct Hold {
        bool down = false;
        bool sampled = false;
        bool lifted = false;
        /// Pressed (again) now: held until sampled, whatever comes next.
        void Press() { down = true; sampled = false; lifted = false; }
        /// Released now: at once if it has been seen down, else after the next sample.
        void Release() { lifted = true; if (sampled) down = false; }
        /// After a sample: one that was held is seen; a pending release takes effect.
        void Sampled() {
            sampled = down;
            if (lifted) down = lifted = false;
        }
    };
    struct Contact {
        int fingerId = 0;
        /// SDL's finger (touch screens; SDL never numbers one -1), or MOUSE_FINGER for the left button.
        std::int64_t deviceFinger = 0;
        Vector2 position;
        Hold hold;
        /// Taken away by the device (the window lost the focus): reported once more so.
        bool canceled = false;
    };
    struct Key {
        KeyCode code = KeyCode::None;
        Hold hold;
    };
    struct Event;
    static constexpr std::int64_t MOUSE_FINGER = -1;

    void Handle(const Event& event);
    /// The hold a press event would take up again; null for other events.
    const Hold* PressedHold(const Event& event);
    void LetGoOfEverything();
    void Press(std::int64_t deviceFinger, Vector2 position);
    void MoveTo(std::int64_t deviceFinger, Vector2 position);
    void Lift(std::int64_t deviceFinger);
    Contact* Find(std::int64_t deviceFinger);
    int FreeFingerId() const;
    Key* FindKey(KeyCode code);
    void SetKey(KeyCode code, bool down);
    bool AnyDeviceFingerDown() const;

    bool _ownsEvents = false;
    std::vector<Contact> _contacts;
    std::vector<Key> _keys;
    Vector2 _mouse;
    /// Left, right, middle.
    Hold _buttons[3];
    Vector2 _scroll;
    std::string _text;
    /// A press held back until a sample has shown the release before it.
    std::unique_ptr<Event> _pending;
    /// Samples still to report before the held-back press is handled.
    int _pendingWait = 0;
};
