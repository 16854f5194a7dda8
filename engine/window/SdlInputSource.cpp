/*
 * Turns SDL's queued events into one InputSnapshot per sample. Sample passes each event to Handle,
 * which updates the holds, the mouse position, the scroll and the text, then reports them and
 * clears what belongs to that sample only. Before an event is handled, PressedHold tells whether
 * it would press something whose release is still unreported; such an event is parked in _pending
 * and the later ones stay in SDL's queue. Without SDL, Create returns null and the rest is empty.
 */
#include <engine/window/SdlInputSource.h>

#include <engine/window/SdlKeys.h>

#ifdef VANTU_HAS_SDL2

#include <engine/platform/Application.h>
#include <engine/platform/Screen.h>

#include <SDL.h>

#include <algorithm>

// Wraps SDL_Event so that the header can name the type without including SDL.
struct SdlInputSource::Event {
    SDL_Event sdl;
};

namespace {

/// SDL's window coordinates (top-left origin, window units) to the drawable's
/// pixels with the origin bottom-left. A pixel row is flipped as a whole, so
/// the top row is height - 1.
Vector2 ToScreen(Uint32 windowId, float x, float y) {
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    // On high-density displays the drawable has more pixels than the window has units. With an
    // 800x600 window, a 1600x1200 drawable and a screen height of 1200, the point (10, 100)
    // becomes (20, 1199 - 200 = 999). Window id 0, an unknown window or a zero size keeps the
    // scale at 1, which also avoids dividing by zero.
    if (SDL_Window* window = windowId != 0 ? SDL_GetWindowFromID(windowId) : nullptr) {
        int windowWidth = 0, windowHeight = 0, drawableWidth = 0, drawableHeight = 0;
        SDL_GetWindowSize(window, &windowWidth, &windowHeight);
        SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
        if (windowWidth > 0 && windowHeight > 0 && drawableWidth > 0 && drawableHeight > 0) {
            scaleX = static_cast<float>(drawableWidth) / static_cast<float>(windowWidth);
            scaleY = static_cast<float>(drawableHeight) / static_cast<float>(windowHeight);
        }
    }
    return Vector2(x * scaleX, static_cast<float>(Screen::height() - 1) - y * scaleY);
}

/// A touch screen's normalised point (0..1 from the top-left) in screen pixels.
Vector2 FingerToScreen(float x, float y) {
    // On a 1920x1080 screen the point (0.25, 0.25) becomes (480, 810).
    return Vector2(x * static_cast<float>(Screen::width()), (1.0f - y) * static_cast<float>(Screen::height()));
}

// Gives the index into _buttons, whose order is left, right, middle, unlike SDL's own numbering.
// Other buttons give -1, and callers must drop them before indexing.
int ButtonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

void FollowDrawableSize(Uint32 windowId, int width, int height) {
    // The event's size is in window units, so the drawable's pixel size replaces it; it serves
    // only when the window is not found.
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GL_GetDrawableSize(window, &width, &height);
    if (width > 0 && height > 0) Screen::SetResolution(width, height);
}

}  // namespace

std::unique_ptr<SdlInputSource> SdlInputSource::Create(std::string& reason) {
    std::unique_ptr<SdlInputSource> source(new SdlInputSource());
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
            reason = std::string("SDL events do not start: ") + SDL_GetError();
            return nullptr;
        }
        // Set only when the subsystem was started here, so the destructor does not stop events
        // that were already running for others.
        source->_ownsEvents = true;
    }
    return source;
}

