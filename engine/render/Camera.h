#pragma once
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/math/Color.h>
#include <engine/math/Matrix4x4.h>
#include <engine/math/Ray.h>
#include <engine/math/Rect.h>
#include <engine/math/Vector3.h>

#include <vector>

class RenderTexture;

/// What a camera clears before it draws.
enum class CameraClearFlags {
    /// The sky: the window draws the background colour as a vertical gradient to a lighter top.
    Skybox = 1,
    SolidColor = 2,
    /// Only the depth buffer: the camera draws over the cameras before it.
    Depth = 3,
    Nothing = 4,
};

/// A camera as far as headless code needs one: its lens values, the texture
/// it renders into and a record of its renders.
///
/// Headless no camera renders on its own: a render is an explicit
/// `Render()` call (an off-screen camera driven by its owner), which counts,
/// remembers the frame and stamps the target texture.
///
/// `Camera::main()` is the first enabled camera (active in hierarchy) whose
/// object is tagged "MainCamera", first in creation order.
///
/// Projection: the camera looks along its transform's forward with its up
/// as the screen's up (its scale is ignored). A perspective camera opens by
/// `fieldOfView` degrees vertically; an orthographic one shows
/// 2 × `orthographicSize` world units vertically. Either is as wide as the
/// aspect (pixel width ÷ pixel height) makes it. Pixels are those of the
/// target texture, else the screen's (engine/platform Screen); screen points
/// have their origin at the bottom left, viewport points run 0..1 across the
/// view, and the z of both is the distance in front of the camera along its
/// forward. Rays start on the near clip plane.
///
/// Serialized fields: "fieldOfView" (60), "orthographic" (false),
/// "orthographicSize" (5), "nearClipPlane" (0.3), "farClipPlane" (1000),
/// "depth" (0), "targetTexture" (a RenderTexture asset, optional),
/// "clearFlags" (Skybox, SolidColor, Depth or Nothing; Skybox),
/// "backgroundColor" ([0.19, 0.3, 0.47, 0]), "rect" (the viewport as
/// fractions of the target, {"x": 0, "y": 0, "width": 1, "height": 1}),
/// "cullingMask" (the layers drawn; every layer).
class Camera : public Behaviour {
public:
    Camera() { SetIdleFrameHooks(ALL_FRAME_HOOKS); }
    static Camera* main();
    /// The enabled cameras in creation order.
    static std::vector<Camera*> allCameras();
    /// The cameras, enabled or not, whose Render() was called during `frame`
    /// (an off-screen camera driven by its owner), in creation order: the
    /// window draws them into their target textures too.
    static std::vector<Camera*> renderedIn(int frame);

    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    bool orthographic() const { return _orthographic; }
    void SetOrthographic(bool value) { _orthographic = value; }
    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float nearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float farClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }
    float depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }

    CameraClearFlags clearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    const Color& backgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const Color& color) { _backgroundColor = color; }
    /// The viewport: the part of the target drawn to, as fractions (0..1).
    const Rect& rect() const { return _rect; }
    void SetRect(const Rect& rect) { _rect = rect; }
    /// The viewport in pixels of the target.
    Rect pixelRect() const;
    /// Bit n set: objects on layer n are drawn.
    int cullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }

    /// World to the camera's view space (right-handed, looking down -z, as
    /// OpenGL expects).
    Matrix4x4 worldToCameraMatrix() const;
    /// View space to clip space for the lens values and the viewport's aspect.
    Matrix4x4 projectionMatrix() const;

    /// Null for the screen, or once the texture was destroyed.
    RenderTexture* targetTexture() const;
    /// Held weakly: the texture's owner keeps it.
    void SetTargetTexture(RenderTexture* texture);

    /// The target texture's size, else the screen's.
    int pixelWidth() const;
    int pixelHeight() const;
    /// Pixel width over pixel height (1 for an empty view).
    float aspect() const;

    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;
    /// From the near clip plane through the point (its z is not used): away
    /// from the camera's position for a perspective camera, along forward
    /// for an orthographic one.
    Ray ViewportPointToRay(const Vector3& position) const;
    Ray ScreenPointToRay(const Vector3& position) const;

    /// Renders once now (a disabled camera too, as an off-screen camera
    /// driven by its owner usually is): counts, stamps the frame and the
    /// target texture.
    void Render();
    int renderCount() const { return _renderCount; }
    /// The frame of the last render; -1 before the first.
    int lastRenderFrame() const { return _lastRenderFrame; }

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "Camera"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float HalfHeightAt(float depth) const;

    float _fieldOfView = 60.0f;
    bool _orthographic = false;
    float _orthographicSize = 5.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    float _depth = 0.0f;
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    Color _backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
    Rect _rect{0.0f, 0.0f, 1.0f, 1.0f};
    int _cullingMask = -1;
    Ref<RenderTexture> _targetTexture;
    int _renderCount = 0;
    int _lastRenderFrame = -1;
};
