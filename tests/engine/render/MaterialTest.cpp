/*
 * Checks that a Material loaded from JSON gives back its shader, values and textures, that a copy
 * can change on its own, and that a texture path leading to another kind of asset is reported.
 * Each test writes its assets into a temporary data root and then loads them through Resources, so
 * the files have to exist before the load.
 */
#include <engine/core/LogCapture.h>
#include <engine/render/Material.h>
#include <engine/render/RenderTypes.h>
#include <engine/resources/Resources.h>
#include <engine/ui/Texture.h>
#include <engine/ui/UITypes.h>

#include "tests/support/TempDataRoot.h"
#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

namespace {

class MaterialTest : public WorldTest {
protected:
    // The types are registered before a test body runs, since the JSON names Texture and Material
    // by "$class" when it is loaded.
    void SetUp() override {
        WorldTest::SetUp();
        RegisterEngineUITypes();
        RegisterEngineRenderTypes();
    }
};

TEST_F(MaterialTest, AnAssetReadsItsShaderValuesAndTexturesAndUnsetOnesReadAsDefaults) {
    TestSupport::TempDataRoot data("material");
    // The material refers to this texture by its resource path, "Textures/Noise", and the width of
    // 32 is read back through the material to show that the path led to this asset.
    data.WriteResource("Textures/Noise", R"({"$class": "Texture", "width": 32, "height": 32})");
    data.WriteResource("Materials/UIGrayscale", R"({"$class": "Material", "shader": "UI/Grayscale",
        "floats": {"_GrayscaleAmount": 0.75}, "colors": {"_Color": [1, 0, 0, 1]},
        "textures": {"_Noise": "Textures/Noise"}})");
    auto* material = Resources::Load<Material>("Materials/UIGrayscale");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->shader(), "UI/Grayscale");
    EXPECT_FLOAT_EQ(material->GetFloat("_GrayscaleAmount"), 0.75f);
    EXPECT_EQ(material->GetColor("_Color"), Color(1, 0, 0, 1));
    ASSERT_NE(material->GetTexture("_Noise"), nullptr);
    EXPECT_EQ(material->GetTexture("_Noise")->width(), 32);
    EXPECT_TRUE(material->HasProperty("_Noise"));
    EXPECT_FALSE(material->HasProperty("_Missing"));
    // A missing name is not an error, but the default depends on the kind of value: 0 for a float,
    // white for a colour and null for a texture. HasProperty is what tells an unset float from one
    // set to 0.
    EXPECT_EQ(material->GetFloat("_Missing"), 0.0f);
    EXPECT_EQ(material->GetColor("_Missing"), Color::white());
    EXPECT_EQ(material->GetTexture("_Missing"), nullptr);
}

TEST_F(MaterialTest, ACopyChangesWithoutTouchingItsSource) {
    TestSupport::TempDataRoot data("material");
    data.WriteResource("Materials/Gray", R"({"$class": "Material", "shader": "UI/Grayscale",
        "floats": {"_GrayscaleAmount": 0}})");
    auto* source = Resources::Load<Material>("Materials/Gray");
    ASSERT_NE(source, nullptr);
    std::unique_ptr<Material> copy = Material::Copy(*source);
    copy->SetFloat("_GrayscaleAmount", 1.0f);
    copy->SetColor("_Color", Color::black());
    EXPECT_EQ(copy->shader(), "UI/Grayscale");
    EXPECT_FLOAT_EQ(copy->GetFloat("_GrayscaleAmount"), 1.0f);
    EXPECT_FLOAT_EQ(source->GetFloat("_GrayscaleAmount"), 0.0f);
    // The colour was added to the copy alone, so a new name must not appear in the source, just as
    // the changed float must not.
    EXPECT_FALSE(source->HasProperty("_Color"));
    EXPECT_NE(copy->GetInstanceID(), source->GetInstanceID());
}

TEST_F(MaterialTest, ATexturePathThatIsNoTextureIsAnError) {
    TestSupport::TempDataRoot data("material");
    data.WriteResource("Materials/Other", R"({"$class": "Material", "shader": "X"})");
    // "Materials/Other" is a valid asset of the wrong class, so the failure comes from its type
    // and not from a missing file.
    data.WriteResource("Materials/Bad", R"({"$class": "Material", "textures": {"_MainTex": "Materials/Other"}})");
    LogCapture capture;
    auto* material = Resources::Load<Material>("Materials/Bad");
    // The bad texture does not fail the whole load: the material still arrives, with that texture
    // reading as null.
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetTexture("_MainTex"), nullptr);
    EXPECT_TRUE(capture.Contains("is not a texture"));
}

}  // namespace
