/*
 * Builds SDL events by hand and puts them in SDL's own queue, so input code reads them through its
 * usual path. Each push function starts from a zeroed event, fills in the fields for its kind and
 * hands it to one helper; SDL copies the event, so the local may go. An SdlDummyVideo has to be
 * alive first, since it brings up the queue. In a build without SDL2 the same functions exist but
 * do nothing, and the guard's error text says why.
 */
#include "tests/support/SdlTestEvents.h"

#ifdef VANTU_HAS_SDL2

#include <SDL.h>

#include <cmath>
#include <cstring>

namespace TestSupport {

namespace {
void Push(SDL_Event& event) { SDL_PushEvent(&event); }
}  // namespace

SdlDummyVideo::SdlDummyVideo() {
    // Set before SDL starts video, so no display is looked for.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        _error = SDL_GetError();
        return;
    }
    _started = true;
    SDL_StartTextInput();
    // Drops whatever start-up itself queued, so a test begins with an empty queue.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

SdlDummyVideo::~SdlDummyVideo() {
    // SDL counts the starts of a subsystem, so a quit without a matching start could end video for
    // another holder.
    if (_started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Rounds to the nearest row, then flips: with height 600, y 0 gives row 599 and y 599 gives row 0.
// Nothing is clamped, so y has to lie on the screen.
int SdlRow(float screenY, int height) { return height - 1 - static_cast<int>(std::lround(screenY)); }

void PushMouseButton(bool down, int x, int y, int button, bool fromTouch) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    // SDL puts this id on mouse events it makes from touches, which lets a reader tell them from a
    // real mouse.
    event.button.which = fromTouch ? SDL_TOUCH_MOUSEID : 0;
    event.button.button = static_cast<Uint8>(button);
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    Push(event);
}

void PushMouseMotion(int x, int y, bool fromTouch) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = fromTouch ? SDL_TOUCH_MOUSEID : 0;
    event.motion.x = x;
    event.motion.y = y;
    Push(event);
}

void PushFinger(FingerEvent kind, std::int64_t finger, float x, float y) {
    SDL_Event event{};
    event.type = kind == FingerEvent::Down ? SDL_FINGERDOWN : kind == FingerEvent::Motion ? SDL_FINGERMOTION : SDL_FINGERUP;
    // One fixed device for all fingers, so they differ by fingerId alone.
    event.tfinger.touchId = 7;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    event.tfinger.pressure = 1.0f;
    Push(event);
}

void PushKey(bool down, int sdlKey, bool repeat) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = sdlKey;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(sdlKey);
    Push(event);
}

void PushText(const std::string& text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // Copies at most one byte less than the buffer; the zeroed event supplies the terminator, and
    // longer text is cut.
    std::strncpy(event.text.text, text.c_str(), sizeof(event.text.text) - 1);
    Push(event);
}

void PushWheel(float x, float y, bool flipped) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.which = 0;
    // The whole-step fields drop the fraction, so a y of 0.5 is 0 here and survives in preciseY
    // alone.
    event.wheel.x = static_cast<Sint32>(x);
    event.wheel.y = static_cast<Sint32>(y);
    event.wheel.preciseX = x;
    event.wheel.preciseY = y;
    event.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    Push(event);
}

void PushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    Push(event);
}

void PushResize(int width, int height) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    event.window.windowID = 999;
    event.window.data1 = width;
    event.window.data2 = height;
    Push(event);
}

void PushFocusLost() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    event.window.windowID = 999;
    Push(event);
}

}  // namespace TestSupport

#else

namespace TestSupport {
SdlDummyVideo::SdlDummyVideo() : _error("built without SDL2") {}
SdlDummyVideo::~SdlDummyVideo() = default;
// Rounds a half up as the SDL build does: y 10.5 counts as 11.
int SdlRow(float screenY, int height) { return height - 1 - static_cast<int>(screenY + 0.5f); }
void PushMouseButton(bool, int, int, int, bool) {}
void PushMouseMotion(int, int, bool) {}
void PushFinger(FingerEvent, std::int64_t, float, float) {}
void PushKey(bool, int, bool) {}
void PushText(const std::string&) {}
void PushWheel(float, float, bool) {}
void PushQuit() {}
void PushResize(int, int) {}
void PushFocusLost() {}
}  // namespace TestSupport

#endif
