/*
 * Checks the camera's mapping between world, viewport and screen, and the rays cast back from
 * them. Viewport coordinates run from 0 to 1 and screen coordinates in pixels, both from the
 * bottom left, with the depth in front of the camera as z. Expected values are worked out by hand
 * from the field of view, aspect and pose, or come from a round trip back to the starting point.
 * Perspective and orthographic cameras run through the same checks where the same rule holds for
 * both.
 */
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/math/Quaternion.h>
#include <engine/platform/Screen.h>
#include <engine/render/Camera.h>
#include <engine/render/RenderTexture.h>

#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr float TOLERANCE = 1e-3f;

// Compares each axis on its own, so a failure names the axis that is off; the text in "what" is
// added to the message.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = TOLERANCE, const char* what = "") {
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraProjectionTest : public WorldTest {
protected:
    /// A battle-like pose: high above the field, tilted down, turned a little.
    static Camera* MakeCamera(bool orthographic) {
        GameObject* object = GameObject::Create("Camera");
        object->transform()->SetPositionAndRotation({3, 45, -42}, Quaternion::Euler(55, 10, 0));
        Camera* camera = object->AddComponent<Camera>();
        camera->SetOrthographic(orthographic);
        camera->SetOrthographicSize(12.0f);
        return camera;
    }
};

TEST_F(CameraProjectionTest, WorldPointsSurviveTheRoundTripThroughScreenAndViewport) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera* camera = MakeCamera(orthographic);
        for (const Vector3& world : {Vector3(0, 0, 0), Vector3(-15, 0, 20), Vector3(12, 3, -25), Vector3(3, 40, -38)}) {
            SCOPED_TRACE(std::to_string(world.x) + ", " + std::to_string(world.y) + ", " + std::to_string(world.z));
            // The z of the result is the depth. It has to be passed back unchanged, since x and y
            // alone fix only a line and not a point.
            const Vector3 screen = camera->WorldToScreenPoint(world);
            EXPECT_GT(screen.z, 0.0f) << "in front of the camera";
            ExpectNear(camera->ScreenToWorldPoint(screen), world);
            ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world);
            // A screen point's ray passes through the world point it came from.
            const Ray ray = camera->ScreenPointToRay(screen);
            const Vector3 toWorld = world - ray.origin;
            // Walks the straight distance from the ray's origin to the point. This ends at the
            // point only if the ray has unit length and the right direction. The wider tolerance
            // allows for error that grows with distance.
            ExpectNear(ray.GetPoint(toWorld.magnitude()), world, 1e-2f);
        }
        GameObject::Destroy(camera->gameObject());
    }
}

TEST_F(CameraProjectionTest, ThePerspectiveViewOpensByTheFieldOfViewVerticallyAndTheScreensAspectAcross) {
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    // Half of 90 degrees is 45, whose tangent is 1, so at depth 5 the view reaches 5 up and 5
    // down.
    camera->SetFieldOfView(90.0f);  // the view's edge is as high as it is deep
    ASSERT_EQ(Screen::width(), 1080);
    ASSERT_EQ(Screen::height(), 1920);
    EXPECT_NEAR(camera->aspect(), 1080.0f / 1920.0f, 1e-6f);

    ExpectNear(camera->WorldToViewportPoint({0, 5, 5}), {0.5f, 1.0f, 5.0f});
    // The aspect is 0.5625, so at depth 5 the left edge lies at x = -2.8125, which is viewport x =
    // 0.
    ExpectNear(camera->WorldToViewportPoint({-5 * camera->aspect(), 0, 5}), {0.0f, 0.5f, 5.0f});
    ExpectNear(camera->WorldToScreenPoint({5 * camera->aspect(), -5, 5}), {1080.0f, 0.0f, 5.0f});

    Screen::SetResolution(1920, 1080);  // turned to landscape: the same height, wider
    ExpectNear(camera->WorldToViewportPoint({0, 5, 5}), {0.5f, 1.0f, 5.0f});
    // The aspect is now 1.778, so the right edge at depth 5 is x = 8.889. It maps to pixel 1920,
    // at half the height, 540.
    ExpectNear(camera->WorldToScreenPoint({5 * 1920.0f / 1080.0f, 0, 5}), {1920.0f, 540.0f, 5.0f});

    auto texture = std::make_unique<RenderTexture>(200, 100, 16);
    camera->SetTargetTexture(texture.get());
    EXPECT_EQ(camera->pixelWidth(), 200) << "a camera that renders into a texture measures in its pixels";
    // A texture of 200 by 100 has an aspect of 2, so the top right corner at depth 5 is (10, 5),
    // whatever the screen's size.
    ExpectNear(camera->WorldToScreenPoint({10, 5, 5}), {200.0f, 100.0f, 5.0f});
}

TEST_F(CameraProjectionTest, TheCentreRayStartsOnTheNearPlaneAndRunsAlongForward) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera* camera = MakeCamera(orthographic);
        const Transform* pose = camera->transform();
        // Half of the default 1080 by 1920 screen; another default size would move this point off
        // the centre.
        const Ray ray = camera->ScreenPointToRay({540, 960, 0});
        ExpectNear(ray.direction, pose->forward());
        ExpectNear(ray.origin, pose->position() + pose->forward() * camera->nearClipPlane());
        EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
        GameObject::Destroy(camera->gameObject());
    }
}

TEST_F(CameraProjectionTest, AnOrthographicRayStartsBesideTheCameraAndPerspectiveRaysSpreadFromIt) {
    Camera* ortho = MakeCamera(true);
    const Transform* pose = ortho->transform();
    const float halfHeight = ortho->orthographicSize();
    // On the default screen this is 12 * 0.5625 = 6.75. The orthographic size is half the view's
    // height, not all of it.
    const float halfWidth = halfHeight * ortho->aspect();

    const Ray corner = ortho->ViewportPointToRay({1, 1, 0});  // the top right corner
    ExpectNear(corner.origin, pose->position() + pose->right() * halfWidth + pose->up() * halfHeight +
                                  pose->forward() * ortho->nearClipPlane());
    ExpectNear(corner.direction, pose->forward(), TOLERANCE, "every orthographic ray is parallel");

    ortho->SetOrthographic(false);
    // Rays start on the near plane, where perspective rays have already spread apart. At distance
    // 0 that spread vanishes, so the origin can be compared with the camera's position.
    ortho->SetNearClipPlane(0.0f);
    const Ray spread = ortho->ViewportPointToRay({1, 1, 0});
    ExpectNear(spread.origin, pose->position(), TOLERANCE, "with the near plane at the camera, all rays start there");
    const float tanHalf = std::tan(ortho->fieldOfView() * Mathf::Deg2Rad * 0.5f);
    // The top right corner of the view at depth 1: up by the tangent of half the angle, and right
    // by that times the aspect. Normalised, it is the corner ray's direction.
    const Vector3 expected = (pose->forward() + pose->up() * tanHalf + pose->right() * tanHalf * ortho->aspect());
    ExpectNear(spread.direction, expected.normalized());
}

TEST_F(CameraProjectionTest, APointBehindTheCameraHasANegativeDepthAndOneInItsPlaneStaysFinite) {
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -5}).z, 0.0f);
    // The depth is 0 here, and dividing by it would give infinity or NaN. Only a finite result is
    // asked for, not a certain value.
    const Vector3 inPlane = camera->WorldToViewportPoint({1, 1, 0});
    EXPECT_TRUE(std::isfinite(inPlane.x) && std::isfinite(inPlane.y));
}

}  // namespace
