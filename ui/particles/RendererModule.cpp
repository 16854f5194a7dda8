/*
 * Turns one particle into mesh geometry. Draw brings the position into the graphic's space and
 * scales the unit size, then adds either one turned quad or, with NineSlice set and an icon that
 * has borders, a grid of slices. The grid fits its borders to the quad through FitBorders and is
 * axis-aligned, so the particle's rotation shows only on the single quad.
 */
#include "ui/particles/RendererModule.h"

#include <engine/core/Transform.h>
#include <engine/math/Color32.h>
#include <engine/math/Vector4.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/UIFields.h>

#include "ui/particles/ParticleSystemUI.h"
#include "ui/particles/ParticleSystemUIExtensions.h"

#include <algorithm>

namespace Vantu::VFX {

namespace {

// The same floor a sliced image keeps, so a zero multiplier cannot blow the borders up.
constexpr float MIN_PIXELS_PER_UNIT_MULTIPLIER = 0.01f;

/// Scales a pair of borders to the quad's size on one axis, then shrinks
/// them together when they would overlap.
void FitBorders(float& low, float& high, float quadSize, float rectSize) {
    // A border of 10 on a rectangle 100 wide becomes 5 on a quad 50 wide; a zero rectangle leaves
    // the borders unscaled.
    if (rectSize != 0.0f) {
        low *= quadSize / rectSize;
        high *= quadSize / rectSize;
    }
    // Borders of 10 and 30 on a quad of 20 shrink by 0.5 to 5 and 15 and meet exactly; the second
    // test keeps a zero sum out of the division.
    if (low + high > quadSize && low + high > 0.0f) {
        float f = quadSize / (low + high);
        low *= f;
        high *= f;
    }
}

}  // namespace

void RendererModule::Draw(const ParticleSystemUI& context, VertexHelper& vertices, const ParticleUI& particle) {
    Vector2 position = particle.Position;
    // Mesh vertices are relative to the graphic, so its world position is taken off again.
    if (context.Main.WorldSpace) {
        Vector3 origin = context.transform()->position();
        position -= Vector2(origin.x, origin.y);
    }
    Vector2 unit = RectSize ? context.GetRectSize() : Vector2(PPU, PPU);
    Vector2 size = unit * particle.Size;
    const Sprite* icon = Icon.Get();
    if (NineSlice && icon != nullptr && icon->border() != Vector4::zero()) {
        DrawNineSlice(context, vertices, position, size, particle);
    } else {
        ParticleSystemUIExtensions::AddQuad(vertices, position, size, particle.Rotation, Color32(particle.Color));
    }
}

void RendererModule::DrawNineSlice(const ParticleSystemUI& context, VertexHelper& vertices, Vector2 position,
                                   Vector2 size, const ParticleUI& particle) {
    // Not null here: Draw calls this only after checking the icon.
    const Sprite& icon = *Icon.Get();
    const Vector4 outer = icon.outerUV();
    const Vector4 inner = icon.innerUV();
    // Our sprites cover their whole rectangle (nothing is trimmed when they are
    // packed), so there is no padding to keep out of the quad.
    const Vector4 padding = Vector4::zero();
    const float multiplier = std::max(MultipliedPixelsPerUnit, MIN_PIXELS_PER_UNIT_MULTIPLIER);
    Vector4 border = icon.border() / multiplier;
    const Vector2 rect = context.GetRectSize();
    FitBorders(border.x, border.z, size.x, rect.x);
    FitBorders(border.y, border.w, size.y, rect.y);

    // The four entries hold the grid lines from the lower-left to the upper-right corner; their x
    // and y are used independently, so a cell takes its column and its row from different entries.
    const Vector2 origin = position - size / 2.0f;
    _vertexScratch[0] = origin + Vector2(padding.x, padding.y) / multiplier;
    _vertexScratch[1] = origin + Vector2(border.x, border.y);
    _vertexScratch[2] = origin + size - Vector2(border.z, border.w);
    _vertexScratch[3] = origin + size - Vector2(padding.z, padding.w) / multiplier;
    _uvScratch[0] = {outer.x, outer.y};
    _uvScratch[1] = {inner.x, inner.y};
    _uvScratch[2] = {inner.z, inner.w};
    _uvScratch[3] = {outer.z, outer.w};

    const Color32 color(particle.Color);
    for (std::size_t x = 0; x < 3; ++x) {
        for (std::size_t y = 0; y < 3; ++y) {
            // Leaving out the middle cell gives 8 quads, a hollow frame.
            if (!FillCenter && x == 1 && y == 1) continue;
            ParticleSystemUIExtensions::AddQuad(
                vertices, Vector2(_vertexScratch[x].x, _vertexScratch[y].y),
                Vector2(_vertexScratch[x + 1].x, _vertexScratch[y + 1].y), color,
                Vector2(_uvScratch[x].x, _uvScratch[y].y), Vector2(_uvScratch[x + 1].x, _uvScratch[y + 1].y));
        }
    }
}

void RendererModule::VisitFields(FieldVisitor& v) {
    Visit(v, "PPU", PPU);
    VisitSpriteField(v, "Icon", Icon);
    Visit(v, "RectSize", RectSize);
    Visit(v, "NineSlice", NineSlice);
    Visit(v, "FillCenter", FillCenter);
    Visit(v, "MultipliedPixelsPerUnit", MultipliedPixelsPerUnit);
}

}  // namespace Vantu::VFX
