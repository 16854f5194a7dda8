#include <engine/core/GameObject.h>
#include <engine/render/Mesh.h>
#include <engine/render/MeshFilter.h>
#include <engine/render/RenderTypes.h>
#include <engine/render/SkinnedMeshRenderer.h>
#include <engine/serialization/Instantiate.h>

#include "tests/support/TempDataRoot.h"
#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

namespace {

class SkinnedMeshRendererTest : public WorldTest {};

TEST_F(SkinnedMeshRendererTest, BlendShapesFromDataAreFoundByNameAndWeightsStayInRange) {
    RegisterEngineRenderTypes();
    TestSupport::TempDataRoot data("skinned");
    data.WriteResource("Poolable/Archer", R"({"name": "Archer", "components": [{"type": "SkinnedMeshRenderer",
        "blendShapes": [{"name": "BowPull", "weight": 30}, {"name": "Blink", "weight": 250}]}]})");
    auto* source = Resources::Load<GameObject>("Poolable/Archer");
    ASSERT_NE(source, nullptr);
    auto* skin = Instantiate(source)->GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->blendShapeCount(), 2);
    EXPECT_EQ(skin->GetBlendShapeIndex("Blink"), 1);
    EXPECT_EQ(skin->GetBlendShapeIndex("blink"), -1);
    EXPECT_EQ(skin->GetBlendShapeIndex("Missing"), -1);
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(0), 30.0f);
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(1), 100.0f);  // clamped when read

    skin->SetBlendShapeWeight(0, 75.5f);
    skin->SetBlendShapeWeight(1, -4.0f);
    skin->SetBlendShapeWeight(-1, 50.0f);  // the index of a missing shape changes nothing
    skin->SetBlendShapeWeight(2, 50.0f);
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(0), 75.5f);
    EXPECT_EQ(skin->GetBlendShapeWeight(1), 0.0f);
    EXPECT_EQ(skin->GetBlendShapeWeight(-1), 0.0f);
    EXPECT_EQ(skin->GetBlendShapeName(0), "BowPull");

    // A copy keeps the weights and is still a mesh renderer for the window.
    auto* copy = Instantiate(skin->gameObject())->GetComponent<SkinnedMeshRenderer>();
    EXPECT_FLOAT_EQ(copy->GetBlendShapeWeight(0), 75.5f);
    EXPECT_NE(dynamic_cast<MeshRenderer*>(copy), nullptr);
}

// A pull that draws the top of the mesh (y from 0.5 to 2) back by 1 in z and
// doubles its width; the bottom stays. A bulge without a region grows every vertex.
TEST_F(SkinnedMeshRendererTest, AShapeMovesTheVerticesInsideItsRegionByItsWeightAndTheOthersStay) {
    RegisterEngineRenderTypes();
    TestSupport::TempDataRoot data("skinned-morph");
    data.WriteResource("Poolable/Bow", R"({"name": "Bow", "components": [{"type": "MeshFilter"},
        {"type": "SkinnedMeshRenderer", "blendShapes": [
            {"name": "Pull", "offset": [0, 0, -1], "scale": [2, 1, 1], "region": {"axis": "y", "min": 0.5, "max": 2}},
            {"name": "Bulge", "scale": [1.5, 1.5, 1.5]}]}]})");
    auto* source = Resources::Load<GameObject>("Poolable/Bow");
    ASSERT_NE(source, nullptr);
    GameObject* bow = Instantiate(source);
    auto mesh = std::make_unique<Mesh>("Bow");
    const Vector3 rest[] = {{1, 1, 0}, {1, 0, 0}, {1, 0.5f, 0}};  // inside, outside, on the region's edge
    mesh->SetVertices(rest);
    mesh->SetTriangles(std::vector<int>{0, 1, 2});
    Mesh* restMesh = mesh.get();
    bow->GetComponent<MeshFilter>()->SetMesh(std::move(mesh));
    auto* skin = bow->GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);

    struct Case {
        float weight;
        Vector3 inside;
        Vector3 outside;
    };
    const Case cases[] = {{0, {1, 1, 0}, {1, 0, 0}}, {50, {1.5f, 1, -0.5f}, {1, 0, 0}}, {100, {2, 1, -1}, {1, 0, 0}}};
    for (const Case& c : cases) {
        skin->SetBlendShapeWeight(0, c.weight);
        const std::vector<Vector3>& v = skin->morphedVertices();
        ASSERT_EQ(v.size(), 3u);
        EXPECT_EQ(v[0], c.inside) << c.weight;
        EXPECT_EQ(v[1], c.outside) << c.weight;
        EXPECT_EQ(v[2].z, c.inside.z) << c.weight;  // the region's bounds are inside it
        // At weight 0 the window draws the rest mesh itself; otherwise a copy with the morphed vertices.
        const Mesh* drawn = skin->drawnMesh();
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn == restMesh, c.weight == 0.0f);
        EXPECT_EQ(drawn->vertices()[0], c.inside);
    }

    // Unchanged weights keep the drawn mesh as it was (nothing to upload again); a change moves it.
    const std::uint64_t changes = skin->drawnMesh()->changeCount();
    skin->SetBlendShapeWeight(0, 100.0f);
    EXPECT_EQ(skin->drawnMesh()->changeCount(), changes);
    // Shapes add up: the bulge moves every vertex, the pull only the top.
    skin->SetBlendShapeWeight(1, 100.0f);
    EXPECT_NE(skin->drawnMesh()->changeCount(), changes);
    EXPECT_EQ(skin->morphedVertices()[0], Vector3(2.5f, 1.5f, -1));
    EXPECT_EQ(skin->morphedVertices()[1], Vector3(1.5f, 0, 0));

    // A mesh changed meanwhile is morphed again from its new vertices.
    const Vector3 moved[] = {{1, 1, 2}, {1, 0, 0}, {1, 0.5f, 0}};
    restMesh->SetVertices(moved);
    EXPECT_EQ(skin->morphedVertices()[0], Vector3(2.5f, 1.5f, 2));
    EXPECT_EQ(skin->drawnMesh()->vertices()[0], Vector3(2.5f, 1.5f, 2));
}

}  // namespace
