#pragma once
#include <memory>
#include <string>

/// The desktop window the game is drawn in: SDL video, a resizable window
/// with an OpenGL 3.3 core context (depth 24, stencil 8) made current on the
/// creating thread, vsync when the driver grants it. The screen's resolution
/// follows the drawable's size from opening on (resizes reach it through the
/// input source's window events).
class SdlWindow {
public:
    struct Options {
        /// Portrait, as on a phone.
        int width = 540;
        int height = 960;
        std::string title = "Vantu";
        bool vsync = true;
    };

    /// Null, with the reason, when there is no display or SDL video, the
    /// window or its context will not come up (or SDL is not built in).
    static std::unique_ptr<SdlWindow> Open(const Options& options, std::string& reason);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// The size in pixels of the default framebuffer (may differ from the
    /// window's size on a high-density display).
    void drawableSize(int& width, int& height) const;
    /// True when the driver paces Swap to the display.
    bool vsync() const;
    /// Shows the frame drawn since the previous swap.
    void Swap();
    /// The video driver SDL chose ("x11", "wayland"...), for the log.
    std::string driver() const;

private:
    struct State;
    explicit SdlWindow(std::unique_ptr<State> state);
    std::unique_ptr<State> _state;
};
