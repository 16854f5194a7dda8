/*
 * Checks the rules a Mesh keeps while its channels are replaced: storage is reused, bad input
 * leaves it as it was, and channels of different lengths never stay together. Vertices set the
 * count that the other channels and the triangle indices are checked against, so the tests set
 * them first. Refusals are read from the log, and changeCount() shows whether a call altered the
 * mesh.
 */
#include <engine/core/LogCapture.h>
#include <engine/render/Mesh.h>

#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class MeshTest : public WorldTest {};

// A unit square on the ground, listed clockwise when seen from above.
const std::vector<Vector3> QUAD{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
// Two triangles that share the edge between vertices 0 and 2. The highest index is 3, so the quad
// needs all four vertices.
const std::vector<int> QUAD_TRIANGLES{0, 1, 2, 0, 2, 3};

// The order matters: triangles, UVs and colours are checked against the vertex count, and the
// normals are worked out from vertices and triangles together.
void FillQuad(Mesh& mesh) {
    mesh.SetVertices(QUAD);
    mesh.SetTriangles(QUAD_TRIANGLES, 0);
    mesh.SetUVs(std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh.SetColors(std::vector<Color>(4, Color::white()));
    mesh.RecalculateNormals();
}

TEST_F(MeshTest, ClearAndTheSettersReuseTheStorageOfEveryChannel) {
    Mesh mesh("Ground");
    FillQuad(mesh);
    // These raw addresses are compared again after the rebuilds. An unchanged address means the
    // channel did not move to a new allocation.
    const Vector3* vertices = mesh.vertices().data();
    const Vector3* normals = mesh.normals().data();
    const Vector2* uv = mesh.uv().data();
    const Color* colors = mesh.colors().data();
    const int* triangles = mesh.GetTriangles(0).data();
    const auto changes = mesh.changeCount();

    for (int rebuild = 0; rebuild < 3; ++rebuild) {
        mesh.Clear();
        EXPECT_EQ(mesh.vertexCount(), 0);
        EXPECT_EQ(mesh.indexCount(), 0);
        EXPECT_TRUE(mesh.normals().empty());
        FillQuad(mesh);
    }
    // A smaller rebuild fits in the same storage too.
    mesh.Clear();
    // Three vertices need no more room than the four before them, so the addresses must hold here
    // as well.
    mesh.SetVertices(std::vector<Vector3>(QUAD.begin(), QUAD.begin() + 3));
    mesh.SetTriangles(std::vector<int>{0, 1, 2}, 0);
    mesh.RecalculateNormals();

    EXPECT_EQ(mesh.vertices().data(), vertices);
    EXPECT_EQ(mesh.normals().data(), normals);
    EXPECT_EQ(mesh.GetTriangles(0).data(), triangles);
    mesh.SetUVs(std::vector<Vector2>(3));
    mesh.SetColors(std::vector<Color>(3));
    EXPECT_EQ(mesh.uv().data(), uv);
    EXPECT_EQ(mesh.colors().data(), colors);
    EXPECT_GT(mesh.changeCount(), changes);  // the window re-uploads on this
}

TEST_F(MeshTest, AClockwiseQuadFacesUpAndItsBoundsHoldEveryVertex) {
    Mesh mesh;
    std::vector<Vector3> raised = QUAD;
    // Doubles the square and moves it, so corner (0, 0, 0) becomes (-3, 0.5, 4) and corner (1, 0,
    // 1) becomes (-1, 0.5, 6). Those two are the bounds expected below.
    for (Vector3& v : raised) v = v * 2.0f + Vector3(-3, 0.5f, 4);
    mesh.SetVertices(raised);
    mesh.SetTriangles(QUAD_TRIANGLES, 0);
    mesh.RecalculateNormals();
    ASSERT_EQ(mesh.normals().size(), 4u);
    for (const Vector3& n : mesh.normals()) EXPECT_EQ(n, Vector3::up());
    EXPECT_EQ(mesh.bounds().min(), Vector3(-3, 0.5f, 4));
    EXPECT_EQ(mesh.bounds().max(), Vector3(-1, 0.5f, 6));

    // Listed the other way round it faces down; a vertex no triangle uses has no normal.
    raised.push_back({9, 9, 9});
    mesh.SetVertices(raised);
    // Swapping two indices of each triangle reverses its winding and with it the sign of the
    // normal.
    mesh.SetTriangles(std::vector<int>{0, 2, 1, 0, 3, 2}, 0);
    mesh.RecalculateNormals();
    EXPECT_EQ(mesh.normals()[1], Vector3::down());
    EXPECT_EQ(mesh.normals()[4], Vector3::zero());
    // Bounds come from the vertices and not from the triangles, so the unused fifth vertex still
    // stretches them.
    EXPECT_EQ(mesh.bounds().max(), Vector3(9, 9, 9));
}

TEST_F(MeshTest, ASliverTriangleStillGetsAUnitNormal) {
    Mesh mesh;
    // With sides of 1e-4 the cross product is only about 1e-8 long, so a normalise step that
    // treats short vectors as zero would lose this normal.
    mesh.SetVertices(std::vector<Vector3>{{0, 0, 0}, {0, 0, 1e-4f}, {1e-4f, 0, 1e-4f}});
    mesh.SetTriangles(std::vector<int>{0, 1, 2}, 0);
    mesh.RecalculateNormals();
    EXPECT_NEAR(mesh.normals()[0].y, 1.0f, 1e-5f);
}

TEST_F(MeshTest, SixteenBitIndicesHoldAtMost65535Vertices) {
    LogCapture log;
    Mesh mesh("Big");
    EXPECT_EQ(mesh.indexFormat(), IndexFormat::UInt16);
    // The largest count that 16-bit indices accept. One vertex more is refused below, and the mesh
    // keeps these 65535.
    mesh.SetVertices(std::vector<Vector3>(65535));
    EXPECT_EQ(mesh.vertexCount(), 65535);
    EXPECT_TRUE(log.errors().empty());

    mesh.SetVertices(std::vector<Vector3>(65536));
    EXPECT_EQ(mesh.vertexCount(), 65535);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_TRUE(log.Contains("Mesh \"Big\": 65536 vertices do not fit 16-bit indices"));

    mesh.SetIndexFormat(IndexFormat::UInt32);
    mesh.SetVertices(std::vector<Vector3>(70000));
    EXPECT_EQ(mesh.vertexCount(), 70000);
    // Going back to 16 bits is refused while 70000 vertices are held, so the format stays at 32
    // bits and a second error is logged.
    mesh.SetIndexFormat(IndexFormat::UInt16);
    EXPECT_EQ(mesh.indexFormat(), IndexFormat::UInt32);
    EXPECT_EQ(log.errors().size(), 2u);
}

TEST_F(MeshTest, BadInputIsRefusedWithAnErrorAndTheMeshKept) {
    // One bad change and the start of the error it must log. The message is matched after the
    // "Mesh \"Tile\": " prefix, so every error also has to name its mesh.
    struct Case {
        const char* name;
        std::function<void(Mesh&)> change;
        const char* message;
    };
    const std::vector<Case> cases{
        {"index past the vertices", [](Mesh& m) { m.SetTriangles(std::vector<int>{0, 1, 4}, 0); },
         "triangle index 4 at 2 is outside the 4 vertices"},
        {"negative index", [](Mesh& m) { m.SetTriangles(std::vector<int>{0, -1, 2}, 0); }, "triangle index -1 at 1"},
        {"not whole triangles", [](Mesh& m) { m.SetTriangles(std::vector<int>{0, 1}, 0); }, "2 triangle indices are not whole triangles"},
        {"missing sub-mesh", [](Mesh& m) { m.SetTriangles(std::vector<int>{0, 1, 2}, 1); }, "no sub-mesh 1"},
        {"UVs of another length", [](Mesh& m) { m.SetUVs(std::vector<Vector2>(3)); }, "3 UVs for 4 vertices"},
        {"colours of another length", [](Mesh& m) { m.SetColors(std::vector<Color>(5)); }, "5 colours for 4"},
        {"normals of another length", [](Mesh& m) { m.SetNormals(std::vector<Vector3>(1)); }, "1 normals for 4"},
        {"vertices the triangles outgrow", [](Mesh& m) { m.SetVertices(std::vector<Vector3>(3)); },
         "3 vertices are fewer than the triangles use (index 3)"},
        {"no sub-mesh at all", [](Mesh& m) { m.SetSubMeshCount(0); }, "a sub-mesh count of 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // A new mesh and a new log for each case, so that one refusal cannot hide or add to
        // another.
        Mesh mesh("Tile");
        FillQuad(mesh);
        // Read after the quad is filled, so any later difference comes from the refused call.
        const auto changes = mesh.changeCount();
        c.change(mesh);
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_TRUE(log.Contains(std::string("Mesh \"Tile\": ") + c.message)) << log.errors()[0].message;
        EXPECT_EQ(mesh.vertices(), QUAD);
        // The triangles are copied into a vector because the comparison with QUAD_TRIANGLES needs
        // the same type on both sides.
        EXPECT_EQ(std::vector<int>(mesh.GetTriangles(0).begin(), mesh.GetTriangles(0).end()), QUAD_TRIANGLES);
        EXPECT_EQ(mesh.uv().size(), 4u);
        EXPECT_EQ(mesh.colors().size(), 4u);
        EXPECT_EQ(mesh.subMeshCount(), 1);
        // A refused change must not count as one, or the mesh would be uploaded again for nothing.
        EXPECT_EQ(mesh.changeCount(), changes);
    }
}

TEST_F(MeshTest, SubMeshesKeepTheirOwnTrianglesAndANewVertexCountDropsStaleChannels) {
    Mesh mesh;
    FillQuad(mesh);
    mesh.SetSubMeshCount(2);
    mesh.SetTriangles(std::vector<int>{0, 2, 3}, 1);
    EXPECT_EQ(mesh.GetTriangles(0).size(), 6u);
    EXPECT_EQ(mesh.GetTriangles(1)[1], 2);
    // Six indices in sub-mesh 0 and three in sub-mesh 1.
    EXPECT_EQ(mesh.indexCount(), 9);
    // Shrinking drops the triangles of sub-mesh 1 for good, so growing again gives an empty
    // sub-mesh and not the old three indices.
    mesh.SetSubMeshCount(1);
    mesh.SetSubMeshCount(2);
    EXPECT_TRUE(mesh.GetTriangles(1).empty());

    mesh.SetVertices(QUAD);  // the same count: the other channels still match
    EXPECT_EQ(mesh.uv().size(), 4u);
    std::vector<Vector3> more = QUAD;
    more.push_back({2, 0, 2});
    // Five vertices no longer match four UVs, colours and normals, so those channels are emptied.
    // The triangles still fit, since their highest index is 3.
    mesh.SetVertices(more);
    EXPECT_TRUE(mesh.uv().empty());
    EXPECT_TRUE(mesh.colors().empty());
    EXPECT_TRUE(mesh.normals().empty());
}

TEST_F(MeshTest, ACopyIsIndependentAndClearKeepsTheLayoutUnlessAsked) {
    Mesh mesh("Source");
    mesh.SetIndexFormat(IndexFormat::UInt32);
    // Neither this flag nor the 32-bit format is a default, so finding them on the copy shows that
    // they were carried over.
    mesh.MarkDynamic();
    FillQuad(mesh);
    auto copy = Mesh::Copy(mesh);
    EXPECT_NE(copy->GetInstanceID(), mesh.GetInstanceID());
    EXPECT_EQ(copy->name(), "Source");
    EXPECT_EQ(copy->vertices(), QUAD);
    EXPECT_EQ(copy->normals(), mesh.normals());
    EXPECT_EQ(copy->indexFormat(), IndexFormat::UInt32);
    EXPECT_TRUE(copy->isDynamic());
    copy->Clear();
    EXPECT_EQ(mesh.vertexCount(), 4);
    EXPECT_EQ(copy->indexFormat(), IndexFormat::UInt32);
    // Passing false also resets the index format to 16 bits, while the dynamic flag survives both
    // kinds of clear.
    copy->Clear(false);
    EXPECT_EQ(copy->indexFormat(), IndexFormat::UInt16);
    EXPECT_TRUE(copy->isDynamic());
}

}  // namespace
