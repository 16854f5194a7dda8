#include <engine/render/RenderTexture.h>

#include <engine/core/Ref.h>
#include <engine/render/Camera.h>
#include <engine/serialization/FieldVisitor.h>

template <> struct EnumNames<RenderTextureFormat> {
    static constexpr std::pair<RenderTextureFormat, const char*> entries[] = {
        {RenderTextureFormat::ARGB32, "ARGB32"},         {RenderTextureFormat::Depth, "Depth"},
        {RenderTextureFormat::ARGBHalf, "ARGBHalf"},     {RenderTextureFormat::RGB565, "RGB565"},
        {RenderTextureFormat::ARGB4444, "ARGB4444"},     {RenderTextureFormat::Default, "Default"},
        {RenderTextureFormat::DefaultHDR, "DefaultHDR"}, {RenderTextureFormat::ARGBFloat, "ARGBFloat"},
        {RenderTextureFormat::RFloat, "RFloat"},         {RenderTextureFormat::R8, "R8"},
    };
};

bool RenderTexture::Create() {
    _created = true;
    return true;
}

void RenderTexture::Release() { _created = false; }

void RenderTexture::RecordRender(const Camera& camera, int frame) {
    _created = true;
    ++_renderCount;
    _lastRenderFrame = frame;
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
