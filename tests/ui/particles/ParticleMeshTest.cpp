/*
 * Checks the vertices, texture coordinates and triangles that a UI particle system produces. A
 * particle is emitted at a known place and given a zero-length step, which makes it part of the
 * mesh without moving or ageing it, and the mesh is then compared corner by corner. The cases go
 * from a single turned quad, through invisible and world-space particles, to nine-sliced ones, and
 * end with the quad helper called directly.
 */
#include "ui/particles/ParticleSystemUI.h"
#include "ui/particles/ParticleSystemUIExtensions.h"

#include <engine/core/Transform.h>
#include <engine/math/Color32.h>
#include <engine/ui/Sprite.h>

#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/particles/ParticleSystemUIFixture.h"

using namespace ParticleTests;
using namespace Vantu::VFX;

namespace {

class ParticleMesh : public ParticleFixture {
protected:
    /// A quiet system holding one particle at `position` after a zero step.
    ParticleSystemUI* MakeWithOne(Vector2 position, float size, float rotation, Color color) {
        ParticleSystemUI* system = MakeQuietSystem();
        system->Emission.Enabled = false;
        system->Main.StartSpeed = 0.0f;
        system->Main.StartSize = size;
        system->Main.StartRotation = rotation;
        system->Main.StartColor = color;
        system->Emit(1, position);
        system->Simulate(0.0f);
        return system;
    }
};

// Compares a run of vertices beginning at `first`. Vertices after the run are not looked at, so a
// caller that cares about the total has to check the count itself.
void ExpectPositions(const VertexHelper& mesh, int first, const std::vector<Vector2>& expected) {
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "vertex " << first + static_cast<int>(i));
        Vector3 p = mesh.GetVertex(first + static_cast<int>(i)).position;
        EXPECT_NEAR(p.x, expected[i].x, 1e-3f);
        EXPECT_NEAR(p.y, expected[i].y, 1e-3f);
        EXPECT_EQ(p.z, 0.0f);
    }
}

}  // namespace

