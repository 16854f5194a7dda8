#include "tests/engine/gl/GlFrameTest.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/render/Camera.h>
#include <engine/render/MeshFilter.h>
#include <engine/render/Renderer.h>

namespace {

class GlWorld : public GlFrameTest {
protected:
    static Camera* MakeCamera(const Color& background) {
        GameObject* object = GameObject::Create("Camera");
        object->SetTag("MainCamera");
        object->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        Camera* camera = object->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(background);
        return camera;
    }
};

}  // namespace

TEST_F(GlWorld, ACameraClearsToItsBackground) {
    MakeCamera(Color::red());
    Draw();
    EXPECT_TRUE(Near(At(5, 5), Color::red()));
    EXPECT_TRUE(Near(At(200, 300), Color::red()));
}

TEST_F(GlWorld, ACubeLandsWhereTheCameraProjectsIt) {
    Camera* camera = MakeCamera(Color::black());
    GameObject* cube = GameObject::Create("Cube");
    cube->AddComponent<MeshFilter>()->SetPrimitive(PrimitiveType::Cube);
    cube->AddComponent<MeshRenderer>();
    cube->transform()->SetPosition({1.5f, 2.0f, 0.0f});
    Draw();
    const Vector3 at = camera->WorldToScreenPoint({1.5f, 2.0f, 0.0f});
    const Pixel p = At(at.x, at.y);
    EXPECT_GT(p.r, 100);
    EXPECT_TRUE(Near(At(5, 5), Color::black()));
}
