#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// Draws the world with OpenGL 3.3 (core profile): the cameras in depth
/// order with their clear flags, viewports and culling masks (mesh
/// renderers, sprite renderers, trails and Graphics::DrawMesh draws with
/// their materials, property blocks and one directional light), the
/// cameras with a target texture into it, then the UI canvases: world-space
/// ones by the cameras that see them, screen-space ones on top, each graphic
/// in its draw order with masks, rect masks and canvas-group alpha.
///
/// Needs a current GL 3.3 core context (the window's or an off-screen one);
/// textures and meshes are uploaded on first use and again when they change.
class GlRenderer {
public:
    /// Null, with the reason, without a usable context (or built without OpenGL).
    static std::unique_ptr<GlRenderer> Create(std::string& reason);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// Draws one frame of `width` × `height` pixels into `framebuffer` (0:
    /// the window's default framebuffer).
    void RenderFrame(int width, int height, unsigned framebuffer = 0);

    /// The last frame's pixels as RGBA bytes, rows from the top; read from
    /// the framebuffer it was drawn to, so call it before the window swaps.
    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) const;

    /// What the last frame cost.
    struct FrameStats {
        int drawCalls = 0;
        int triangles = 0;
        /// CPU time spent in RenderFrame (the GPU may still be working).
        double cpuSeconds = 0.0;
    };
    const FrameStats& lastFrameStats() const { return _stats; }

private:
    GlRenderer();
    struct State;
    std::unique_ptr<State> _state;
    FrameStats _stats;
};
