#pragma once
// SDL events made by a test and pushed into SDL's queue, where the window's
// input source reads them as the device's own. Coordinates are SDL's: window
// pixels from the top-left.

#include <cstdint>
#include <string>

namespace TestSupport {

/// SDL video on its dummy driver (no display needed) for the life of the
/// object, so the queue carries every kind of event, text input included.
class SdlDummyVideo {
public:
    SdlDummyVideo();
    ~SdlDummyVideo();
    SdlDummyVideo(const SdlDummyVideo&) = delete;
    SdlDummyVideo& operator=(const SdlDummyVideo&) = delete;
    /// Empty when SDL came up; else why not.
    const std::string& error() const { return _error; }

private:
    std::string _error;
    bool _started = false;
};

/// SDL's window row for a screen point's y (origin bottom-left) on a screen `height` pixels high.
int SdlRow(float screenY, int height);

/// `button` 1 left, 2 middle, 3 right (SDL's numbering); `fromTouch` marks
/// the event as one SDL made up from a touch.
void PushMouseButton(bool down, int x, int y, int button = 1, bool fromTouch = false);
void PushMouseMotion(int x, int y, bool fromTouch = false);
enum class FingerEvent { Down, Motion, Up };
/// `x`, `y` normalised (0..1 from the top-left), as a touch screen reports them.
void PushFinger(FingerEvent kind, std::int64_t finger, float x, float y);
void PushKey(bool down, int sdlKey, bool repeat = false);
void PushText(const std::string& text);
void PushWheel(float x, float y, bool flipped = false);
void PushQuit();
/// A window resized to `width` × `height` (a window id no window has).
void PushResize(int width, int height);
/// The window lost the keyboard and mouse focus.
void PushFocusLost();

}  // namespace TestSupport
