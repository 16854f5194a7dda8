/*
 * Checks how the cells of the front line's grid become two meshes, the area one army holds and the
 * border strip along its contour. Update sorts a cell into one of sixteen cases by which corners
 * the army holds, places a crossing on each edge between a held and an unheld corner by the
 * weights at its ends, and appends vertices and triangles to the lists. Render copies the lists
 * into the meshes and submits them for the frame. Clear starts the next collection, as cells
 * otherwise add up.
 */
#include "battle/frontline/FrontLineDrawArea.h"

#include <engine/loop/World.h>
#include <engine/render/Graphics.h>
#include <engine/render/Material.h>
#include <engine/render/Mesh.h>

#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Vantu::Frontline {
namespace {

using Area = FrontLineDrawArea;

FrontLineGridPoint Point(float x, float z, ArmyType type, float weight, bool active = true) {
    FrontLineGridPoint point;
    point.Position = {x, 0, z};
    point.Type = type;
    point.Weight = weight;
    point.Active = active;
    return point;
}

/// One unit cell: top is the larger z, as rows grow with z.
struct Cell {
    // The order is clockwise from the top left, and MakeCell fills the struct by position, so
    // moving a member would silently swap corners.
    FrontLineGridPoint topLeft, topRight, bottomRight, bottomLeft;
    void AddTo(Area& area) const { area.Update(topLeft, topRight, bottomRight, bottomLeft); }
};

Cell MakeCell(ArmyType tl, float wtl, ArmyType tr, float wtr, ArmyType br, float wbr, ArmyType bl, float wbl) {
    return {Point(0, 1, tl, wtl), Point(1, 1, tr, wtr), Point(1, 0, br, wbr), Point(0, 0, bl, wbl)};
}

/// The cell of a case: held corners are `held`'s, the others the other side's, all at `weight`.
Cell CaseCell(int cellCase, float weight = 0.5f, ArmyType held = ArmyType::Player) {
    const ArmyType other = held == ArmyType::Player ? ArmyType::Enemy : ArmyType::Player;
    // The bits are 1 for bottom left, 2 for bottom right, 4 for top left and 8 for top right. Case
    // 6 is 2 + 4: bottom right and top left.
    auto side = [&](int bit) { return (cellCase & bit) != 0 ? held : other; };
    return MakeCell(side(4), weight, side(8), weight, side(2), weight, side(1), weight);
}

void ExpectPoints(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected) {
    // Keeps the loop from reading past the end of the shorter list. In a helper it leaves only the
    // helper, so the calling test carries on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE("vertex " + std::to_string(i));
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-5f);
        EXPECT_EQ(actual[i].y, 0.0f);
        EXPECT_NEAR(actual[i].z, expected[i].z, 1e-5f);
    }
}

class FrontLineDrawAreaTest : public WorldTest {
protected:
    // The areas get the address of these materials, so they live in the fixture and outlast the
    // areas made in the test body.
    Material areaMaterial;
    Material borderMaterial;
};

constexpr ArmyType P = ArmyType::Player;
constexpr ArmyType E = ArmyType::Enemy;
constexpr ArmyType N = ArmyType::Neutral;

TEST_F(FrontLineDrawAreaTest, AFullyHeldCellIsOneQuadWithoutBorderAndAnEmptyCellIsNothing) {
    Area area(P, &areaMaterial, &borderMaterial);
    CaseCell(0).AddTo(area);
    EXPECT_EQ(area.VertexCount(), 0);
    EXPECT_TRUE(area.BorderVertices().empty());

    // The weight has no effect here: a full cell has no edge between a held and an unheld corner.
    CaseCell(15, 0.3f).AddTo(area);
    ExpectPoints(area.AreaVertices(), {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}});
    EXPECT_EQ(area.AreaTriangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_TRUE(area.BorderVertices().empty());
    EXPECT_TRUE(area.BorderTriangles().empty());
}

