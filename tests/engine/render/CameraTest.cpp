/*
 * Checks which camera counts as the main one, what a render records on the camera and its target
 * texture, and how both are loaded from data. Camera and texture refer to each other without
 * keeping each other alive: when either is destroyed, the other's pointer reads null. Renders are
 * asked for explicitly, and the frame number moves only when the world is stepped, so the recorded
 * frames can be compared exactly.
 */
#include <engine/core/GameObject.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/render/Camera.h>
#include <engine/render/RenderTexture.h>
#include <engine/render/RenderTypes.h>
#include <engine/serialization/Instantiate.h>

#include "tests/support/TempDataRoot.h"
#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class CameraTest : public WorldTest {
protected:
    static Camera* MakeCamera(const char* name, const char* tag) {
        GameObject* object = GameObject::Create(name);
        object->SetTag(tag);
        return object->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    // Created first and enabled but without the tag, so it leads the list of all cameras and must
    // still be passed over as the main one.
    Camera* box = MakeCamera("Box", "Untagged");
    Camera* first = MakeCamera("First", "MainCamera");
    Camera* second = MakeCamera("Second", "MainCamera");
    EXPECT_EQ(Camera::main(), first);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{box, first, second}));

    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first);  // creation order, not enable order

    // Deactivating the object rules its camera out just as disabling the component does.
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    Object::DestroyImmediate(second->gameObject());
    // The untagged camera is still enabled, but it is no fallback: without a tagged one the answer
    // is null.
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, ARenderIsCountedAndStampsItsTargetTextureWhichIsHeldWeakly) {
    Camera* camera = MakeCamera("Box", "Untagged");
    auto texture = std::make_unique<RenderTexture>(256, 256, 16, RenderTextureFormat::ARGB32);
    EXPECT_FALSE(texture->IsCreated());
    // The frame is -1 before the first render, so "never rendered" cannot be confused with a
    // render in frame 0.
    EXPECT_EQ(texture->lastRenderFrame(), -1);

    camera->SetTargetTexture(texture.get());
    World::Step();
    camera->Render();
    EXPECT_EQ(camera->renderCount(), 1);
    EXPECT_EQ(camera->lastRenderFrame(), Time::frameCount());
    EXPECT_TRUE(texture->IsCreated());  // the first render makes the pixels
    EXPECT_EQ(texture->renderCount(), 1);
    EXPECT_EQ(texture->lastRenderFrame(), Time::frameCount());
    EXPECT_EQ(texture->lastRenderCamera(), camera);

    // Headless nothing renders on its own: the texture keeps its last picture.
    const int rendered = Time::frameCount();
    World::Step();
    World::Step();
    EXPECT_EQ(texture->lastRenderFrame(), rendered);
    EXPECT_EQ(camera->renderCount(), 1);

    // Destroys the texture while the camera still targets it. The camera must then report null and
    // not a dangling pointer.
    texture.reset();
    EXPECT_EQ(camera->targetTexture(), nullptr);
    camera->Render();  // into nothing: still safe and counted
    EXPECT_EQ(camera->renderCount(), 2);
}

TEST_F(CameraTest, ADisabledCameraRendersWhenAskedAndItsTextureForgetsItOnceItIsGone) {
    Camera* camera = MakeCamera("Box", "Untagged");
    camera->SetEnabled(false);
    RenderTexture texture(64, 64, 0);
    camera->SetTargetTexture(&texture);
    // Being disabled takes a camera out of the choice of main camera but does not stop an explicit
    // render.
    camera->Render();
    EXPECT_EQ(texture.lastRenderCamera(), camera);
    texture.Release();
    EXPECT_FALSE(texture.IsCreated());
    EXPECT_EQ(texture.renderCount(), 1);  // the record outlives the pixels
    Object::DestroyImmediate(camera->gameObject());
    // Only the camera's end clears this link. The texture is a local object that outlives the
    // camera here.
    EXPECT_EQ(texture.lastRenderCamera(), nullptr);
    // A released texture can be made again, without a camera rendering into it.
    EXPECT_TRUE(texture.Create());
    EXPECT_TRUE(texture.IsCreated());
}

TEST_F(CameraTest, LensValuesAndARenderTextureAssetComeFromData) {
    // The types are registered before anything is loaded, since the data below names them only as
    // text.
    RegisterEngineRenderTypes();
    TestSupport::TempDataRoot data("camera");
    data.WriteResource("Textures/Portrait",
                       R"({"$class": "RenderTexture", "width": 128, "height": 64, "depth": 24, "format": "ARGBHalf"})");
    // The texture is given by its asset path, so loading this object has to bring in the first
    // resource as well.
    data.WriteResource("Poolable/Rig", R"({"name": "Rig", "components": [{"type": "Camera", "fieldOfView": 40,
        "orthographic": true, "orthographicSize": 3.5, "depth": -1, "targetTexture": {"asset": "Textures/Portrait"}}]})");
    auto* source = Resources::Load<GameObject>("Poolable/Rig");
    // Stops the test here when loading fails, because the next line would otherwise instantiate
    // from a null pointer.
    ASSERT_NE(source, nullptr);
    auto* camera = Instantiate(source)->GetComponent<Camera>();
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40.0f);
    EXPECT_TRUE(camera->orthographic());
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 3.5f);
    EXPECT_FLOAT_EQ(camera->depth(), -1.0f);
    RenderTexture* texture = camera->targetTexture();
    // As the camera does not keep its texture alive, a pointer that is not null also shows that
    // the loaded asset is held elsewhere.
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 128);
    EXPECT_EQ(texture->height(), 64);
    EXPECT_EQ(texture->depth(), 24);
    EXPECT_EQ(texture->format(), RenderTextureFormat::ARGBHalf);
}

}  // namespace
