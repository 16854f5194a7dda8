#pragma once
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/render/RenderTexture.h>
#include <engine/serialization/FieldMacros.h>

#include <memory>

class Camera;
class GameObject;
class Transform;

/// An off-screen camera box: objects placed under its point are rendered by
/// its camera into a square texture of its own (a 3D model shown in the UI).
/// While active the camera renders once a frame after every update; while
/// inactive the texture keeps its last picture. The texture is made when the
/// box is created and destroyed with it.
class RenderBox : public Behaviour {
public:
    /// Moves `object` under the point, keeping the local position it had.
    void SetObject(GameObject* object);
    /// Destroys every object under the point.
    void Clear();

    bool Active() const { return _active; }
    void SetActive(bool active) { _active = active; }
    /// Null before creation and after destruction.
    RenderTexture* Texture() const { return _texture.get(); }

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "RenderBox"; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Ref<Camera> _camera;
    /// The parent of the rendered objects.
    Ref<Transform> _point;
    int _textureSize = 256;
    RenderTextureFormat _textureFormat = RenderTextureFormat::Default;
    bool _active = false;
    // Made at creation from the fields above, never read from data.
    std::unique_ptr<RenderTexture> _texture;
};
