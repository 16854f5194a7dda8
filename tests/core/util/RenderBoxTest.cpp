/*
 * Builds a RenderBox with a camera and a mount point from a JSON template and checks the texture
 * it creates, when its camera renders, and what it does with the objects placed in it. SpawnBox
 * fills the fixture's box, camera and point, and has to run before a test uses them. Frames are
 * advanced by hand, so render counts can be compared exactly.
 */
#include "core/util/RenderBox.h"

#include "tests/core/util/SceneComponentsFixture.h"

#include <engine/core/LogCapture.h>
#include <engine/core/Transform.h>
#include <engine/loop/World.h>
#include <engine/render/Camera.h>
#include <engine/render/RenderTexture.h>

namespace {

// The format goes into the JSON as it stands, so a name has to bring its own quotes ("RGB565" with
// them) while a number comes bare.
std::string BoxTemplate(int size, bool active, const std::string& format = "0") {
    return R"({"name": "Box", "components": [{"type": "RenderBox",
        "_camera": {"ref": "Camera", "type": "Camera"}, "_point": {"ref": "Point", "type": "Transform"},
        "_textureSize": )" +
           std::to_string(size) + R"(, "_textureFormat": )" + format + R"(, "_active": )" + (active ? "true" : "false") + R"(}],
      "children": [{"name": "Camera", "components": [{"type": "Camera"}]}, {"name": "Point"}]})";
}

class RenderBoxTest : public SceneComponentsTest {
protected:
    // Size and format are part of the name, so boxes that differ in either get a template of their
    // own within one test. A failed ASSERT in here leaves only this helper, not the test that
    // called it.
    void SpawnBox(int size = 128, bool active = true, const std::string& format = "0") {
        std::string name = "Box" + std::to_string(size) + format;
        // The name becomes part of a resource path, so the quotes of a format given by name are
        // dropped: size 64 with "RGB565" becomes Box64RGB565.
        std::erase(name, '"');
        GameObject* root = Spawn(name, BoxTemplate(size, active, format));
        ASSERT_NE(root, nullptr);
        box = root->GetComponent<RenderBox>();
        camera = root->transform()->Find("Camera")->gameObject()->GetComponent<Camera>();
        point = root->transform()->Find("Point");
        ASSERT_NE(box, nullptr);
        ASSERT_NE(camera, nullptr);
    }

    RenderBox* box = nullptr;
    Camera* camera = nullptr;
    Transform* point = nullptr;
};

TEST_F(RenderBoxTest, CreationMakesASquareTextureThatTheCameraRendersInto) {
    SpawnBox(128);
    RenderTexture* texture = box->Texture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 128);
    EXPECT_EQ(texture->height(), 128);
    EXPECT_EQ(texture->depth(), 16);
    EXPECT_EQ(texture->format(), RenderTextureFormat::ARGB32);
    EXPECT_TRUE(texture->IsCreated());
    EXPECT_EQ(camera->targetTexture(), texture);
}

TEST_F(RenderBoxTest, TheTextureFormatReadsByNameOrNumber) {
    // Both spellings must give the same format, and neither may log an error on the way.
    for (const char* format : {R"("RGB565")", "4"}) {
        SCOPED_TRACE(format);
        LogCapture log;
        SpawnBox(64, true, format);
        EXPECT_TRUE(log.errors().empty());
        EXPECT_EQ(box->Texture()->format(), RenderTextureFormat::RGB565);
    }
}

TEST_F(RenderBoxTest, RendersOnceAFrameOnlyWhileActive) {
    SpawnBox();
    World::StepFrames(3);
    EXPECT_EQ(camera->renderCount(), 3);
    EXPECT_EQ(box->Texture()->renderCount(), 3);
    // Remembers the frame of the last picture; if it is unchanged after four more frames, nothing
    // was drawn over the texture while the box was inactive.
    const int lastPicture = box->Texture()->lastRenderFrame();

    box->SetActive(false);
    World::StepFrames(4);
    EXPECT_EQ(camera->renderCount(), 3);
    EXPECT_EQ(box->Texture()->lastRenderFrame(), lastPicture);  // the last picture is kept
    EXPECT_TRUE(box->Texture()->IsCreated());

    box->SetActive(true);
    World::Step();
    EXPECT_EQ(camera->renderCount(), 4);
}

TEST_F(RenderBoxTest, AnInactiveBoxRendersNothingFromTheStart) {
    SpawnBox(64, false);
    World::StepFrames(2);
    EXPECT_EQ(camera->renderCount(), 0);
    EXPECT_FALSE(box->Active());
}

TEST_F(RenderBoxTest, SetObjectKeepsTheLocalPositionAndClearDestroysTheObjects) {
    SpawnBox();
    point->SetLocalPosition(Vector3(10, 0, 0));
    GameObject* holder = GameObject::Create("Holder");
    // The raised holder tells local from world position: the model stands at (1, 52, 3) in the
    // world but must keep its local (1, 2, 3) under the point.
    holder->transform()->SetPosition(Vector3(0, 50, 0));
    GameObject* model = GameObject::Create("Model", holder->transform());
    model->transform()->SetLocalPosition(Vector3(1, 2, 3));
    GameObject* other = GameObject::Create("Other");

    box->SetObject(model);
    // A second object joins the first instead of replacing it, so the point ends up with two
    // children.
    box->SetObject(other);
    EXPECT_EQ(model->transform()->parent(), point);
    EXPECT_EQ(model->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(point->childCount(), 2);

    // The ids are taken while the objects are still alive, because the pointers must not be used
    // once Clear has destroyed them.
    const InstanceId modelId = model->GetInstanceID();
    const InstanceId otherId = other->GetInstanceID();
    box->Clear();
    World::Step();
    EXPECT_FALSE(Object::IsAlive(modelId));
    EXPECT_FALSE(Object::IsAlive(otherId));
    // The model's former parent is no longer involved, so clearing the box must leave it alone.
    EXPECT_TRUE(Object::IsAlive(holder->GetInstanceID()));
    EXPECT_EQ(point->childCount(), 0);
}

TEST_F(RenderBoxTest, DestroyingTheBoxDestroysItsTexture) {
    SpawnBox();
    // A Ref reads as null once its object is destroyed, where a plain pointer would dangle.
    Ref<RenderTexture> texture = box->Texture();
    // Only the component is destroyed; its object and the camera child stay, which is why the
    // camera must be left without a target texture.
    Object::Destroy(box);
    World::Step();
    EXPECT_EQ(texture.Get(), nullptr);
    EXPECT_EQ(camera->targetTexture(), nullptr);
    World::Step();  // the camera lives on, rendering nowhere
}

TEST_F(RenderBoxTest, ANonPositiveSizeFallsBackToOnePixelWithAnError) {
    // Both zero and a negative size must still give a usable 1 x 1 texture, so that code reading
    // Texture() does not meet null.
    for (int size : {0, -4}) {
        SCOPED_TRACE(size);
        LogCapture log;
        SpawnBox(size);
        ASSERT_NE(box->Texture(), nullptr);
        EXPECT_EQ(box->Texture()->width(), 1);
        EXPECT_EQ(box->Texture()->height(), 1);
        EXPECT_TRUE(log.Contains("texture size"));
    }
}

}  // namespace
