#pragma once
#include <engine/core/Ref.h>
#include <engine/math/Rect.h>
#include <engine/ui/MaskableGraphic.h>
#include <engine/ui/Texture.h>

/// A texture drawn over the rectangle as one quad, with the texture
/// coordinates of `uvRect` (fractions of the texture; moving its x and y
/// scrolls a repeating texture). In data, `texture` is a resource path (a
/// Texture asset or a sprite, whose image is taken).
class RawImage : public MaskableGraphic {
public:
    Texture* texture() const { return _texture.Get(); }
    void SetTexture(Texture* texture);
    const Rect& uvRect() const { return _uvRect; }
    void SetUVRect(const Rect& rect);
    /// Sets the rectangle to the texture's size times uvRect's size.
    void SetNativeSize();

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Ref<Texture> _texture;
    Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};
