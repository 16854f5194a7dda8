#include <engine/render/PrimitiveMesh.h>

#include <engine/core/StaticSlot.h>
#include <engine/math/Mathf.h>
#include <engine/render/Mesh.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int SHAPE_COUNT = 7;
// Round shapes: enough segments that a unit on a phone screen reads round,
// few enough that hundreds of them stay cheap to draw where a software
// renderer shades every vertex on the CPU.
constexpr int SEGMENTS = 12;
constexpr int RINGS = 6;

struct Shape {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;

    int Add(const Vector3& position, const Vector3& normal, Vector2 uv) {
        positions.push_back(position);
        normals.push_back(normal);
        uvs.push_back(uv);
        return static_cast<int>(positions.size()) - 1;
    }

    // Wound so that the face is clockwise seen from where its vertices' normals
    // point, as every mesh of the engine faces its viewer.
    void Triangle(int a, int b, int c) {
        const Vector3 face = Vector3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
        const Vector3 outward = normals[a] + normals[b] + normals[c];
        if (Vector3::Dot(face, outward) < 0.0f) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }

    void Quad(int a, int b, int c, int d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    std::unique_ptr<Mesh> Build(const char* name) const {
        auto mesh = std::make_unique<Mesh>(name);
        if (positions.size() > static_cast<std::size_t>(Mesh::MAX_UINT16_VERTICES)) {
            mesh->SetIndexFormat(IndexFormat::UInt32);
        }
        mesh->SetVertices(positions);
        mesh->SetNormals(normals);
        mesh->SetUVs(uvs);
        mesh->SetTriangles(triangles);
        return mesh;
    }
};

// A flat grid of `cells` × `cells` squares over `size` × `size`, centred,
// in the plane of `right` and `up`, facing `normal`.
void Grid(Shape& s, float size, int cells, const Vector3& centre, const Vector3& right, const Vector3& up,
          const Vector3& normal) {
    const int first = static_cast<int>(s.positions.size());
    for (int row = 0; row <= cells; ++row) {
        for (int col = 0; col <= cells; ++col) {
            const float u = static_cast<float>(col) / static_cast<float>(cells);
            const float v = static_cast<float>(row) / static_cast<float>(cells);
            s.Add(centre + right * ((u - 0.5f) * size) + up * ((v - 0.5f) * size), normal, {u, v});
        }
    }
    for (int row = 0; row < cells; ++row) {
        for (int col = 0; col < cells; ++col) {
            const int at = first + row * (cells + 1) + col;
            s.Quad(at, at + cells + 1, at + cells + 2, at + 1);
        }
    }
}

// One ring of the profile a round shape is turned from: its radius, height
// and the normal's outward and upward parts there.
struct Ring {
    float radius;
    float y;
    float normalOut;
    float normalUp;
};

// Turns the rings around the y axis, joining each ring to the next.
void Lathe(Shape& s, const std::vector<Ring>& rings) {
    const int first = static_cast<int>(s.positions.size());
    for (std::size_t r = 0; r < rings.size(); ++r) {
        const Ring& ring = rings[r];
        const float v = static_cast<float>(r) / static_cast<float>(rings.size() - 1);
        for (int seg = 0; seg <= SEGMENTS; ++seg) {
            const float u = static_cast<float>(seg) / static_cast<float>(SEGMENTS);
            const float angle = u * 2.0f * Mathf::PI;
            const float x = std::cos(angle), z = std::sin(angle);
            s.Add({x * ring.radius, ring.y, z * ring.radius},
                  Vector3(x * ring.normalOut, ring.normalUp, z * ring.normalOut).normalized(), {u, v});
        }
    }
    const int stride = SEGMENTS + 1;
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
        for (int seg = 0; seg < SEGMENTS; ++seg) {
            const int at = first + static_cast<int>(r) * stride + seg;
            // The pole rings have no radius: one of the pair of triangles is empty.
            if (rings[r].radius > 0.0f) s.Triangle(at, at + 1, at + stride + 1);
            if (rings[r + 1].radius > 0.0f) s.Triangle(at, at + stride + 1, at + stride);
        }
    }
}

