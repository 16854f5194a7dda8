/*
 * Checks how long a mesh draw stays in the list that Graphics keeps, what the draw remembers, and
 * which draws are refused. The fixture builds a one-triangle mesh, the tests ask for draws and
 * move frames on with World::Step(), and Listed() reads the shared list after each stage. The
 * timing tests therefore depend on whether a draw is asked for between steps or from a routine
 * inside one.
 */
#include <engine/core/GameObject.h>
#include <engine/core/LogCapture.h>
#include <engine/loop/Routine.h>
#include <engine/loop/World.h>
#include <engine/render/Camera.h>
#include <engine/render/Graphics.h>
#include <engine/render/Material.h>
#include <engine/render/Mesh.h>

#include "tests/support/HookProbe.h"
#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class GraphicsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Vertices go in before triangles, because triangle indices are checked against the
        // vertices present. One triangle in sub-mesh 0 is all the mesh has, which is what makes
        // sub-mesh 1 a bad argument in the refusal test.
        mesh.SetVertices(std::vector<Vector3>{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}});
        mesh.SetTriangles(std::vector<int>{0, 1, 2}, 0);
    }
    void Draw() { Graphics::DrawMesh(&mesh, Vector3::zero(), Quaternion::identity(), &material, 6); }
    static std::size_t Listed() { return Graphics::meshDraws().size(); }

    Mesh mesh{"Tile"};
    Material material;
};

// The coroutine keeps raw pointers across its suspension, so the mesh and material must outlive
// the step that resumes it. Here both are fixture members, which last for the whole test.
Routine DrawAtEndOfFrame(Mesh* mesh, Material* material) {
    co_await WaitForEndOfFrame{};
    Graphics::DrawMesh(mesh, Vector3::zero(), Quaternion::identity(), material, 0);
}

TEST_F(GraphicsTest, ADrawLastsOneFrame) {
    Draw();
    EXPECT_EQ(Listed(), 1u);  // asked for between frames: drawn by the next frame's cameras
    World::Step();
    EXPECT_EQ(Listed(), 1u);  // still readable after the frame that drew it
    World::Step();
    EXPECT_EQ(Listed(), 0u);

    // Drawing every frame keeps one draw listed, never a pile.
    for (int frame = 0; frame < 3; ++frame) {
        // The draw from the previous round is dropped during the step that draws this one, so the
        // count after each step is 1 and not 1, 2, 3.
        Draw();
        World::Step();
        EXPECT_EQ(Listed(), 1u);
    }
}

TEST_F(GraphicsTest, ADrawAskedForAtTheEndOfAFrameIsDrawnByTheNextFrame) {
    auto* host = GameObject::Create("Host")->AddComponent<HookProbe>();
    host->StartRoutine(DrawAtEndOfFrame(&mesh, &material));
    // This step resumes the routine at its end of frame, after which the draw is listed. The
    // second step draws it and the third drops it, giving counts of 1, 1 and 0.
    World::Step();
    ASSERT_EQ(Listed(), 1u);
    World::Step();
    EXPECT_EQ(Listed(), 1u);
    World::Step();
    EXPECT_EQ(Listed(), 0u);
}

TEST_F(GraphicsTest, ADrawKeepsItsArgumentsAndACopyOfTheBlock) {
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    MaterialPropertyBlock block;
    block.SetFloat("_Alpha", 0.5f);
    const Quaternion turned = Quaternion::Euler(0, 90, 0);
    Graphics::DrawMesh(&mesh, {1, 2, 3}, turned, &material, 6, camera, 0, &block, false);
    // Changed after the draw was asked for: the listed draw must still read 0.5, which shows that
    // it holds a copy and not a reference to the block.
    block.SetFloat("_Alpha", 1.0f);
    // A second draw with the optional arguments left out, so that entry 1 shows their defaults: no
    // camera, an empty block and shadows cast.
    Draw();

    ASSERT_EQ(Listed(), 2u);
    const MeshDraw& draw = Graphics::meshDraws()[0];
    EXPECT_EQ(draw.mesh.Get(), &mesh);
    EXPECT_EQ(draw.material.Get(), &material);
    EXPECT_EQ(draw.camera.Get(), camera);
    EXPECT_EQ(draw.position, Vector3(1, 2, 3));
    EXPECT_EQ(draw.rotation, turned);
    EXPECT_EQ(draw.layer, 6);
    EXPECT_EQ(draw.subMesh, 0);
    EXPECT_FLOAT_EQ(draw.properties.GetFloat("_Alpha"), 0.5f);
    EXPECT_FALSE(draw.castShadows);
    const MeshDraw& plain = Graphics::meshDraws()[1];
    EXPECT_EQ(plain.camera.Get(), nullptr);
    EXPECT_TRUE(plain.properties.isEmpty());
    EXPECT_TRUE(plain.castShadows);
}

TEST_F(GraphicsTest, ADrawWithoutWhatItNeedsIsRefused) {
    LogCapture log;
    // Each call has just one bad argument, so the four errors below match the four calls one to
    // one and none of them may add to the list.
    Graphics::DrawMesh(nullptr, {}, Quaternion::identity(), &material, 0);
    Graphics::DrawMesh(&mesh, {}, Quaternion::identity(), nullptr, 0);
    // Layers run from 0 to 31, so 32 is the first value past the end.
    Graphics::DrawMesh(&mesh, {}, Quaternion::identity(), &material, 32);
    Graphics::DrawMesh(&mesh, {}, Quaternion::identity(), &material, 0, nullptr, 1);
    EXPECT_EQ(Listed(), 0u);
    ASSERT_EQ(log.errors().size(), 4u);
    EXPECT_TRUE(log.Contains("no mesh"));
    EXPECT_TRUE(log.Contains("no material for mesh \"Tile\""));
    EXPECT_TRUE(log.Contains("layer 32 is outside 0 to 31"));
    EXPECT_TRUE(log.Contains("mesh \"Tile\" has no sub-mesh 1"));
}

}  // namespace
