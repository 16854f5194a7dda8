/*
 * Turns the scene's solid colliders into one triangle soup in world space for the bake. Collect
 * filters the colliders and hands each to AddCollider, which sends mesh triangles one by one to
 * AddTriangle and builds a rough polyhedron for the other shapes, placed in the world and passed
 * to AddClosed. Both append to the same two arrays, so new indices start at the vertex count found
 * on entry. The winding is settled there, because Recast judges walkability by a triangle's
 * normal.
 */
#include <engine/navigation/NavInputGeometry.h>

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/math/Mathf.h>
#include <engine/physics/Collider.h>
#include <engine/scene/Scene.h>
#include <engine/scene/SceneManager.h>

#include <algorithm>
#include <cmath>

namespace {

// Round shapes are baked as coarse polyhedra: the voxels are coarser still.
constexpr int ROUND_SEGMENTS = 12;
// Rings from just above a pole to the equator of one half: with 3 they lie at -60, -30 and 0
// degrees of latitude.
constexpr int CAP_RINGS = 3;

void Push(std::vector<float>& out, const Vector3& v) {
    out.push_back(v.x);
    out.push_back(v.y);
    out.push_back(v.z);
}

// Not normalised: callers use only its sign, and a triangle without area gives zero, which neither
// caller swaps.
Vector3 Normal(const Vector3& a, const Vector3& b, const Vector3& c) { return Vector3::Cross(b - a, c - a); }

struct Polyhedron {
    std::vector<Vector3> points;
    std::vector<int> tris;

    // The corners must run round the rim, since the split is along a-c. The turning direction is
    // free, as AddClosed orients each triangle later.
    void Quad(int a, int b, int c, int d) { tris.insert(tris.end(), {a, b, c, a, c, d}); }
};

Polyhedron BoxPolyhedron(const Vector3& h) {
    Polyhedron p;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of the index pick the sign of x, y and z: corner 5 is (+x, -y, +z).
        p.points.push_back({(i & 1) != 0 ? h.x : -h.x, (i & 2) != 0 ? h.y : -h.y, (i & 4) != 0 ? h.z : -h.z});
    }
    p.Quad(0, 1, 3, 2);
    p.Quad(4, 5, 7, 6);
    p.Quad(0, 1, 5, 4);
    p.Quad(2, 3, 7, 6);
    p.Quad(0, 2, 6, 4);
    p.Quad(1, 3, 7, 5);
    return p;
}

/// Rings of a sphere of `radius` split at the equator and pulled apart by
/// `halfSegment` along Y: a sphere when it is 0, a capsule otherwise.
Polyhedron CapsulePolyhedron(float radius, float halfSegment) {
    Polyhedron p;
    p.points.push_back({0.0f, -halfSegment - radius, 0.0f});
    std::vector<std::pair<float, float>> rings;  // (y of the ring, radius of the ring)
    for (int i = 1; i <= CAP_RINGS; ++i) {
        float angle = -Mathf::PI * 0.5f + Mathf::PI * 0.5f * static_cast<float>(i) / CAP_RINGS;
        rings.emplace_back(-halfSegment + radius * std::sin(angle), radius * std::cos(angle));
    }
    // Mirrors the rings from the equator outward, so heights keep rising. The equator appears
    // twice, and the band between the pair forms a capsule's straight side or has no area in a
    // sphere.
    for (int i = CAP_RINGS - 1; i >= 0; --i) {
        rings.emplace_back(-rings[static_cast<std::size_t>(i)].first, rings[static_cast<std::size_t>(i)].second);
    }
    for (const auto& [y, r] : rings) {
        for (int s = 0; s < ROUND_SEGMENTS; ++s) {
            float angle = 2.0f * Mathf::PI * static_cast<float>(s) / ROUND_SEGMENTS;
            p.points.push_back({r * std::cos(angle), y, r * std::sin(angle)});
        }
    }
    p.points.push_back({0.0f, halfSegment + radius, 0.0f});
    const int top = static_cast<int>(p.points.size()) - 1;
    const int ringCount = static_cast<int>(rings.size());
    // Point 0 is the lower pole, then come the rings. The modulo closes each ring: at(1, 12) is
    // 13, the same as at(1, 0).
    auto at = [](int ring, int s) { return 1 + ring * ROUND_SEGMENTS + (s % ROUND_SEGMENTS); };
    for (int s = 0; s < ROUND_SEGMENTS; ++s) {
        p.tris.insert(p.tris.end(), {0, at(0, s), at(0, s + 1)});
        p.tris.insert(p.tris.end(), {top, at(ringCount - 1, s), at(ringCount - 1, s + 1)});
        for (int ring = 0; ring + 1 < ringCount; ++ring) p.Quad(at(ring, s), at(ring, s + 1), at(ring + 1, s + 1), at(ring + 1, s));
    }
    return p;
}

