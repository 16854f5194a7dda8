#pragma once
#include <engine/core/Ref.h>
#include <engine/math/Vector2.h>
#include <engine/ui/Sprite.h>
#include <engine/ui/VertexHelper.h>

#include <array>

class FieldVisitor;

namespace Vantu::VFX {

class ParticleSystemUI;
struct ParticleUI;

/// Draws each particle into the system's mesh: a quad of the unit size times
/// the particle's size, turned by its rotation, or the icon nine-sliced.
/// Nine-sliced particles are drawn unturned: their cells stay on the grid.
struct RendererModule {
    /// The unit size (pixels per unit) when not taken from the rectangle.
    float PPU = 100.0f;
    Ref<Sprite> Icon;
    /// The unit size is the graphic's rectangle size.
    bool RectSize = false;
    bool NineSlice = false;
    bool FillCenter = true;
    /// Divides the icon's borders, as on a sliced image.
    float MultipliedPixelsPerUnit = 1.0f;

    /// Adds one particle to `vertices`.
    void Draw(const ParticleSystemUI& context, VertexHelper& vertices, const ParticleUI& particle);

    void VisitFields(FieldVisitor& v);

private:
    void DrawNineSlice(const ParticleSystemUI& context, VertexHelper& vertices, Vector2 position, Vector2 size,
                       const ParticleUI& particle);

    // The nine-slice grid lines (x and y of each), kept to spare an allocation per particle.
    std::array<Vector2, 4> _vertexScratch{};
    std::array<Vector2, 4> _uvScratch{};
};

}  // namespace Vantu::VFX
