/*
 * Creates an OpenGL 3.3 core context through EGL with no window or surface, and gives it a
 * framebuffer object backed by renderbuffers to draw into. Creation goes through display, API,
 * config, context and make-current in that order, then sizes the framebuffer; a failing step
 * yields null and a reason. The EGL display is shared by the whole process, while each object owns
 * its context and GL objects. Built without GL, the class keeps its interface but creation always
 * fails.
 */
#include <engine/gl/OffscreenGlContext.h>

#include <algorithm>
#include <cstdio>

#if VANTU_HAS_GL
#include <epoxy/egl.h>
#include <epoxy/gl.h>

#ifndef EGL_PLATFORM_SURFACELESS_MESA
#define EGL_PLATFORM_SURFACELESS_MESA 0x31DD
#endif

namespace {

// Reading the EGL error also resets it, so call this once per failure, before any other EGL call;
// the result looks like "0x3009".
std::string EglError() {
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(eglGetError()));
    return text;
}

// The display is initialised once and kept for the process: terminating it
// would pull it from under any other context still alive.
EGLDisplay SurfacelessDisplay(std::string& reason) {
    // The first attempt's outcome is kept, failure included: later calls get the same display or
    // the same reason without trying again.
    static EGLDisplay display = EGL_NO_DISPLAY;
    static std::string failure;
    static bool tried = false;
    if (!tried) {
        tried = true;
        // Passing no display queries the client extensions, which can be read before any display
        // exists.
        if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
            failure = "EGL has no surfaceless platform (EGL_MESA_platform_surfaceless)";
        } else {
            display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            EGLint major = 0, minor = 0;
            if (display == EGL_NO_DISPLAY) {
                failure = "no EGL surfaceless display";
            } else if (eglInitialize(display, &major, &minor) != EGL_TRUE) {
                failure = "eglInitialize failed (error " + EglError() + ")";
                // The handle was valid although initialising it failed; it is cleared because
                // callers test only the display.
                display = EGL_NO_DISPLAY;
            }
        }
    }
    // Empty after success, so this also clears an old reason.
    reason = failure;
    return display;
}

}  // namespace

struct OffscreenGlContext::State {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    GLuint framebuffer = 0;
    GLuint colour = 0;
    GLuint depthStencil = 0;
    // Zero matches no size that Resize accepts, since it clamps to at least 1, so the first call
    // always allocates storage.
    int width = 0;
    int height = 0;
};

OffscreenGlContext::OffscreenGlContext() : _state(std::make_unique<State>()) {}

OffscreenGlContext::~OffscreenGlContext() {
    State& s = *_state;
    if (s.context == EGL_NO_CONTEXT) return;
    // GL deletes act on the current context, so this one must be current or the names would be
    // looked up in another.
    eglMakeCurrent(s.display, EGL_NO_SURFACE, EGL_NO_SURFACE, s.context);
    glDeleteFramebuffers(1, &s.framebuffer);
    glDeleteRenderbuffers(1, &s.colour);
    glDeleteRenderbuffers(1, &s.depthStencil);
    // EGL puts off destroying a context that is still current, so it is released first. The thread
    // is left with no current context; another one in use there needs MakeCurrent again.
    eglMakeCurrent(s.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(s.display, s.context);
}

std::unique_ptr<OffscreenGlContext> OffscreenGlContext::Create(int width, int height, std::string& reason) {
    EGLDisplay display = SurfacelessDisplay(reason);
    if (display == EGL_NO_DISPLAY) return nullptr;
    // EGL creates contexts for the API bound on the calling thread, and its default is OpenGL ES,
    // so this must precede eglCreateContext.
    if (eglBindAPI(EGL_OPENGL_API) != EGL_TRUE) {
        reason = "EGL cannot bind desktop OpenGL";
        return nullptr;
    }
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    // The call can succeed with no match, hence the separate test of `found`.
    if (eglChooseConfig(display, configAttributes, &config, 1, &found) != EGL_TRUE || found == 0) {
        // Drawing goes to a framebuffer object, so no config is needed where EGL allows that.
        config = nullptr;
        if (!epoxy_has_egl_extension(display, "EGL_KHR_no_config_context")) {
            reason = "no EGL config for desktop OpenGL";
            return nullptr;
        }
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        reason = "no OpenGL 3.3 core context (EGL error " + EglError() + ")";
        return nullptr;
    }
    if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) != EGL_TRUE) {
        // No object owns the context yet, so it is destroyed by hand.
        eglDestroyContext(display, context);
        reason = "the context cannot be made current without a surface";
        return nullptr;
    }
    // The constructor is private, out of reach of std::make_unique. Once display and context are
    // stored below, the destructor cleans up on an early return.
    std::unique_ptr<OffscreenGlContext> made(new OffscreenGlContext());
    State& s = *made->_state;
    s.display = display;
    s.context = context;
    glGenFramebuffers(1, &s.framebuffer);
    glGenRenderbuffers(1, &s.colour);
    glGenRenderbuffers(1, &s.depthStencil);
    made->Resize(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        reason = "the off-screen framebuffer is incomplete";
        return nullptr;
    }
    reason.clear();
    return made;
}

void OffscreenGlContext::Resize(int width, int height) {
    State& s = *_state;
    // A size of 0 x -5 becomes 1 x 1.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == s.width && height == s.height) return;
    s.width = width;
    s.height = height;
    // New storage goes under the same names, so the framebuffer id stays valid across a resize but
    // the old picture is lost. The context must be current, and the framebuffer is left bound.
    glBindRenderbuffer(GL_RENDERBUFFER, s.colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, s.depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s.colour);
    // One renderbuffer serves as both depth and stencil.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, s.depthStencil);
}

// Needed again whenever another context was made current on this thread.
void OffscreenGlContext::MakeCurrent() {
    eglMakeCurrent(_state->display, EGL_NO_SURFACE, EGL_NO_SURFACE, _state->context);
}

unsigned OffscreenGlContext::framebuffer() const { return _state->framebuffer; }
int OffscreenGlContext::width() const { return _state->width; }
int OffscreenGlContext::height() const { return _state->height; }

#else

struct OffscreenGlContext::State {};

OffscreenGlContext::OffscreenGlContext() : _state(std::make_unique<State>()) {}
OffscreenGlContext::~OffscreenGlContext() = default;

std::unique_ptr<OffscreenGlContext> OffscreenGlContext::Create(int, int, std::string& reason) {
    reason = "OpenGL is unavailable (built without libepoxy)";
    return nullptr;
}

// Create returns null in this build and the constructor is private, so these members only satisfy
// callers at link time.
void OffscreenGlContext::Resize(int, int) {}
void OffscreenGlContext::MakeCurrent() {}
unsigned OffscreenGlContext::framebuffer() const { return 0; }
int OffscreenGlContext::width() const { return 0; }
int OffscreenGlContext::height() const { return 0; }

#endif
