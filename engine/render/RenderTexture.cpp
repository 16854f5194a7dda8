/*
 * Tracks whether the texture counts as created and which camera rendered into it last, and
 * serializes depth and format.
 */
#include <engine/render/RenderTexture.h>

#include <engine/core/Ref.h>
#include <engine/render/Camera.h>
#include <engine/serialization/FieldVisitor.h>

bool RenderTexture::Create() {
    _created = true;
    return true;
}

void RenderTexture::Release() { _created = false; }

void RenderTexture::RecordRender(const Camera& camera, int frame) {
    _created = true;
    ++_renderCount;
    _lastRenderFrame = frame;
    // The id is kept instead of a pointer, so a camera destroyed later leaves nothing dangling
    // here.
    _lastRenderCamera = camera.GetInstanceID();
}

Camera* RenderTexture::lastRenderCamera() const {
    return dynamic_cast<Camera*>(Object::Find(_lastRenderCamera));
}

void RenderTexture::VisitFields(FieldVisitor& v) {
    Texture::VisitFields(v);
    Visit(v, "depth", _depth);
    Visit(v, "format", _format, FieldFlags::EnumAsName);
}
