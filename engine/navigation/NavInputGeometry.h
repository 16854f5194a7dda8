#pragma once
#include <engine/math/Bounds.h>
#include <engine/math/LayerMask.h>
#include <engine/math/Vector3.h>

#include <vector>

/// The triangles a surface bakes from: every solid collider of the active
/// scene on the layer mask, turned into world-space triangles whose normals
/// point out of the shape (closed shapes) or up (mesh colliders, which are
/// surfaces only and may be authored with either winding).
struct NavInputGeometry {
    std::vector<float> vertices;  // x, y, z triples
    std::vector<int> triangles;   // index triples

    int vertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    /// The box around every vertex; false when there are none.
    bool GetBounds(Vector3& min, Vector3& max) const;

    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c);
    /// A whole box, sphere or capsule; its triangles face away from `inside`.
    void AddClosed(const std::vector<Vector3>& points, const std::vector<int>& tris, const Vector3& inside);

    /// The colliders of the active scene whose objects are on `layerMask`
    /// (enabled, active in hierarchy, not triggers), in hierarchy order.
    static NavInputGeometry Collect(LayerMask layerMask);
};
