#pragma once
#include <engine/math/Color32.h>
#include <engine/math/Vector2.h>
#include <engine/math/Vector3.h>
#include <engine/ui/VertexHelper.h>

#include <array>

namespace Vantu::VFX {

/// Quad builders for particle meshes. Every quad adds four vertices and the
/// triangles (0, 1, 2) and (2, 3, 0) over them.
struct ParticleSystemUIExtensions {
    /// A quad of `size` centred on `position`, turned `rotation` degrees
    /// counter-clockwise about its centre, over the whole texture. Corners in
    /// the order lower-left, upper-left, upper-right, lower-right before turning.
    static void AddQuad(VertexHelper& vertices, Vector2 position, Vector2 size, float rotation, Color32 color);
    /// The axis-aligned quad from `posMin` to `posMax`, its texture
    /// coordinates running from `uvMin` to `uvMax`.
    static void AddQuad(VertexHelper& vertices, Vector2 posMin, Vector2 posMax, Color32 color, Vector2 uvMin,
                        Vector2 uvMax);
    /// Four vertices in the given order.
    static void AddQuad(VertexHelper& vertices, const std::array<Vector2, 4>& positions, Color32 color,
                        const std::array<Vector2, 4>& uvs);

    static Vector3 ToVector3(Vector2 v) { return {v.x, v.y, 0.0f}; }
};

}  // namespace Vantu::VFX
