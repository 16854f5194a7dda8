/*
 * Draws a texture as one quad; the setters return early on an unchanged value, so repeated calls
 * cause no rebuild.
 */
#include <engine/ui/RawImage.h>

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/UIFields.h>

void RawImage::SetTexture(Texture* texture) {
    if (_texture.Get() == texture) return;
    _texture = texture;
    SetVerticesDirty();
    // A new texture dirties the material as well as the mesh, whereas a new uvRect only changes
    // vertex data.
    SetMaterialDirty();
}

void RawImage::SetUVRect(const Rect& rect) {
    if (_uvRect == rect) return;
    _uvRect = rect;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    Texture* t = texture();
    if (rt == nullptr || t == nullptr) return;
    // Scaled by the part shown: a texture 256 wide with a uvRect width of 0.5 gives a width of
    // 128.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, static_cast<float>(t->width()) * _uvRect.width);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, static_cast<float>(t->height()) * _uvRect.height);
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    Rect r = GetPixelAdjustedRect();
    vh.AddRectQuad(r.min(), r.max(), _uvRect.min(), _uvRect.max(), color());
}

void RawImage::VisitFields(FieldVisitor& v) {
    MaskableGraphic::VisitFields(v);
    VisitTextureField(v, "texture", _texture);
    VisitRectField(v, "uvRect", _uvRect);
}