SdlInputSource::~SdlInputSource() {
    if (_ownsEvents) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

SdlInputSource::Contact* SdlInputSource::Find(std::int64_t deviceFinger) {
    for (Contact& contact : _contacts) {
        if (contact.deviceFinger == deviceFinger) return &contact;
    }
    return nullptr;
}

int SdlInputSource::FreeFingerId() const {
    // With ids 0 and 2 in use the result is 1. A contact keeps its id until its release has been
    // sampled, so a new finger cannot take it over too early.
    for (int id = 0;; ++id) {
        bool used = std::any_of(_contacts.begin(), _contacts.end(), [id](const Contact& c) { return c.fingerId == id; });
        if (!used) return id;
    }
}

bool SdlInputSource::AnyDeviceFingerDown() const {
    return std::any_of(_contacts.begin(), _contacts.end(),
                       [](const Contact& c) { return c.deviceFinger != MOUSE_FINGER && c.hold.down; });
}

void SdlInputSource::Press(std::int64_t deviceFinger, Vector2 position) {
    Contact* contact = Find(deviceFinger);
    if (contact == nullptr) {
        // The lowest free id, as a phone numbers its fingers: the mouse's button is finger 0 when alone.
        _contacts.push_back(Contact{FreeFingerId(), deviceFinger, position, {}});
        contact = &_contacts.back();
    }
    contact->position = position;
    contact->hold.Press();
}

// A contact let go of stays where it was let go until its release is reported.
void SdlInputSource::MoveTo(std::int64_t deviceFinger, Vector2 position) {
    Contact* contact = Find(deviceFinger);
    // Since a lifted contact no longer moves, an up event must call MoveTo before Lift, or the
    // final position would be lost.
    if (contact != nullptr && contact->hold.down && !contact->hold.lifted) contact->position = position;
}

void SdlInputSource::Lift(std::int64_t deviceFinger) {
    if (Contact* contact = Find(deviceFinger)) contact->hold.Release();
}

SdlInputSource::Key* SdlInputSource::FindKey(KeyCode code) {
    auto key = std::find_if(_keys.begin(), _keys.end(), [code](const Key& k) { return k.code == code; });
    return key != _keys.end() ? &*key : nullptr;
}

void SdlInputSource::SetKey(KeyCode code, bool down) {
    Key* key = FindKey(code);
    if (key == nullptr) {
        // A release without a recorded press is ignored, such as one arriving after the focus was
        // lost.
        if (!down) return;
        key = &_keys.emplace_back(Key{code, {}});
    }
    if (down) {
        key->hold.Press();
    } else {
        key->hold.Release();
    }
}

const SdlInputSource::Hold* SdlInputSource::PressedHold(const Event& wrapped) {
    const SDL_Event& event = wrapped.sdl;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return nullptr;
            const int index = ButtonIndex(event.button.button);
            if (index < 0) return nullptr;
            if (index == 0) {
                // The contact is asked before the button because it can stay down longer: after a
                // lost focus it is still reported once as canceled, while a button already sampled
                // is up at once.
                if (const Contact* contact = Find(MOUSE_FINGER)) return &contact->hold;
            }
            return &_buttons[index];
        }
        case SDL_FINGERDOWN: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return nullptr;
            const Contact* contact = Find(event.tfinger.fingerId);
            return contact != nullptr ? &contact->hold : nullptr;
        }
        case SDL_KEYDOWN: {
            // A repeat presses nothing anew, so it never has to wait.
            if (event.key.repeat != 0) return nullptr;
            const Key* key = FindKey(KeyCodeFromSdl(event.key.keysym.sym));
            return key != nullptr ? &key->hold : nullptr;
        }
        default:
            return nullptr;
    }
}

void SdlInputSource::LetGoOfEverything() {
    for (Contact& contact : _contacts) {
        // A finger already released keeps its normal ending and is not turned into a canceled one.
        if (!contact.hold.down || contact.hold.lifted) continue;
        contact.canceled = true;
        // Reported once more (as canceled), then gone.
        contact.hold.lifted = true;
    }
    for (Hold& button : _buttons) {
        // Releasing an idle button would mark it lifted and make its next press wait for no
        // reason.
        if (button.down) button.Release();
    }
    for (Key& key : _keys) {
        if (key.hold.down) key.hold.Release();
    }
}

