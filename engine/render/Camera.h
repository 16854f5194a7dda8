#pragma once
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>

#include <vector>

class RenderTexture;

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
/// Serialized fields: "fieldOfView" (60), "orthographic" (false),
/// "orthographicSize" (5), "depth" (0), "targetTexture" (a RenderTexture
/// asset, optional).
class Camera : public Behaviour {
public:
    static Camera* main();
    /// The enabled cameras in creation order.
    static std::vector<Camera*> allCameras();

    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    bool orthographic() const { return _orthographic; }
    void SetOrthographic(bool value) { _orthographic = value; }
    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }

    /// Null for the screen, or once the texture was destroyed.
    RenderTexture* targetTexture() const;
    /// Held weakly: the texture's owner keeps it.
    void SetTargetTexture(RenderTexture* texture);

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
    float _fieldOfView = 60.0f;
    bool _orthographic = false;
    float _orthographicSize = 5.0f;
    float _depth = 0.0f;
    Ref<RenderTexture> _targetTexture;
    int _renderCount = 0;
    int _lastRenderFrame = -1;
};