/// Turns a shape frame whose capsule runs along `axis` into one along Y.
Quaternion AxisToY(int axis) {
    // Carries the Y axis the polyhedron is built along onto X. Both caps are alike, so which end
    // points which way does not matter.
    if (axis == 0) return Quaternion::Euler(0.0f, 0.0f, 90.0f);
    if (axis == 2) return Quaternion::Euler(90.0f, 0.0f, 0.0f);
    return Quaternion::identity();
}

void AddCollider(NavInputGeometry& geometry, const Collider& collider) {
    const Transform* t = collider.transform();
    const Vector3 scale = t->lossyScale();
    const Quaternion rotation = t->rotation();
    const ColliderShape shape = collider.Shape(scale);
    const Vector3 origin = ColliderGeometry::ShapeOrigin(collider, t->position(), rotation, scale);
    if (shape.kind == ColliderShape::Kind::Mesh) {
        if (shape.vertices == nullptr || shape.triangles == nullptr) return;
        const std::vector<Vector3>& vertices = *shape.vertices;
        const std::vector<int>& tris = *shape.triangles;
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
            Vector3 v[3];
            // Scale comes before rotation and offset, and AddTriangle sees the final world points,
            // so a mirroring scale cannot upset the winding it picks.
            for (int k = 0; k < 3; ++k) v[k] = origin + rotation * Vector3::Scale(vertices[static_cast<std::size_t>(tris[i + static_cast<std::size_t>(k)])], shape.scale);
            geometry.AddTriangle(v[0], v[1], v[2]);
        }
        return;
    }
    Polyhedron p;
    Quaternion frame = rotation;
    if (shape.kind == ColliderShape::Kind::Box) {
        p = BoxPolyhedron(shape.halfExtents);
    } else if (shape.kind == ColliderShape::Kind::Sphere) {
        p = CapsulePolyhedron(shape.radius, 0.0f);
    } else {
        p = CapsulePolyhedron(shape.radius, shape.halfSegment);
        frame = rotation * AxisToY(shape.axis);
    }
    // The points must be in world space first, because AddClosed compares them with `origin`, the
    // middle of each of these shapes.
    for (Vector3& point : p.points) point = origin + frame * point;
    geometry.AddClosed(p.points, p.tris, origin);
}

bool Collects(const Collider& collider, LayerMask layerMask) {
    return collider.isActiveAndEnabled() && !collider.isTrigger() && layerMask.Contains(collider.gameObject()->layer());
}

}  // namespace

bool NavInputGeometry::GetBounds(Vector3& min, Vector3& max) const {
    if (vertices.empty()) return false;
    min = max = {vertices[0], vertices[1], vertices[2]};
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const Vector3 v{vertices[i], vertices[i + 1], vertices[i + 2]};
        min = Vector3::Min(min, v);
        max = Vector3::Max(max, v);
    }
    return true;
}

void NavInputGeometry::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c) {
    const int first = vertexCount();
    Push(vertices, a);
    // Recast walks triangles whose normal (b - a) × (c - a) points up.
    const bool up = Normal(a, b, c).y >= 0.0f;
    // Swapping two corners flips the normal. With a (0,0,0), b (1,0,0), c (0,0,1) it points to -Y,
    // so a, c, b is stored; vertical triangles keep their order.
    Push(vertices, up ? b : c);
    Push(vertices, up ? c : b);
    triangles.insert(triangles.end(), {first, first + 1, first + 2});
}

void NavInputGeometry::AddClosed(const std::vector<Vector3>& points, const std::vector<int>& tris,
                                 const Vector3& inside) {
    const int first = vertexCount();
    for (const Vector3& p : points) Push(vertices, p);
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        int a = tris[i], b = tris[i + 1], c = tris[i + 2];
        const Vector3& pa = points[static_cast<std::size_t>(a)];
        const Vector3& pb = points[static_cast<std::size_t>(b)];
        const Vector3& pc = points[static_cast<std::size_t>(c)];
        const Vector3 centroid = (pa + pb + pc) / 3.0f;
        // A face turned towards `inside` has a negative dot product and is reversed. This only
        // holds for convex shapes around that point.
        if (Vector3::Dot(Normal(pa, pb, pc), centroid - inside) < 0.0f) std::swap(b, c);
        triangles.insert(triangles.end(), {first + a, first + b, first + c});
    }
}

NavInputGeometry NavInputGeometry::Collect(LayerMask layerMask) {
    NavInputGeometry geometry;
    for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) {
        for (Collider* collider : root->GetComponentsInChildren<Collider>(false)) {
            if (Collects(*collider, layerMask)) AddCollider(geometry, *collider);
        }
    }
    return geometry;
}
