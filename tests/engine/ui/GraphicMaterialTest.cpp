/*
 * Checks which material an image is drawn with. A material object set on the image comes first,
 * then the asset at its path, then one default shared by images that have neither. The tests
 * compare pointers, because a copied material has the same shader as its source. They also cover a
 * destroyed object, a path that does not load and a world reset.
 */
#include <engine/core/LogCapture.h>
#include <engine/loop/World.h>
#include <engine/render/Material.h>
#include <engine/render/RenderTypes.h>
#include <engine/resources/Resources.h>
#include <engine/ui/Image.h>

#include "tests/engine/ui/UIVisualsSupport.h"
#include "tests/support/TempDataRoot.h"
#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

#include <memory>

using namespace UIVisuals;

namespace {

class GraphicMaterial : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        RegisterEngineRenderTypes();
        canvas = MakeRootCanvas();
    }
    // Parents the image under the current canvas, so canvas must point to a live one at each call.
    Image* MakeImage(const char* name) {
        return MakeBox(canvas->transform(), name, {0, 0, 10, 10})->gameObject()->AddComponent<Image>();
    }
    Canvas* canvas = nullptr;
};

TEST_F(GraphicMaterial, TheMaterialObjectWinsOverTheAssetWhichWinsOverTheDefault) {
    // Holds the asset file for the length of the test, and is in place before the path is first
    // used.
    TestSupport::TempDataRoot data("graphic-material");
    data.WriteResource("Materials/Gray", R"({"$class": "Material", "shader": "UI/Grayscale"})");
    Image* portrait = MakeImage("Portrait");
    Material* defaultMaterial = portrait->materialForRendering();
    ASSERT_NE(defaultMaterial, nullptr);
    EXPECT_EQ(defaultMaterial->shader(), "UI/Default");
    EXPECT_EQ(MakeImage("Other")->materialForRendering(), defaultMaterial);  // one shared default

    portrait->SetMaterial("Materials/Gray");
    Material* asset = portrait->materialForRendering();
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->shader(), "UI/Grayscale");

    std::unique_ptr<Material> own = Material::Copy(*asset);
    portrait->SetMaterialObject(own.get());
    EXPECT_EQ(portrait->materialObject(), own.get());
    EXPECT_EQ(portrait->materialForRendering(), own.get());

    portrait->SetMaterialObject(nullptr);  // reverting shows the asset again
    EXPECT_EQ(portrait->materialForRendering(), asset);
}

TEST_F(GraphicMaterial, AMaterialObjectThatIsGoneFallsBackAndAPathThatFailsDrawsWithTheDefault) {
    Image* image = MakeImage("Card");
    auto own = std::make_unique<Material>();
    image->SetMaterialObject(own.get());
    // Destroyed while still set on the image, which does not own it. The image must then report
    // null instead of a dangling pointer.
    own.reset();
    EXPECT_EQ(image->materialObject(), nullptr);
    Material* fallback = image->materialForRendering();
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->shader(), "UI/Default");

    LogCapture capture;
    image->SetMaterial("Materials/Missing");
    // The same default object as before, not a second one made for the failed path.
    EXPECT_EQ(image->materialForRendering(), fallback);
}

TEST_F(GraphicMaterial, AWorldResetReleasesTheDefaultMaterial) {
    // The id is kept instead of the pointer: the material is gone after the reset, and a new one
    // could even get the same address.
    InstanceId before = MakeImage("A")->materialForRendering()->GetInstanceID();
    World::Reset();
    // The fixture's canvas belongs to the old world, so it is replaced before MakeImage uses it.
    canvas = MakeRootCanvas();
    Material* after = MakeImage("B")->materialForRendering();
    EXPECT_FALSE(Object::IsAlive(before));
    EXPECT_NE(after->GetInstanceID(), before);
}

}  // namespace