TEST_F(FrontLineDrawAreaTest, DiagonalCornersMakeTwoSeparateTrianglesAndStrips) {
    const std::vector<int> twoTriangles{0, 1, 2, 3, 4, 5};
    // Each strip has four vertices and two triangles sharing the diagonal 0 to 2. The second strip
    // repeats the pattern with every index raised by 4.
    const std::vector<int> twoStrips{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    {
        SCOPED_TRACE("case 6: bottom right and top left");
        Area area(P, &areaMaterial, &borderMaterial);
        // The neutral corners weigh 0, so each crossing lies as far from the held corner as its
        // weight: 0.6 from (1, 0) gives x = 0.4 on the bottom edge and z = 0.6 on the right one.
        MakeCell(P, 0.4f, N, 0, P, 0.6f, N, 0).AddTo(area);
        EXPECT_EQ(area.Math().Case(P), 6);
        ExpectPoints(area.AreaVertices(), {{1, 0, 0}, {0.4f, 0, 0}, {1, 0, 0.6f}, {0, 0, 1}, {0.4f, 0, 1}, {0, 0, 0.6f}});
        EXPECT_EQ(area.AreaTriangles(), twoTriangles);
        // The outer vertices of a strip lie 0.15 along the edge from the crossing towards the held
        // corner: 0.4 becomes 0.55 on the bottom, and 0.6 becomes 0.45 on the right.
        ExpectPoints(area.BorderVertices(), {{0.55f, 0, 0}, {0.4f, 0, 0}, {1, 0, 0.6f}, {1, 0, 0.45f},
                                             {0.25f, 0, 1}, {0.4f, 0, 1}, {0, 0, 0.6f}, {0, 0, 0.75f}});
        EXPECT_EQ(area.BorderTriangles(), twoStrips);
    }
    {
        SCOPED_TRACE("case 9: bottom left and top right, weights on both ends of some edges");
        Area area(P, &areaMaterial, &borderMaterial);
        MakeCell(E, 0.2f, P, 0.6f, N, 0, P, 0.8f).AddTo(area);
        EXPECT_EQ(area.Math().Case(P), 9);
        // Parameters on the left and right edges run down from the top corner, those on the top
        // and bottom edges from the left corner. So 0.2 on the left edge is z = 0.8, while 0.3 on
        // the top edge is x = 0.3.
        EXPECT_NEAR(area.Math().tLeft(), 0.2f, 1e-6f);  // (1 - 0.8 + 0.2) / 2
        EXPECT_NEAR(area.Math().tTop(), 0.3f, 1e-6f);   // (1 - 0.6 + 0.2) / 2
        ExpectPoints(area.AreaVertices(), {{0, 0, 0}, {0, 0, 0.8f}, {0.8f, 0, 0}, {1, 0, 1}, {1, 0, 0.4f}, {0.3f, 0, 1}});
        EXPECT_EQ(area.AreaTriangles(), twoTriangles);
        ExpectPoints(area.BorderVertices(), {{0, 0, 0.65f}, {0, 0, 0.8f}, {0.8f, 0, 0}, {0.65f, 0, 0},
                                             {1, 0, 0.55f}, {1, 0, 0.4f}, {0.3f, 0, 1}, {0.45f, 0, 1}});
        EXPECT_EQ(area.BorderTriangles(), twoStrips);
    }
}

TEST_F(FrontLineDrawAreaTest, TheEdgeParameterFollowsTheWeightsOfBothEnds) {
    struct Case {
        float a, b, t;
    };
    // With weight on both ends the parameter is (1 + a - b) / 2, so 0.6 against 0.2 gives 0.7. An
    // end that weighs exactly 0 is a case of its own: the result is a when b is 0, and 1 - b when
    // a is 0. The common formula would give 0.65 instead of 0.3 for the pair 0.3 and 0. Two zeros
    // give 0.
    for (auto [a, b, t] : {Case{1, 0, 1}, Case{0, 1, 0}, Case{0.3f, 0, 0.3f}, Case{0, 0.3f, 0.7f}, Case{0, 0, 0},
                           Case{0.6f, 0.2f, 0.7f}, Case{0.2f, 0.6f, 0.3f}, Case{1, 1, 0.5f}}) {
        SCOPED_TRACE(std::to_string(a) + " " + std::to_string(b));
        EXPECT_NEAR(Area::AreaMath::EdgeParameter(a, b), t, 1e-6f);
    }
}

TEST_F(FrontLineDrawAreaTest, AFirmlyHeldCornerOppositeAnEmptyOnePutsTheContourAtTheFarEnd) {
    Area area(P, &areaMaterial, &borderMaterial);
    MakeCell(P, 1, N, 0, N, 0, N, 0).AddTo(area);  // case 4
    // Top and Left land on the far corners: the triangle covers half the cell.
    ExpectPoints(area.AreaVertices(), {{0, 0, 1}, {1, 0, 1}, {0, 0, 0}});
    // The strip still reaches back 0.15 from each crossing, although both crossings sit on corners
    // of the cell.
    ExpectPoints(area.BorderVertices(), {{0.85f, 0, 1}, {1, 0, 1}, {0, 0, 0}, {0, 0, 0.15f}});
}

TEST_F(FrontLineDrawAreaTest, ACornerInsideAnObstacleWeighsNothingButStillCountsForItsOwner) {
    Area area(P, &areaMaterial, &borderMaterial);
    // The enemy's top right is inside an obstacle: its 0.9 does not pull the contour.
    Cell cell = MakeCell(P, 0.7f, E, 0.9f, E, 0.5f, E, 0.5f);
    cell.topRight.Active = false;
    cell.AddTo(area);
    EXPECT_EQ(area.Math().TopRightWeight(), 0.0f);
    // Had the 0.9 counted, the crossing would be at (1 + 0.7 - 0.9) / 2 = 0.4; without it the held
    // corner's 0.7 stands.
    EXPECT_NEAR(area.Math().tTop(), 0.7f, 1e-6f);
    EXPECT_EQ(area.AreaVertices()[1].x, area.Math().Top().x);

    cell.topLeft.Active = false;  // a held corner in an obstacle keeps the case
    // Without this the new triangle would be added to the first, and the count below would be 6.
    area.Clear();
    cell.AddTo(area);
    // The type alone picks the case; the weight only moves the crossings. Both ends of the top
    // edge now weigh 0, so its crossing falls on the held corner itself, yet the triangle is still
    // added.
    EXPECT_EQ(area.Math().Case(P), 4);
    EXPECT_EQ(area.Math().TopLeftWeight(), 0.0f);
    EXPECT_EQ(area.VertexCount(), 3);
}

TEST_F(FrontLineDrawAreaTest, EveryCaseAddsItsPolygonsClockwiseWithTheStripsOnTheHeldSide) {
    struct Case {
        int cellCase, areaVertices, borderVertices;
    };
    // One held corner makes a triangle, two on the same side a quad, three a pentagon. The
    // diagonal cases 6 and 9 make two triangles and two strips, and the full case 15 has no strip.
    const std::vector<Case> cases{{1, 3, 4},  {2, 3, 4},  {3, 4, 4},  {4, 3, 4},  {5, 4, 4},
                                  {6, 6, 8},  {7, 5, 4},  {8, 3, 4},  {9, 6, 8},  {10, 4, 4},
                                  {11, 5, 4}, {12, 4, 4}, {13, 5, 4}, {14, 5, 4}, {15, 4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("case " + std::to_string(c.cellCase));
        Area area(P, &areaMaterial, &borderMaterial);
        const Cell cell = CaseCell(c.cellCase);
        cell.AddTo(area);
        EXPECT_EQ(area.VertexCount(), c.areaVertices);
        const int polygons = c.cellCase == 6 || c.cellCase == 9 ? 2 : 1;
        // A polygon of n vertices takes n - 2 triangles. Case 7 has 5 vertices in one polygon, so
        // 9 indices; case 6 has 6 vertices in two, so 3 * (6 - 4) = 6.
        EXPECT_EQ(area.AreaTriangles().size(), static_cast<size_t>(3 * (c.areaVertices - 2 * polygons)));
        EXPECT_EQ(area.BorderVertices().size(), static_cast<size_t>(c.borderVertices));
        EXPECT_EQ(area.BorderTriangles().size(), static_cast<size_t>(c.borderVertices / 4 * 6));

        const auto& v = area.AreaVertices();
        const auto& tris = area.AreaTriangles();
        for (size_t i = 0; i < tris.size(); i += 3) {
            // In the engine's left-handed axes, vertices that run clockwise seen from above give a
            // normal with positive y. The opposite winding would turn the face away from a camera
            // above.
            const Vector3 face = Vector3::Cross(v[tris[i + 1]] - v[tris[i]], v[tris[i + 2]] - v[tris[i]]);
            EXPECT_GT(face.y, 0.0f) << "triangle " << i / 3 << " faces down";
        }
        // The held corners, and only they, are corners of the area.
        std::vector<Vector3> held;
        for (const auto* corner : {&cell.bottomLeft, &cell.bottomRight, &cell.topLeft, &cell.topRight}) {
            if (corner->Type == P) held.push_back(corner->Position);
        }
        // CaseCell weighs every corner 0.5, which puts the crossings at the middle of their edges.
        // A vertex with whole x and z is therefore a corner of the cell, not a crossing.
        const auto corners = std::count_if(v.begin(), v.end(), [&](const Vector3& p) {
            return p.x == std::round(p.x) && p.z == std::round(p.z);
        });
        EXPECT_EQ(static_cast<size_t>(corners), held.size());
        // Each strip runs offset, crossing, crossing, offset; the offsets lie nearer the held corners.
        auto nearestHeld = [&](const Vector3& p) {
            float best = 1e9f;
            for (const Vector3& h : held) best = std::min(best, Vector3::Distance(p, h));
            return best;
        };
        const auto& b = area.BorderVertices();
        // A crossing is 0.5 from its held corner and the offset beside it 0.35. Case 15 has no
        // strips, so the loop does not run for it.
        for (size_t s = 0; s < b.size(); s += 4) {
            EXPECT_LT(nearestHeld(b[s]), nearestHeld(b[s + 1]));
            EXPECT_LT(nearestHeld(b[s + 3]), nearestHeld(b[s + 2]));
        }
    }
}

TEST_F(FrontLineDrawAreaTest, RenderDrawsBothMeshesForOneFrameBelowTheGivenPosition) {
    Area area(E, &areaMaterial, &borderMaterial);
    // Half a cell and a full one: eight area vertices together, but a border from the first alone.
    CaseCell(3, 0.5f, E).AddTo(area);
    CaseCell(15, 0.5f, E).AddTo(area);
    area.Render(nullptr, {0, 1, 0});

    const Mesh& areaMesh = area.AreaMesh();
    const Mesh& borderMesh = area.BorderMesh();
    EXPECT_EQ(areaMesh.name(), "[DrawArea] Area: Enemy");
    EXPECT_EQ(borderMesh.name(), "[DrawArea] Border: Enemy");
    for (const Mesh* mesh : {&areaMesh, &borderMesh}) {
        // Indices of 16 bits could address only 65536 vertices, which limits how many cells one
        // mesh can take.
        EXPECT_EQ(mesh->indexFormat(), IndexFormat::UInt32);
        EXPECT_TRUE(mesh->isDynamic());
    }
    EXPECT_EQ(areaMesh.vertices(), area.AreaVertices());
    EXPECT_EQ(areaMesh.indexCount(), static_cast<int>(area.AreaTriangles().size()));
    ASSERT_EQ(areaMesh.normals().size(), 8u);
    for (const Vector3& n : areaMesh.normals()) EXPECT_EQ(n, Vector3::up());
    EXPECT_EQ(borderMesh.vertices(), area.BorderVertices());
    // Only the area mesh carries normals, one pointing up for each vertex.
    EXPECT_TRUE(borderMesh.normals().empty());

    const auto& draws = Graphics::meshDraws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].mesh.Get(), &areaMesh);
    EXPECT_EQ(draws[0].material.Get(), &areaMaterial);
    // Each mesh adds its own offset to the y it is given, here 1, which sets the two layers apart
    // in height.
    EXPECT_EQ(draws[0].position, Vector3(0, 1 + Area::AreaYOffset, 0));
    EXPECT_EQ(draws[1].mesh.Get(), &borderMesh);
    EXPECT_EQ(draws[1].material.Get(), &borderMaterial);
    EXPECT_EQ(draws[1].position, Vector3(0, 1 + Area::BorderYOffset, 0));
    for (const MeshDraw& draw : draws) {
        EXPECT_EQ(draw.layer, 6);
        EXPECT_EQ(draw.rotation, Quaternion::identity());
        EXPECT_FALSE(draw.castShadows);
        EXPECT_TRUE(draw.properties.isEmpty());
    }
    // A draw has to be submitted again for each frame; with no further Render the list runs empty.
    World::StepFrames(2);
    EXPECT_TRUE(Graphics::meshDraws().empty());
}

