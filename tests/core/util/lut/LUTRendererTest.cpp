/*
 * Checks the lookup-table assets and the LUTRenderer that hands their texture to a mesh renderer.
 * SetUp writes a set of linked resources, and the tests load them directly or spawn a model that
 * refers to them. The renderer's property block is where the result shows: the texture appears in
 * it under the configured property name, and a counter tells how often the block was set.
 */
#include "core/util/lut/LUTRenderer.h"

#include "core/util/lut/LUTAsset.h"

#include "tests/core/util/SceneComponentsFixture.h"

#include <engine/loop/World.h>
#include <engine/render/Renderer.h>

namespace Vantu::LUT {
namespace {

class LUTRendererTest : public SceneComponentsTest {
protected:
    // The base SetUp comes first because it creates the data folder these files are written to.
    // Knight ties the others together: it refers to Layout as its template, Red as its only colour
    // set and Table as its texture.
    void SetUp() override {
        SceneComponentsTest::SetUp();
        data().WriteResource("Luts/Table", R"({"$class": "Texture", "width": 256, "height": 16})");
        data().WriteResource("Luts/Layout", R"({"$class": "LUTTemplateAsset",
            "Elements": [{"Name": "Skin", "Value": 0}, {"Name": "Armour", "Value": 255}]})");
        data().WriteResource("Luts/Red", R"({"$class": "LUTColorAsset", "Values": ["#FF0000FF", "#800000FF"]})");
        data().WriteResource("Luts/Knight", R"({"$class": "LUTAsset", "Template": {"asset": "Luts/Layout"},
            "Colors": [{"asset": "Luts/Red"}], "LUT": {"asset": "Luts/Table"}})");
    }

    // The argument is pasted in as raw JSON, so it is either an asset reference object or the bare
    // word null.
    GameObject* SpawnModel(const std::string& lut) {
        return Spawn("Model", R"({"name": "Model", "components": [{"type": "MeshRenderer"},
            {"type": "LUTRenderer", "_renderer": {"ref": "", "type": "MeshRenderer"}, "_property": "_LutTex",
             "Asset": )" + lut + "}]}");
    }
};

TEST_F(LUTRendererTest, TheAssetsLoadWithTheirTemplateColoursAndTable) {
    LUTAsset* asset = Resources::Load<LUTAsset>("Luts/Knight");
    ASSERT_NE(asset, nullptr);
    ASSERT_NE(asset->Template.Get(), nullptr);
    ASSERT_EQ(asset->Template->Elements.size(), 2u);
    EXPECT_EQ(asset->Template->Elements[1].Name, "Armour");
    EXPECT_EQ(asset->Template->Elements[1].Value, 255);
    ASSERT_EQ(asset->Colors.size(), 1u);
    ASSERT_EQ(asset->Colors[0]->Values.size(), 2u);
    // "#FF0000FF" reads as red, green, blue, alpha: FF is 255 and becomes 1, 00 becomes 0, which
    // gives (1, 0, 0, 1).
    EXPECT_EQ(asset->Colors[0]->Values[0], Color(1, 0, 0, 1));
    ASSERT_NE(asset->LUT.Get(), nullptr);
    EXPECT_EQ(asset->LUT->width(), 256);
}

TEST_F(LUTRendererTest, EachFrameTheBlockGetsTheTableAndKeepsItsOtherValues) {
    GameObject* model = SpawnModel(R"({"asset": "Luts/Knight"})");
    ASSERT_NE(model, nullptr);
    auto* renderer = model->GetComponent<MeshRenderer>();
    MaterialPropertyBlock own;
    // Stands for a value set by other code; it has to survive, so the component must add its
    // texture to the existing block and not put a fresh one in its place.
    own.SetFloat("_Tint", 0.5f);
    renderer->SetPropertyBlock(own);

    World::Step();
    MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetTexture("_LutTex"), Resources::Load<Texture>("Luts/Table"));
    EXPECT_FLOAT_EQ(block.GetFloat("_Tint"), 0.5f);
    // Counted after the first step, so the test's own SetPropertyBlock is already included and two
    // more frames must add exactly two.
    const int sets = renderer->propertyBlockSetCount();
    World::StepFrames(2);
    EXPECT_EQ(renderer->propertyBlockSetCount(), sets + 2);
}

TEST_F(LUTRendererTest, WithoutAnAssetTheRendererIsLeftAlone) {
    GameObject* model = SpawnModel("null");
    ASSERT_NE(model, nullptr);
    World::StepFrames(2);
    // Without an asset the block is not even set to an empty one: the count stays at 0 after two
    // frames.
    EXPECT_FALSE(model->GetComponent<MeshRenderer>()->HasPropertyBlock());
    EXPECT_EQ(model->GetComponent<MeshRenderer>()->propertyBlockSetCount(), 0);
}

}  // namespace
}  // namespace Vantu::LUT
