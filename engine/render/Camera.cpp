#include <engine/render/Camera.h>

#include <engine/core/GameObject.h>
#include <engine/core/StaticSlot.h>
#include <engine/loop/Time.h>
#include <engine/render/RenderTexture.h>
#include <engine/serialization/FieldVisitor.h>

#include <map>

namespace {

// Enabled cameras by instance id: the map's order is creation order, which
// decides which tagged camera is the main one.
std::map<InstanceId, Camera*>& Enabled() {
    static StaticSlot<std::map<InstanceId, Camera*>> slot("Camera");
    return *slot;
}

}  // namespace

Camera* Camera::main() {
    for (const auto& [id, camera] : Enabled()) {
        if (!Object::IsAlive(id) || !camera->isActiveAndEnabled()) continue;
        if (camera->gameObject()->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (const auto& [id, camera] : Enabled()) {
        if (Object::IsAlive(id) && camera->isActiveAndEnabled()) cameras.push_back(camera);
    }
    return cameras;
}

RenderTexture* Camera::targetTexture() const { return _targetTexture.Get(); }

void Camera::SetTargetTexture(RenderTexture* texture) { _targetTexture = texture; }

void Camera::Render() {
    ++_renderCount;
    _lastRenderFrame = Time::frameCount();
    if (RenderTexture* target = _targetTexture.Get()) target->RecordRender(*this, _lastRenderFrame);
}

void Camera::OnEnable() { Enabled()[GetInstanceID()] = this; }

void Camera::OnDisable() { Enabled().erase(GetInstanceID()); }

void Camera::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "fieldOfView", _fieldOfView);
    Visit(v, "orthographic", _orthographic);
    Visit(v, "orthographicSize", _orthographicSize);
    Visit(v, "depth", _depth);
    Visit(v, "targetTexture", _targetTexture);
}
