#pragma once
#include <engine/gl/GlDevice.h>
#include <engine/math/Color.h>
#include <engine/math/Matrix4x4.h>
#include <engine/math/Rect.h>

#include <cstdint>
#include <vector>

class Camera;
class Canvas;
class Graphic;
class Text;
class Transform;
struct UIVertex;

/// The canvases: every graphic's mesh in its canvas's draw order, carried
/// to world space on the CPU so that graphics sharing a texture and a clip
/// go to the device in one draw. Masks write the stencil (nested masks
/// count up, and count down again after their subtree), rect masks clip by
/// scissor and skip what they hide wholly, canvas groups and the renderer
/// alpha fade the vertex colours, and texts draw their glyphs from an atlas.
class GlUiPass {
public:
    explicit GlUiPass(GlDevice& device);
    ~GlUiPass();
    GlUiPass(const GlUiPass&) = delete;
    GlUiPass& operator=(const GlUiPass&) = delete;

    /// The screen-space canvases over the whole bound framebuffer, in order of
    /// sorting order, then creation; world x/y under them are screen pixels.
    void DrawScreenCanvases(int width, int height);
    /// The world-space canvases on the camera's layers, through its view.
    void DrawWorldCanvases(const Camera& camera, const Matrix4x4& viewProjection, const GlViewport& viewport);
    void Release();

private:
    enum class StencilMode : std::uint8_t { Off, Test, Push, Pop };
    struct Batch {
        unsigned texture = 0;
        bool coverage = false;
        float grayscale = 0.0f;
        StencilMode stencil = StencilMode::Off;
        int stencilRef = 0;
        bool colourWrite = true;
        GlViewport scissor;
        bool operator==(const Batch&) const;
    };
    struct OpenMask {
        const Transform* transform;
        Graphic* graphic;
        /// The stencil value inside the mask.
        int depth;
    };

    void DrawCanvas(const Canvas& canvas);
    void PopMask();
    void AppendGraphic(Graphic& graphic, Batch batch, float alpha);
    void AppendText(Text& text, Batch batch, const Color& tint);
    void Use(const Batch& batch);
    void AddVertex(const Vector3& world, const Color& color, float u, float v);
    void Flush();
    GlViewport ScissorFor(const Rect& worldClip) const;
    Vector2 ToPixels(const Vector3& world) const;

    GlDevice& _d;
    // The canvas being drawn: its projection, the pixels it may cover, and
    // whether its world units are screen pixels.
    Matrix4x4 _mvp;
    GlViewport _viewport;
    bool _screenSpace = true;
    std::vector<OpenMask> _masks;

    Batch _batch;
    // The font source the atlas's glyphs were drawn with.
    int _fontVersion = -1;
    std::vector<float> _vertices;
    std::vector<std::uint32_t> _indices;
    unsigned _vao = 0;
    unsigned _vbo = 0;
    unsigned _ebo = 0;
    std::size_t _vertexBytes = 0;
    std::size_t _indexBytes = 0;
    std::vector<Canvas*> _canvases;
};
