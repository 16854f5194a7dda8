/*
 * Checks the built-in primitive meshes for size, centring, unit normals, UV range and winding.
 * Both tests walk the same table of shapes and ask PrimitiveMesh for its shared mesh, so a shape
 * added to the table gets every general check. The plane and the quad are open, so their facing is
 * checked separately by a normal.
 */
#include <engine/render/Mesh.h>
#include <engine/render/PrimitiveMesh.h>

#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

namespace {

class PrimitiveMeshes : public WorldTest {};

// What is expected of one primitive. The size is the full extent along each axis, not half of it,
// so the capsule's 2 in y means from -1 to 1.
struct Shape {
    PrimitiveType type;
    Vector3 size;
    // Closed shapes face away from their centre everywhere.
    bool closed;
};

const Shape SHAPES[] = {
    {PrimitiveType::Plane, {10.0f, 0.0f, 10.0f}, false},  {PrimitiveType::Cube, {1.0f, 1.0f, 1.0f}, true},
    {PrimitiveType::Sphere, {1.0f, 1.0f, 1.0f}, true},    {PrimitiveType::Capsule, {1.0f, 2.0f, 1.0f}, true},
    {PrimitiveType::Cylinder, {1.0f, 2.0f, 1.0f}, true},  {PrimitiveType::Quad, {1.0f, 1.0f, 0.0f}, false},
};

}  // namespace

TEST_F(PrimitiveMeshes, EachShapeHasItsSizeCentredWithNormalsAndUVs) {
    for (const Shape& shape : SHAPES) {
        SCOPED_TRACE(static_cast<int>(shape.type));
        const Mesh* mesh = PrimitiveMesh::Shared(shape.type);
        ASSERT_NE(mesh, nullptr);
        // A second request must give the same pointer, so changing a shared mesh would change it
        // for everyone who uses it.
        EXPECT_EQ(PrimitiveMesh::Shared(shape.type), mesh);  // shared
        const Bounds& box = mesh->bounds();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(box.size()[axis], shape.size[axis], 1e-4f);
            EXPECT_NEAR(box.center[axis], 0.0f, 1e-4f);
        }
        // The counts are compared with ASSERT because the winding test relies on every vertex
        // having a normal.
        ASSERT_EQ(mesh->normals().size(), mesh->vertices().size());
        ASSERT_EQ(mesh->uv().size(), mesh->vertices().size());
        for (const Vector3& n : mesh->normals()) EXPECT_NEAR(n.magnitude(), 1.0f, 1e-4f);
        for (const Vector2& uv : mesh->uv()) {
            EXPECT_TRUE(uv.x >= 0.0f && uv.x <= 1.0f && uv.y >= 0.0f && uv.y <= 1.0f);
        }
        EXPECT_GT(mesh->GetTriangles().size(), 0u);
    }
    // None has no geometry and gives null, so a caller has to check before using the result.
    EXPECT_EQ(PrimitiveMesh::Shared(PrimitiveType::None), nullptr);
}

// Faces are wound clockwise as seen from the side their normals point to
// (the engine's convention, which the window culls by): the face normal by
// the left-handed cross product agrees with the vertex normals, and closed
// shapes point outward.
TEST_F(PrimitiveMeshes, EveryFaceIsWoundToFaceOutward) {
    for (const Shape& shape : SHAPES) {
        SCOPED_TRACE(static_cast<int>(shape.type));
        const Mesh* mesh = PrimitiveMesh::Shared(shape.type);
        const auto& v = mesh->vertices();
        const auto& n = mesh->normals();
        const auto triangles = mesh->GetTriangles();
        int wrong = 0;
        // Takes three indices at a time, and the i + 2 bound keeps a trailing partial triangle
        // from being read.
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const auto a = static_cast<std::size_t>(triangles[i]), b = static_cast<std::size_t>(triangles[i + 1]),
                       c = static_cast<std::size_t>(triangles[i + 2]);
            const Vector3 face = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
            // A triangle with almost no area has no reliable direction, so it is left out of the
            // count.
            if (face.magnitude() < 1e-8f) continue;
            const Vector3 centre = (v[a] + v[b] + v[c]) * (1.0f / 3.0f);
            const bool agrees = Vector3::Dot(face, n[a] + n[b] + n[c]) > 0.0f;
            // The shapes are centred on the origin, so a triangle's centre also points outward
            // from the shape. On the cube's top, centres have y = 0.5 and an upward face gives a
            // positive dot product. An open shape passes through this origin, so the test would
            // mean nothing there.
            const bool outward = !shape.closed || Vector3::Dot(face, centre) > 0.0f;
            if (!agrees || !outward) ++wrong;
        }
        // Counting first gives one failure per shape with the number of bad faces, instead of one
        // failure per triangle.
        EXPECT_EQ(wrong, 0);
    }
    // The plane faces up and the quad towards -z.
    EXPECT_GT(PrimitiveMesh::Shared(PrimitiveType::Plane)->normals()[0].y, 0.99f);
    EXPECT_LT(PrimitiveMesh::Shared(PrimitiveType::Quad)->normals()[0].z, -0.99f);
}