// A flat disc closing a cylinder, facing up or down.
void Cap(Shape& s, float y, float radius, float facing) {
    const Vector3 normal{0.0f, facing, 0.0f};
    const int centre = s.Add({0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
    for (int seg = 0; seg <= SEGMENTS; ++seg) {
        const float angle = static_cast<float>(seg) / static_cast<float>(SEGMENTS) * 2.0f * Mathf::PI;
        const float x = std::cos(angle), z = std::sin(angle);
        s.Add({x * radius, y, z * radius}, normal, {0.5f + 0.5f * x, 0.5f + 0.5f * z});
    }
    for (int seg = 0; seg < SEGMENTS; ++seg) s.Triangle(centre, centre + 1 + seg, centre + 2 + seg);
}

// Half a sphere's rings (bottom pole to equator, or equator to top pole), raised by `lift`.
void HemisphereRings(std::vector<Ring>& rings, float radius, float lift, bool upper) {
    const int half = RINGS / 2;
    for (int i = 0; i <= half; ++i) {
        const float t = static_cast<float>(upper ? half + i : i) / static_cast<float>(RINGS);
        const float polar = (t - 0.5f) * Mathf::PI;  // -90° at the bottom pole
        const float out = std::cos(polar), up = std::sin(polar);
        const bool pole = (!upper && i == 0) || (upper && i == half);
        rings.push_back({pole ? 0.0f : radius * out, lift + radius * up, out, up});
    }
}

std::unique_ptr<Mesh> Build(PrimitiveType type) {
    Shape s;
    switch (type) {
        case PrimitiveType::Plane:
            Grid(s, 10.0f, 10, Vector3::zero(), Vector3::right(), Vector3::forward(), Vector3::up());
            return s.Build("Plane");
        case PrimitiveType::Quad:
            Grid(s, 1.0f, 1, Vector3::zero(), Vector3::right(), Vector3::up(), Vector3::back());
            return s.Build("Quad");
        case PrimitiveType::Cube: {
            const std::array<Vector3, 6> normals{Vector3::up(),      Vector3::down(), Vector3::right(),
                                                 Vector3::left(),    Vector3::forward(), Vector3::back()};
            for (const Vector3& n : normals) {
                // Any two directions across the face; the winding follows the normal.
                const Vector3 across = std::fabs(n.y) > 0.5f ? Vector3::right() : Vector3::up();
                const Vector3 other = Vector3::Cross(n, across);
                Grid(s, 1.0f, 1, n * 0.5f, across, other, n);
            }
            return s.Build("Cube");
        }
        case PrimitiveType::Sphere: {
            std::vector<Ring> rings;
            for (int i = 0; i <= RINGS; ++i) {
                const float polar = (static_cast<float>(i) / static_cast<float>(RINGS) - 0.5f) * Mathf::PI;
                const float out = std::cos(polar), up = std::sin(polar);
                const bool pole = i == 0 || i == RINGS;
                rings.push_back({pole ? 0.0f : 0.5f * out, 0.5f * up, out, up});
            }
            Lathe(s, rings);
            return s.Build("Sphere");
        }
        case PrimitiveType::Capsule: {
            // Two half spheres of radius 0.5 whose centres are 1 apart, joined by the side.
            std::vector<Ring> rings;
            HemisphereRings(rings, 0.5f, -0.5f, false);
            HemisphereRings(rings, 0.5f, 0.5f, true);
            Lathe(s, rings);
            return s.Build("Capsule");
        }
        case PrimitiveType::Cylinder:
            Lathe(s, {{0.5f, -1.0f, 1.0f, 0.0f}, {0.5f, 1.0f, 1.0f, 0.0f}});
            Cap(s, 1.0f, 0.5f, 1.0f);
            Cap(s, -1.0f, 0.5f, -1.0f);
            return s.Build("Cylinder");
        case PrimitiveType::None: break;
    }
    return nullptr;
}

}  // namespace

namespace PrimitiveMesh {

Mesh* Shared(PrimitiveType type) {
    const int index = static_cast<int>(type);
    if (index <= 0 || index >= SHAPE_COUNT) return nullptr;
    static StaticSlot<std::array<std::unique_ptr<Mesh>, SHAPE_COUNT>> meshes("Primitive meshes");
    auto& slot = (*meshes)[index];
    if (slot == nullptr) slot = Build(type);
    return slot.get();
}

}  // namespace PrimitiveMesh