TEST_F(FrontLineDrawAreaTest, ABorderOnlyAreaCollectsAndDrawsNoArea) {
    Area area(P, nullptr, &borderMaterial);  // a bonus level's line
    CaseCell(3).AddTo(area);
    CaseCell(15).AddTo(area);
    // Without an area material the area is not even collected, while the border still is: one
    // strip from case 3 and none from the full cell.
    EXPECT_EQ(area.VertexCount(), 0);
    EXPECT_EQ(area.BorderVertices().size(), 4u);
    area.Render(nullptr, {});
    ASSERT_EQ(Graphics::meshDraws().size(), 1u);
    EXPECT_EQ(Graphics::meshDraws()[0].mesh.Get(), &area.BorderMesh());

    Area nothing(P, nullptr, nullptr);
    CaseCell(3).AddTo(nothing);
    nothing.Render(nullptr, {});
    EXPECT_TRUE(nothing.BorderVertices().empty());
    // Still the one draw of the area above, as no frame has been stepped since.
    EXPECT_EQ(Graphics::meshDraws().size(), 1u);
}

TEST_F(FrontLineDrawAreaTest, ASecondEqualFrameRebuildsEverythingInPlace) {
    // A small territory: every case once, in a strip of cells.
    std::vector<Cell> cells;
    for (int c = 0; c < 16; ++c) cells.push_back(CaseCell(c, 0.25f + 0.05f * static_cast<float>(c % 4)));
    Area area(P, &areaMaterial, &borderMaterial);
    auto frame = [&] {
        // Clearing has to come first, or the second frame would hold every cell twice and outgrow
        // the buffers of the first.
        area.Clear();
        for (const Cell& cell : cells) cell.AddTo(area);
        area.Render(nullptr, {});
        World::Step();
    };
    frame();
    // A copy, since the next frame rewrites the list itself. The pointers below are taken for the
    // opposite reason: they show whether the storage stayed where it was.
    const std::vector<Vector3> firstArea = area.AreaVertices();
    const Vector3* lists[] = {area.AreaVertices().data(), area.BorderVertices().data(),
                              area.AreaMesh().vertices().data(), area.AreaMesh().normals().data(),
                              area.BorderMesh().vertices().data()};
    const int* indices[] = {area.AreaTriangles().data(), area.BorderTriangles().data(),
                            area.AreaMesh().GetTriangles(0).data(), area.BorderMesh().GetTriangles(0).data()};
    const auto changes = area.AreaMesh().changeCount();

    frame();
    EXPECT_EQ(area.AreaVertices(), firstArea);
    // An unchanged address means the list was refilled without a new allocation. This relies on
    // the second frame having as many vertices and indices as the first.
    const Vector3* listsAgain[] = {area.AreaVertices().data(), area.BorderVertices().data(),
                                   area.AreaMesh().vertices().data(), area.AreaMesh().normals().data(),
                                   area.BorderMesh().vertices().data()};
    const int* indicesAgain[] = {area.AreaTriangles().data(), area.BorderTriangles().data(),
                                 area.AreaMesh().GetTriangles(0).data(), area.BorderMesh().GetTriangles(0).data()};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(listsAgain[i], lists[i]) << "vertex list " << i;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(indicesAgain[i], indices[i]) << "index list " << i;
    // Proves the mesh was really written again; equal contents at equal addresses could also mean
    // that the second Render did nothing.
    EXPECT_GT(area.AreaMesh().changeCount(), changes);

    // The frame's draws overlap the last frame's until its cameras phase, so
    // their list reaches its size one frame later.
    const MeshDraw* draws = Graphics::meshDraws().data();
    frame();
    EXPECT_EQ(Graphics::meshDraws().data(), draws);
    EXPECT_EQ(Graphics::meshDraws().size(), 2u);
}

}  // namespace
}  // namespace Vantu::Frontline
