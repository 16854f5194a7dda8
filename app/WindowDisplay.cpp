/*
 * Shows the world in an SDL window, feeds the window's input to the engine and reads frames back
 * for screenshots. Open makes the window, the input source and the renderer in that order, and
 * installs the engine's input and frame sources only after these steps, so a failed Open leaves
 * both as they were. Without a renderer, Present only swaps and Capture fails with a reason.
 */
#include "app/WindowDisplay.h"

#include <engine/core/Log.h>
#include <engine/gl/GlRenderer.h>
#include <engine/input/Input.h>
#include <engine/loop/FrameSource.h>
#include <engine/loop/World.h>
#include <engine/window/SdlInputSource.h>
#include <engine/window/SdlWindow.h>

namespace Vantu::App {

std::unique_ptr<WindowDisplay> WindowDisplay::Open(bool needPixels, std::string& reason) {
    std::unique_ptr<WindowDisplay> display(new WindowDisplay());
    display->_window = SdlWindow::Open(SdlWindow::Options{}, reason);
    if (!display->_window) return nullptr;
    display->_input = SdlInputSource::Create(reason);
    if (!display->_input) return nullptr;
    // Kept apart from reason, because a missing renderer fails Open only when pixels are needed.
    std::string why;
    display->_renderer = GlRenderer::Create(why);
    if (!display->_renderer) {
        if (needPixels) {
            reason = "nothing can be drawn for the screenshot: " + why;
            return nullptr;
        }
        Logger::Log(LogType::Warning, "The window shows nothing: " + why);
    }
    // The engine gets a plain pointer while the display keeps ownership, so the destructor has to
    // withdraw it.
    Input::SetSource(display->_input.get());
    World::SetFrameSource(std::make_unique<RealTimeFrameSource>());
    int width = 0, height = 0;
    display->_window->drawableSize(width, height);
    Logger::Log(LogType::Log, "Window " + std::to_string(width) + " x " + std::to_string(height) + " (" +
                                  display->_window->driver() + (display->_window->vsync() ? ", vsync)" : ", no vsync)"));
    return display;
}

WindowDisplay::~WindowDisplay() {
    // A source that someone else has set since then stays in place.
    if (_input && Input::source() == _input.get()) Input::SetSource(nullptr);
    // The renderer's GL objects go while the window's context is still there.
    _renderer.reset();
}

void WindowDisplay::Present() {
    if (_renderer) {
        int width = 0, height = 0;
        // Asked for on each frame, so a resized window is drawn at its new size.
        _window->drawableSize(width, height);
        _renderer->RenderFrame(width, height, 0);
    }
    _window->Swap();
}

// With vsync on, the swap in Present sets the pace.
bool WindowDisplay::pacesItself() const { return _window->vsync(); }

bool WindowDisplay::Capture(FramePixels& out, std::string& error) {
    if (!_renderer) {
        error = "nothing is drawn in this window";
        return false;
    }
    int width = 0, height = 0;
    _window->drawableSize(width, height);
    // Into the back buffer and read before any swap, which would leave its content undefined.
    _renderer->RenderFrame(width, height, 0);
    if (!_renderer->ReadPixels(out.rgba, out.width, out.height)) {
        error = "the frame's pixels could not be read";
        return false;
    }
    return true;
}

}  // namespace Vantu::App
