#pragma once
#include <engine/core/Object.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Texture.h>

#include <utility>

class Camera;

/// How a render texture's pixels are stored.
enum class RenderTextureFormat {
    ARGB32 = 0,
    Depth = 1,
    ARGBHalf = 2,
    RGB565 = 4,
    ARGB4444 = 5,
    Default = 7,
    DefaultHDR = 9,
    ARGBFloat = 11,
    RFloat = 14,
    R8 = 16,
};

// In the header: every component with a format field reads the names too.
template <> struct EnumNames<RenderTextureFormat> {
    static constexpr std::pair<RenderTextureFormat, const char*> entries[] = {
        {RenderTextureFormat::ARGB32, "ARGB32"},         {RenderTextureFormat::Depth, "Depth"},
        {RenderTextureFormat::ARGBHalf, "ARGBHalf"},     {RenderTextureFormat::RGB565, "RGB565"},
        {RenderTextureFormat::ARGB4444, "ARGB4444"},     {RenderTextureFormat::Default, "Default"},
        {RenderTextureFormat::DefaultHDR, "DefaultHDR"}, {RenderTextureFormat::ARGBFloat, "ARGBFloat"},
        {RenderTextureFormat::RFloat, "RFloat"},         {RenderTextureFormat::R8, "R8"},
    };
};

/// A texture that cameras render into, made by code (or loaded as a data
/// asset: {"$class": "RenderTexture", "width": 256, "height": 256,
/// "depth": 16, "format": "ARGB32"}). Headless it holds no pixels: it keeps
/// whether it was created and what rendered into it last, so code and
/// tests can tell a fresh picture from a kept one.
///
/// A render into a texture that was not created creates it first, as the
/// first use would. `Release` drops the pixels but keeps the record of the
/// last render.
class RenderTexture : public Texture {
public:
    RenderTexture() = default;
    /// `depth` is the depth buffer's bits (0, 16 or 24).
    RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::Default)
        : Texture(width, height), _depth(depth), _format(format) {}

    int depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }
    RenderTextureFormat format() const { return _format; }
    void SetFormat(RenderTextureFormat format) { _format = format; }

    /// Allocates the pixels; true once created (also when it already was).
    bool Create();
    void Release();
    bool IsCreated() const { return _created; }

    /// Called by Camera::Render: stamps the frame and the camera.
    void RecordRender(const Camera& camera, int frame);
    /// How many renders went into this texture.
    int renderCount() const { return _renderCount; }
    /// The frame of the last render; -1 before the first.
    int lastRenderFrame() const { return _lastRenderFrame; }
    /// The instance id of the camera that rendered last (0 before the first).
    InstanceId lastRenderCameraId() const { return _lastRenderCamera; }
    /// That camera, or null once it was destroyed or before the first render.
    Camera* lastRenderCamera() const;

    void VisitFields(FieldVisitor& visitor) override;

private:
    int _depth = 0;
    RenderTextureFormat _format = RenderTextureFormat::Default;
    bool _created = false;
    int _renderCount = 0;
    int _lastRenderFrame = -1;
    InstanceId _lastRenderCamera = 0;
};
