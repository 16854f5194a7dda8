/*
 * Runs a frame from start to finish: it resets the tracked GL state, draws the cameras that have a
 * target texture, clears the output framebuffer, draws the remaining cameras by depth and puts the
 * screen canvases on top. State owns the device, with its caches and programs, and the two passes
 * that borrow it. Create is the way in, since it checks the context and builds the programs before
 * RenderFrame may use them. RenderFrame also records the framebuffer and size that ReadPixels
 * later reads. Without GL support the same interface is built from stubs, and Create returns null.
 */
#include <engine/gl/GlRenderer.h>

#if VANTU_HAS_GL
#include <engine/gl/GlDevice.h>
#include <engine/gl/ImageFile.h>
#include <engine/gl/GlUiPass.h>
#include <engine/gl/GlWorldPass.h>
#include <engine/loop/Time.h>
#include <engine/platform/Screen.h>
#include <engine/render/Camera.h>
#include <engine/render/RenderTexture.h>

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

namespace {

// The caches drop what is gone every so many frames, not every frame.
constexpr int SWEEP_FRAMES = 120;

// Rounds the edges rather than the sizes, so that neighbouring viewports meet without a gap or an
// overlap. At a width of 101, the halves 0..0.5 and 0.5..1 both round their shared edge to 51 and
// get widths of 51 and 50. Fractions outside 0..1 are cut to the target, and an inverted rect gets
// size 0.
GlViewport PixelsOf(const Rect& fractions, int width, int height) {
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    const int x0 = static_cast<int>(std::lround(std::clamp(fractions.xMin(), 0.0f, 1.0f) * w));
    const int y0 = static_cast<int>(std::lround(std::clamp(fractions.yMin(), 0.0f, 1.0f) * h));
    const int x1 = static_cast<int>(std::lround(std::clamp(fractions.xMax(), 0.0f, 1.0f) * w));
    const int y1 = static_cast<int>(std::lround(std::clamp(fractions.yMax(), 0.0f, 1.0f) * h));
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

}  // namespace

// `device` has to stay declared before the passes: members are built in this order, and both
// passes are constructed with a reference to it.
struct GlRenderer::State {
    GlDevice device;
    GlWorldPass world{device};
    GlUiPass ui{device};
    std::vector<Camera*> cameras;
    unsigned framebuffer = 0;
    int width = 0;
    int height = 0;

    // These calls delete GL objects, so the renderer has to be destroyed while its context is
    // still current.
    ~State() {
        world.Release();
        ui.Release();
        device.meshes.Release();
        device.textures.Release();
        device.glyphs.Release();
        device.programs.Release();
    }
};

GlRenderer::GlRenderer() : _state(std::make_unique<State>()) {}

// Defined here, where State is complete, because the unique_ptr needs the full type to delete it.
GlRenderer::~GlRenderer() = default;

std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& reason) {
    // glGetString returns null when no context is current, so this check comes before the other
    // queries.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (version == nullptr) {
        reason = "no current OpenGL context";
        return nullptr;
    }
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // Major and minor become one number: 4.1 gives 41 and passes, 3.2 gives 32 and does not. A
    // context too old to know these two queries leaves both at 0 and is refused as well.
    if (major * 10 + minor < 33) {
        reason = std::string("OpenGL 3.3 is needed, the context has ") + version;
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it. If Build fails below, destroying
    // `made` runs ~State, which frees whatever was already built.
    std::unique_ptr<GlRenderer> made(new GlRenderer());
    if (!made->_state->device.programs.Build(reason)) return nullptr;
    // The pointer stays good for the renderer's life: the object is on the heap and cannot be
    // copied or moved, and RenderFrame resets the counters in place.
    made->_state->device.stats = &made->_stats;
    reason.clear();
    return made;
}

void GlRenderer::RenderFrame(int width, int height, unsigned framebuffer) {
    const auto started = std::chrono::steady_clock::now();
    State& s = *_state;
    GlDevice& d = s.device;
    _stats = FrameStats{};
    ++d.frame;
    s.framebuffer = framebuffer;
    s.width = std::max(width, 1);
    s.height = std::max(height, 1);
    // Has to come before the first draw: GlState would otherwise skip calls on the strength of
    // values that code outside the renderer may have changed since.
    d.state.Invalidate();
    glDisable(GL_DITHER);
    // Every write mask open: the last frame's UI pass left depth writes off,
    // and a clear obeys the masks.
    glStencilMask(0xFF);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);

    // Cameras with a target texture first, so that what shows them (a raw
    // image) shows this frame's picture; the disabled ones an owner rendered
    // this frame too.
    s.cameras = Camera::allCameras();
    for (Camera* requested : Camera::renderedIn(Time::frameCount())) {
        // A camera may be in both lists; the search keeps it from being drawn twice.
        if (std::find(s.cameras.begin(), s.cameras.end(), requested) == s.cameras.end()) {
            s.cameras.push_back(requested);
        }
    }
    for (Camera* camera : s.cameras) {
        RenderTexture* texture = camera->targetTexture();
        if (texture == nullptr) continue;
        const GlTextureCache::Target* target = d.textures.TargetOf(*texture);
        if (target == nullptr) continue;
        glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
        s.world.Draw(*camera, PixelsOf(camera->rect(), target->width, target->height), false, s.ui);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // glClear obeys the scissor box but not the viewport, so a box left by a camera above would
    // limit the clear.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, s.width, s.height);
    // What no camera covers is black, not last frame's picture.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // The disabled cameras added above were wanted for their target textures only, so they leave
    // the list here with the cameras already drawn.
    std::erase_if(s.cameras, [](const Camera* camera) {
        return camera->targetTexture() != nullptr || !camera->isActiveAndEnabled();
    });
    // Stable, so cameras of equal depth keep their order in the list and do not swap from frame to
    // frame.
    std::stable_sort(s.cameras.begin(), s.cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    for (Camera* camera : s.cameras) s.world.Draw(*camera, PixelsOf(camera->rect(), s.width, s.height), true, s.ui);
    s.ui.DrawScreenCanvases(s.width, s.height);

    if (d.frame % SWEEP_FRAMES == 0) {
        d.meshes.Sweep(d.frame);
        d.textures.Sweep();
    }
    // Unbinding behind GlState's back is fine at this point, because the next frame begins with
    // Invalidate.
    glBindVertexArray(0);
    glUseProgram(0);
    _stats.cpuSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

// Returns false with zero sizes before the first frame. After a GL error it also returns false,
// but the sizes are set and the buffer is allocated, so callers must check the result. The read
// framebuffer stays bound to the frame's own.
bool GlRenderer::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) const {
    const State& s = *_state;
    rgba.clear();
    width = height = 0;
    if (s.width <= 0 || s.height <= 0) return false;
    width = s.width;
    height = s.height;
    rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // Earlier errors are not this read's (GL keeps a few flags at most).
    for (int i = 0; i < 8 && glGetError() != GL_NO_ERROR; ++i) {
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL reads rows from the bottom; pictures run from the top.
    ImageFile::FlipRows(rgba, width, height);
    return glGetError() == GL_NO_ERROR;
}

#else

struct GlRenderer::State {};

GlRenderer::GlRenderer() : _state(std::make_unique<State>()) {}
GlRenderer::~GlRenderer() = default;

// Always fails in a build without GL, so the stubs below are there to satisfy the linker.
std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& reason) {
    reason = "OpenGL is unavailable (built without libepoxy)";
    return nullptr;
}

void GlRenderer::RenderFrame(int, int, unsigned) {}

bool GlRenderer::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) const {
    rgba.clear();
    width = height = 0;
    return false;
}

#endif