TEST_F(ParticleMesh, EachParticleIsAQuadTurnedAboutItsCentre) {
    const Color color(0.5f, 0.25f, 1.0f, 1.0f);
    ParticleSystemUI* system = MakeWithOne({10.0f, 20.0f}, 0.5f, 90.0f, color);
    const VertexHelper& mesh = system->mesh();
    ASSERT_EQ(mesh.currentVertCount(), 4);
    // 50 x 50 (half the 100-unit size), the corners (-,-), (-,+), (+,+), (+,-) turned a quarter counter-clockwise.
    ExpectPositions(mesh, 0, {{35, -5}, {-15, -5}, {-15, 45}, {35, 45}});
    // Texture coordinates stay with their original corners, so the image turns together with the
    // quad.
    const Vector2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(mesh.GetVertex(i).uv0, uvs[i]);
        // A channel of 0.5 would be 127.5 out of 255 and cannot survive exactly, so the expected
        // colour takes the same round trip.
        EXPECT_EQ(mesh.GetVertex(i).color, Color(Color32(color)));  // carried as a 32-bit colour
    }
    EXPECT_EQ(mesh.indices(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
}

TEST_F(ParticleMesh, OnlyLiveVisibleParticlesAreDrawnAtTheirLocalPlace) {
    ParticleSystemUI* system = MakeWithOne({0.0f, 0.0f}, 1.0f, 0.0f, Color(1, 1, 1, 0));
    EXPECT_EQ(system->mesh().currentVertCount(), 0);  // invisible

    // Affects only the next particle. The first keeps its zero alpha, which is why two particles
    // are counted below but only four vertices are drawn.
    system->Main.StartColor = Color::white();
    system->Renderer.RectSize = true;
    system->Main.WorldSpace = true;
    system->transform()->SetPosition({300.0f, 400.0f, 0.0f});
    system->Emit(1);  // world space: at the graphic's world position
    system->Simulate(0.0f);
    ASSERT_EQ(Count(system), 2);
    EXPECT_EQ(system->Particles()[1].Position, Vector2(300.0f, 400.0f));
    // Drawn back in the graphic's space, one rectangle (100 x 100) in size.
    ExpectPositions(system->mesh(), 0, {{-50, -50}, {-50, 50}, {50, 50}, {50, -50}});
    EXPECT_EQ(system->mesh().currentVertCount(), 4);
}

TEST_F(ParticleMesh, NineSlicedParticlesKeepTheirBordersOrShrinkThemToFit) {
    auto icon = Sprite::Create("Frame", 30, 30, {10, 10, 10, 10});
    // The 45 degree turn is there to be ignored: the corners expected below are parallel to the
    // axes.
    ParticleSystemUI* system = MakeWithOne({0.0f, 0.0f}, 1.0f, 45.0f, Color::white());
    system->Renderer.Icon = icon.get();
    system->Renderer.NineSlice = true;
    EXPECT_EQ(system->mainTexture(), icon->texture());

    // Changing the renderer's settings is followed by no simulation step, so the rebuild is
    // requested explicitly.
    system->SetVerticesDirty();
    const VertexHelper& mesh = system->mesh();
    // Nine cells of four vertices each; the cells share none.
    ASSERT_EQ(mesh.currentVertCount(), 36);
    // Unturned; the first cell is the lower-left corner, exactly the border, with the corner's texture part.
    ExpectPositions(mesh, 0, {{-50, -50}, {-50, -40}, {-40, -40}, {-40, -50}});
    // A border of 10 in a 30-pixel sprite ends at a third of the texture.
    EXPECT_NEAR(mesh.GetVertex(2).uv0.x, 1.0f / 3.0f, 1e-5f);
    // The summed triangle area equals the full square only if the cells leave no gaps and do not
    // overlap.
    EXPECT_NEAR(mesh.TriangleArea(), 100.0f * 100.0f, 1e-2f);

    system->Renderer.FillCenter = false;
    system->SetVerticesDirty();
    EXPECT_EQ(system->mesh().currentVertCount(), 32);
    // Without the centre cell, 8 x 4 = 32 vertices remain. The hole is 100 - 2 x 10 = 80 on a
    // side, leaving an area of 3600.
    EXPECT_NEAR(system->mesh().TriangleArea(), 100.0f * 100.0f - 80.0f * 80.0f, 1e-2f);

    // A quad smaller than its two borders: they shrink together and the corners meet.
    system->Renderer.PPU = 15.0f;
    system->Renderer.MultipliedPixelsPerUnit = 0.5f;  // borders of 20 each against a 15-unit quad
    static_cast<RectTransform*>(system->transform())->SetSizeDelta({15.0f, 15.0f});
    const VertexHelper& small = system->mesh();
    // Two borders of 20 need 40 units but only 15 are there, so each shrinks by 15/40 to 7.5 and
    // the corner cell ends at the middle.
    ExpectPositions(small, 0, {{-7.5f, -7.5f}, {-7.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, -7.5f}});
    // The full area is covered although FillCenter is still off, because the centre has shrunk to
    // 15 - 2 x 7.5 = 0.
    EXPECT_NEAR(small.TriangleArea(), 15.0f * 15.0f, 1e-2f);
}

TEST(ParticleQuads, FreeAndAxisAlignedQuadsKeepTheirOrder) {
    VertexHelper vh;
    vh.AddVert({9, 9, 9}, Color::white(), {});  // an earlier vertex: indices continue after it
    ParticleSystemUIExtensions::AddQuad(vh, Vector2(1, 2), Vector2(3, 4), Color32(255, 0, 0, 255), Vector2(0, 0),
                                        Vector2(0.5f, 1));
    // The usual pattern 0, 1, 2, 2, 3, 0 moved up by the one vertex already present.
    EXPECT_EQ(vh.indices(), (std::vector<int>{1, 2, 3, 3, 4, 1}));
    ExpectPositions(vh, 1, {{1, 2}, {1, 4}, {3, 4}, {3, 2}});
    EXPECT_EQ(vh.GetVertex(2).uv0, Vector2(0, 1));
    EXPECT_EQ(vh.GetVertex(4).uv0, Vector2(0.5f, 0));
    EXPECT_EQ(ParticleSystemUIExtensions::ToVector3({7, 8}), Vector3(7, 8, 0));
}
