#include <engine/core/GameObject.h>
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

}  // namespace