void SdlInputSource::Handle(const Event& wrapped) {
    const SDL_Event& event = wrapped.sdl;
    switch (event.type) {
        case SDL_QUIT:
            if (!Application::quitRequested()) Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                FollowDrawableSize(event.window.windowID, event.window.data1, event.window.data2);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                LetGoOfEverything();
            }
            break;
        case SDL_MOUSEMOTION:
            // Mouse events SDL makes up from touches would count every finger twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            _mouse = ToScreen(event.motion.windowID, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            MoveTo(MOUSE_FINGER, _mouse);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const int index = ButtonIndex(event.button.button);
            if (index < 0) break;
            _mouse = ToScreen(event.button.windowID, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            if (down) {
                _buttons[index].Press();
            } else {
                _buttons[index].Release();
            }
            if (index == 0) {
                if (down) {
                    Press(MOUSE_FINGER, _mouse);
                } else {
                    // Move first: after Lift the contact would ignore the position.
                    MoveTo(MOUSE_FINGER, _mouse);
                    Lift(MOUSE_FINGER);
                }
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            // Adds up until the next sample: three notches of 1 are reported as 3.
            _scroll = _scroll + Vector2(event.wheel.preciseX * flip, event.wheel.preciseY * flip);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Touches SDL makes up from the mouse are the mouse's already.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            const std::int64_t finger = event.tfinger.fingerId;
            const Vector2 at = FingerToScreen(event.tfinger.x, event.tfinger.y);
            if (event.type == SDL_FINGERDOWN) {
                Press(finger, at);
            } else {
                MoveTo(finger, at);
                if (event.type == SDL_FINGERUP) Lift(finger);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = event.type == SDL_KEYDOWN;
            if (down) {
                // Held keys repeat: the text field deletes or submits again, the key stays held.
                if (event.key.keysym.sym == SDLK_BACKSPACE) _text += "\b";
                if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) _text += "\n";
                // Passing a repeat on to SetKey would reset sampled through Press, and a release
                // following it would show up one sample late.
                if (event.key.repeat != 0) break;
            }
            const KeyCode code = KeyCodeFromSdl(event.key.keysym.sym);
            if (code != KeyCode::None) SetKey(code, down);
            break;
        }
        case SDL_TEXTINPUT:
            _text += event.text.text;
            break;
        default:
            break;
    }
}

void SdlInputSource::Sample(InputSnapshot& out) {
    // A held-back press, and the events after it, go on once its release has been reported.
    bool drain = true;
    // For two quick taps (down, up, down, up) before one sample, the first sample reports down and
    // parks the second down with a wait of 1. The second sample only counts the wait to 0 and
    // reports up. The third handles the parked press and the up after it, and reports down again;
    // the fourth reports up.
    if (_pending != nullptr) {
        if (_pendingWait > 0) {
            --_pendingWait;
            drain = false;
        } else {
            // Moved out so that _pending is empty afterwards and the press is not handled again in
            // the next sample.
            const std::unique_ptr<Event> pending = std::move(_pending);
            Handle(*pending);
        }
    }
    Event event;
    while (drain && SDL_PollEvent(&event.sdl) != 0) {
        // Must come before Handle: Press() clears lifted, and the unreported release would vanish.
        if (const Hold* hold = PressedHold(event); hold != nullptr && hold->lifted) {
            // Still down in this sample (released unseen): one sample down, one up, then the press.
            _pendingWait = hold->down ? 1 : 0;
            _pending = std::make_unique<Event>(event);
            break;
        }
        Handle(event);
    }

    // Read before the loop below, where Sampled() takes down the fingers that were tapped and
    // released since the last sample.
    out.mousePresent = !AnyDeviceFingerDown();
    for (Contact& contact : _contacts) {
        // Report first, then Sampled(), then erase: a tap between two samples is still down here,
        // and is gone from the list afterwards, which frees its id.
        if (contact.hold.down) out.touches.push_back(TouchContact{contact.fingerId, contact.position, contact.canceled});
        contact.hold.Sampled();
    }
    std::erase_if(_contacts, [](const Contact& c) { return !c.hold.down; });

    out.mousePosition = _mouse;
    for (int b = 0; b < 3; ++b) {
        out.mouseButtons[b] = _buttons[b].down;
        _buttons[b].Sampled();
    }
    out.mouseScrollDelta = _scroll;
    // Scroll is a change per sample, unlike the mouse position, which persists.
    _scroll = Vector2::zero();
    for (Key& key : _keys) {
        if (key.hold.down) out.keysHeld.push_back(key.code);
        key.hold.Sampled();
    }
    std::erase_if(_keys, [](const Key& k) { return !k.hold.down; });
    out.inputString = std::move(_text);
    // A moved-from string has an unspecified value, so it is emptied explicitly.
    _text.clear();
}

#else

// Still defined without SDL, because destroying the unique_ptr in _pending needs a complete type.
struct SdlInputSource::Event {};

std::unique_ptr<SdlInputSource> SdlInputSource::Create(std::string& reason) {
    reason = "built without SDL2: no window input";
    return nullptr;
}

SdlInputSource::~SdlInputSource() = default;
void SdlInputSource::Sample(InputSnapshot&) {}

#endif
