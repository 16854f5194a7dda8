/*
 * Appends quads to a mesh. The two convenience overloads work out four corners and their texture
 * coordinates, and both end in the array overload, the one place that adds vertices and triangles.
 */
#include "ui/particles/ParticleSystemUIExtensions.h"

#include <engine/math/Mathf.h>

#include <cmath>

namespace Vantu::VFX {

void ParticleSystemUIExtensions::AddQuad(VertexHelper& vertices, Vector2 position, Vector2 size, float rotation,
                                         Color32 color) {
    const Vector2 half = size / 2.0f;
    const float radians = rotation * Mathf::Deg2Rad;
    const float c = std::cos(radians), s = std::sin(radians);
    // Turns the offset from the centre first and then shifts it: at 90 degrees the corner (-1, -1)
    // of a 2 by 2 quad lands at (1, -1) from the centre.
    auto corner = [&](float x, float y) { return Vector2(x * c - y * s, x * s + y * c) + position; };
    AddQuad(vertices,
            {corner(-half.x, -half.y), corner(-half.x, half.y), corner(half.x, half.y), corner(half.x, -half.y)}, color,
            {Vector2(0.0f, 0.0f), Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(1.0f, 0.0f)});
}

void ParticleSystemUIExtensions::AddQuad(VertexHelper& vertices, Vector2 posMin, Vector2 posMax, Color32 color,
                                         Vector2 uvMin, Vector2 uvMax) {
    AddQuad(vertices,
            {posMin, Vector2(posMin.x, posMax.y), posMax, Vector2(posMax.x, posMin.y)}, color,
            {uvMin, Vector2(uvMin.x, uvMax.y), uvMax, Vector2(uvMax.x, uvMin.y)});
}

void ParticleSystemUIExtensions::AddQuad(VertexHelper& vertices, const std::array<Vector2, 4>& positions,
                                         Color32 color, const std::array<Vector2, 4>& uvs) {
    // Read before adding, as triangle indices count from the mesh's start: with 8 vertices present
    // the triangles are (8, 9, 10) and (10, 11, 8).
    const int first = vertices.currentVertCount();
    for (std::size_t i = 0; i < 4; ++i) vertices.AddVert(ToVector3(positions[i]), color, uvs[i]);
    vertices.AddTriangle(first, first + 1, first + 2);
    vertices.AddTriangle(first + 2, first + 3, first);
}

}  // namespace Vantu::VFX
