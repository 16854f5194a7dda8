#pragma once
#include "app/FrameDisplay.h"

#include <memory>
#include <string>

class GlRenderer;
class SdlInputSource;
class SdlWindow;

namespace Vantu::App {

/// The desktop window: the world drawn into it each frame, the mouse, touch
/// and keys read from it as the input source, the real clock as the frame
/// source. Installs both from opening until it is gone.
class WindowDisplay final : public IFrameDisplay {
public:
    /// Null, with the reason, when the window or its input do not come up, or
    /// (with `needPixels`) when nothing could be drawn for a screenshot. A
    /// window without a renderer otherwise runs with a warning.
    static std::unique_ptr<WindowDisplay> Open(bool needPixels, std::string& reason);
    ~WindowDisplay() override;

    void Present() override;
    bool pacesItself() const override;
    bool realTime() const override { return true; }
    bool Capture(FramePixels& out, std::string& error) override;

private:
    WindowDisplay() = default;
    std::unique_ptr<SdlWindow> _window;
    std::unique_ptr<SdlInputSource> _input;
    std::unique_ptr<GlRenderer> _renderer;
};

}  // namespace Vantu::App
