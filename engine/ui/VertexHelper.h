#pragma once
#include <engine/math/Color.h>
#include <engine/math/Vector2.h>
#include <engine/math/Vector3.h>

#include <array>
#include <vector>

/// One vertex of a UI mesh: a position in the graphic's local rectangle
/// space, a colour and a texture coordinate.
struct UIVertex {
    Vector3 position;
    Color color = Color::white();
    Vector2 uv0;
};

/// The mesh a graphic builds in OnPopulateMesh: vertices and triangles
/// (three indices each, counter-clockwise). Headless nothing draws it; tests
/// and the windowed renderer read it back.
class VertexHelper {
public:
    void Clear() {
        _vertices.clear();
        _indices.clear();
    }
    int currentVertCount() const { return static_cast<int>(_vertices.size()); }
    int currentIndexCount() const { return static_cast<int>(_indices.size()); }

    void AddVert(const Vector3& position, const Color& color, Vector2 uv) {
        _vertices.push_back({position, color, uv});
    }
    void AddVert(const UIVertex& vertex) { _vertices.push_back(vertex); }
    /// Indices must name vertices already added; out-of-range ones are ignored.
    void AddTriangle(int a, int b, int c);
    /// Four vertices (bottom-left, top-left, top-right, bottom-right) and the two triangles between them.
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);
    /// The axis-aligned quad from `min` to `max`, its texture coordinates running from `uvMin` to `uvMax`.
    void AddRectQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, const Color& color);

    /// Null-safe reads for tests and modifiers; out-of-range indices answer a default vertex.
    UIVertex GetVertex(int index) const;
    void SetVertex(int index, const UIVertex& vertex);

    const std::vector<UIVertex>& vertices() const { return _vertices; }
    const std::vector<int>& indices() const { return _indices; }

    /// The summed area of the triangles (absolute), handy for fill checks.
    float TriangleArea() const;

private:
    std::vector<UIVertex> _vertices;
    std::vector<int> _indices;
};
