/*
 * Appends vertices and triangle indices to a mesh and reads them back. Vertices must be added
 * before the triangles that name them. Indices enter only through AddTriangle, which checks them
 * against the current count, so TriangleArea can look vertices up without checks.
 */
#include <engine/ui/VertexHelper.h>

#include <cmath>

void VertexHelper::AddTriangle(int a, int b, int c) {
    int n = currentVertCount();
    // One bad index drops the whole triangle, so _indices keeps a length divisible by three.
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) return;
    _indices.push_back(a);
    _indices.push_back(b);
    _indices.push_back(c);
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
    int start = currentVertCount();
    for (const UIVertex& vertex : quad) _vertices.push_back(vertex);
    // With 4 vertices already present the triangles are 4,5,6 and 6,7,4, sharing the diagonal 4-6.
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddRectQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, const Color& color) {
    AddUIVertexQuad({
        UIVertex{{min.x, min.y, 0.0f}, color, {uvMin.x, uvMin.y}},
        UIVertex{{min.x, max.y, 0.0f}, color, {uvMin.x, uvMax.y}},
        UIVertex{{max.x, max.y, 0.0f}, color, {uvMax.x, uvMax.y}},
        UIVertex{{max.x, min.y, 0.0f}, color, {uvMax.x, uvMin.y}},
    });
}

UIVertex VertexHelper::GetVertex(int index) const {
    if (index < 0 || index >= currentVertCount()) return {};
    return _vertices[static_cast<std::size_t>(index)];
}

void VertexHelper::SetVertex(int index, const UIVertex& vertex) {
    if (index < 0 || index >= currentVertCount()) return;
    _vertices[static_cast<std::size_t>(index)] = vertex;
}

float VertexHelper::TriangleArea() const {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < _indices.size(); i += 3) {
        const Vector3& a = _vertices[static_cast<std::size_t>(_indices[i])].position;
        const Vector3& b = _vertices[static_cast<std::size_t>(_indices[i + 1])].position;
        const Vector3& c = _vertices[static_cast<std::size_t>(_indices[i + 2])].position;
        // Half the x/y cross product; z is ignored. The absolute value stops opposite windings
        // from cancelling out.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0f;
    }
    return area;
}
