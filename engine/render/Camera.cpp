#include <engine/render/Camera.h>

#include <engine/core/GameObject.h>
#include <engine/core/StaticSlot.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/platform/Screen.h>
#include <engine/render/RenderTexture.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/UIFields.h>

#include <cmath>
#include <map>

template <> struct EnumNames<CameraClearFlags> {
    static constexpr std::pair<CameraClearFlags, const char*> entries[] = {
        {CameraClearFlags::Skybox, "Skybox"},
        {CameraClearFlags::SolidColor, "SolidColor"},
        {CameraClearFlags::Depth, "Depth"},
        {CameraClearFlags::Nothing, "Nothing"},
    };
};

namespace {

// Enabled cameras by instance id: the map's order is creation order, which
// decides which tagged camera is the main one.
std::map<InstanceId, Camera*>& Enabled() {
    static StaticSlot<std::map<InstanceId, Camera*>> slot("Camera");
    return *slot;
}

// Cameras that rendered on request, by instance id, with the frame of their last render.
std::map<InstanceId, Camera*>& Requested() {
    static StaticSlot<std::map<InstanceId, Camera*>> slot("Camera.requested renders");
    return *slot;
}

// A point in the camera's plane would project to infinity; a hair in front
// (or behind) keeps the answer finite and on the right side.
constexpr float MIN_DEPTH = 1e-6f;

float SafeDepth(float z) {
    if (std::fabs(z) >= MIN_DEPTH) return z;
    return z < 0.0f ? -MIN_DEPTH : MIN_DEPTH;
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

int Camera::pixelWidth() const {
    if (const RenderTexture* target = _targetTexture.Get()) return target->width();
    return Screen::width();
}

int Camera::pixelHeight() const {
    if (const RenderTexture* target = _targetTexture.Get()) return target->height();
    return Screen::height();
}

Rect Camera::pixelRect() const {
    const float width = static_cast<float>(pixelWidth());
    const float height = static_cast<float>(pixelHeight());
    return {_rect.x * width, _rect.y * height, _rect.width * width, _rect.height * height};
}

float Camera::aspect() const {
    const Rect view = pixelRect();
    if (view.height <= 0.0f || view.width <= 0.0f) return 1.0f;
    return view.width / view.height;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* pose = transform();
    // The camera looks along its forward (+z); view space looks down -z.
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) *
           Matrix4x4::TRS(pose->position(), pose->rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (_orthographic) {
        const float halfWidth = _orthographicSize * aspect();
        return Matrix4x4::Ortho(-halfWidth, halfWidth, -_orthographicSize, _orthographicSize, _nearClipPlane,
                                _farClipPlane);
    }
    return Matrix4x4::Perspective(_fieldOfView, aspect(), _nearClipPlane, _farClipPlane);
}

// Half the view's height at `depth` in front of the camera.
float Camera::HalfHeightAt(float depth) const {
    if (_orthographic) return _orthographicSize;
    return depth * std::tan(_fieldOfView * Mathf::Deg2Rad * 0.5f);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    const Transform* pose = transform();
    const Vector3 local = Quaternion::Inverse(pose->rotation()) * (position - pose->position());
    // A perspective view's half height grows with the depth; the signed
    // depth mirrors points behind the camera, as projecting through it does.
    const float halfHeight = _orthographic ? _orthographicSize : HalfHeightAt(SafeDepth(local.z));
    const float halfWidth = halfHeight * aspect();
    return {0.5f + 0.5f * local.x / halfWidth, 0.5f + 0.5f * local.y / halfHeight, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
    const float halfHeight = HalfHeightAt(position.z);
    const float halfWidth = halfHeight * aspect();
    const Vector3 local{(position.x * 2.0f - 1.0f) * halfWidth, (position.y * 2.0f - 1.0f) * halfHeight, position.z};
    const Transform* pose = transform();
    return pose->position() + pose->rotation() * local;
}

// Screen points are pixels of the whole target; viewport points run over the camera's rect of it.
Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
    const Rect view = pixelRect();
    return {(position.x - view.x) / view.width, (position.y - view.y) / view.height, position.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const {
    const Rect view = pixelRect();
    return {view.x + position.x * view.width, view.y + position.y * view.height, position.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(const Vector3& position) const {
    const Vector3 origin = ViewportToWorldPoint({position.x, position.y, _nearClipPlane});
    if (_orthographic) return Ray(origin, transform()->forward());
    // Through a point one unit deep, so a near plane at 0 still gives a direction.
    return Ray(origin, ViewportToWorldPoint({position.x, position.y, 1.0f}) - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

std::vector<Camera*> Camera::renderedIn(int frame) {
    std::vector<Camera*> cameras;
    auto& requested = Requested();
    for (auto it = requested.begin(); it != requested.end();) {
        if (!Object::IsAlive(it->first)) {
            it = requested.erase(it);
            continue;
        }
        if (it->second->_lastRenderFrame == frame) cameras.push_back(it->second);
        ++it;
    }
    return cameras;
}

void Camera::Render() {
    ++_renderCount;
    _lastRenderFrame = Time::frameCount();
    Requested()[GetInstanceID()] = this;
    if (RenderTexture* target = _targetTexture.Get()) target->RecordRender(*this, _lastRenderFrame);
}

void Camera::OnEnable() { Enabled()[GetInstanceID()] = this; }

void Camera::OnDisable() { Enabled().erase(GetInstanceID()); }

void Camera::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "fieldOfView", _fieldOfView);
    Visit(v, "orthographic", _orthographic);
    Visit(v, "orthographicSize", _orthographicSize);
    Visit(v, "nearClipPlane", _nearClipPlane);
    Visit(v, "farClipPlane", _farClipPlane);
    Visit(v, "depth", _depth);
    Visit(v, "targetTexture", _targetTexture);
    Visit(v, "clearFlags", _clearFlags);
    Visit(v, "backgroundColor", _backgroundColor);
    VisitRectField(v, "rect", _rect);
    Visit(v, "cullingMask", _cullingMask);
}
