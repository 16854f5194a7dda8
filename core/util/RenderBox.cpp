/*
 * Ties a camera to a square texture that this component owns. Awake creates the texture and makes
 * it the camera's target, LateUpdate renders while the box is active, and OnDestroy undoes the
 * link. SetObject and Clear work only on the point's children and do not need the texture.
 */
#include "core/util/RenderBox.h"

#include "core/util/Debug.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/render/Camera.h>
#include <engine/serialization/FieldVisitor.h>

#include <string>
#include <vector>

namespace {

constexpr int DEPTH_BUFFER_BITS = 16;

}  // namespace

VANTU_DEFINE_FIELDS(RenderBox, Behaviour, _camera, _point, _textureSize, _textureFormat, _active)

void RenderBox::Awake() {
    int size = _textureSize;
    if (size < 1) {
        // A texture of no pixels cannot be rendered into; one pixel keeps the box usable.
        Debug::LogError("RenderBox on '" + gameObject()->name() + "': texture size " + std::to_string(size) +
                        " is not positive, using 1");
        size = 1;
    }
    _texture = std::make_unique<RenderTexture>(size, size, DEPTH_BUFFER_BITS, _textureFormat);
    _texture->Create();
    // The camera gets a raw pointer while ownership stays here, so OnDestroy must take it back.
    if (Camera* camera = _camera.Get()) camera->SetTargetTexture(_texture.get());
}

void RenderBox::LateUpdate() {
    if (!_active) return;
    if (Camera* camera = _camera.Get()) camera->Render();
}

void RenderBox::OnDestroy() {
    if (!_texture) return;
    Camera* camera = _camera.Get();
    // Detach before the release, or the camera would keep a pointer to a destroyed texture. A
    // camera that has been given another target since then keeps it.
    if (camera != nullptr && camera->targetTexture() == _texture.get()) camera->SetTargetTexture(nullptr);
    _texture->Release();
    _texture.reset();
}

void RenderBox::SetObject(GameObject* object) {
    Transform* point = _point.Get();
    if (object == nullptr || point == nullptr) return;
    Transform* moved = object->transform();
    // Saved before the reparenting and written back after it, so the local position holds whatever
    // SetParent does to it.
    const Vector3 localPosition = moved->localPosition();
    moved->SetParent(point);
    moved->SetLocalPosition(localPosition);
}

void RenderBox::Clear() {
    Transform* point = _point.Get();
    if (point == nullptr) return;
    // Collected first: destruction may detach children while we walk them.
    std::vector<GameObject*> children;
    for (int i = 0; i < point->childCount(); ++i) children.push_back(point->GetChild(i)->gameObject());
    for (GameObject* child : children) Object::Destroy(child);
}
