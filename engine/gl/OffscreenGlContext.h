#pragma once
#include <memory>
#include <string>

/// An OpenGL 3.3 core context without a display (EGL on Mesa's surfaceless
/// platform) with a colour, depth and stencil framebuffer of a given size:
/// what tests and `--screenshot` without a window draw into. Current on the
/// creating thread from creation on.
class OffscreenGlContext {
public:
    /// Null, with the reason, when no such context can be made here.
    static std::unique_ptr<OffscreenGlContext> Create(int width, int height, std::string& reason);
    ~OffscreenGlContext();
    OffscreenGlContext(const OffscreenGlContext&) = delete;
    OffscreenGlContext& operator=(const OffscreenGlContext&) = delete;

    /// Makes the framebuffer this size (at least 1 × 1).
    void Resize(int width, int height);
    void MakeCurrent();
    /// The framebuffer object to draw into.
    unsigned framebuffer() const;
    int width() const;
    int height() const;

private:
    OffscreenGlContext();
    struct State;
    std::unique_ptr<State> _state;
};
