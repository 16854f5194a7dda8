/*
 * Draws the world into an off-screen GL context when a screenshot is wanted and otherwise holds no
 * GL objects. Create settles which: the renderer it makes, or leaves null, is what Capture tests
 * later.
 */
#include "app/HeadlessDisplay.h"

#include <engine/gl/GlRenderer.h>
#include <engine/gl/OffscreenGlContext.h>
#include <engine/platform/Screen.h>

namespace Vantu::App {

std::unique_ptr<HeadlessDisplay> HeadlessDisplay::Create(bool canCapture, std::string& reason) {
    std::unique_ptr<HeadlessDisplay> display(new HeadlessDisplay());
    if (!canCapture) return display;
    // The context is made before the renderer, whose GL objects live in it; if either is missing,
    // the half-built display is destroyed on return.
    display->_context = OffscreenGlContext::Create(Screen::width(), Screen::height(), reason);
    if (!display->_context) return nullptr;
    display->_renderer = GlRenderer::Create(reason);
    if (!display->_renderer) return nullptr;
    return display;
}

HeadlessDisplay::~HeadlessDisplay() {
    // The renderer's GL objects go while its context is still there.
    _renderer.reset();
}

bool HeadlessDisplay::Capture(FramePixels& out, std::string& error) {
    if (!_renderer) {
        error = "nothing is drawn headless without a screenshot";
        return false;
    }
    const int width = Screen::width();
    const int height = Screen::height();
    // The screen can have changed size since Create, so the target follows it before drawing.
    if (_context->width() != width || _context->height() != height) _context->Resize(width, height);
    _context->MakeCurrent();
    _renderer->RenderFrame(width, height, _context->framebuffer());
    if (!_renderer->ReadPixels(out.rgba, out.width, out.height)) {
        error = "the frame's pixels could not be read";
        return false;
    }
    return true;
}

}  // namespace Vantu::App
