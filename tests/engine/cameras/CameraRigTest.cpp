/*
 * Drives a real camera through its CameraBrain and checks which virtual camera it shows and with
 * what pose and lens. Changes to virtual cameras, targets, groups and mixers reach the real camera
 * when the world is stepped, so each test sets things up, steps, then reads the camera. The
 * fixture steps 0.1 s a frame and turns blending off, so a change of camera is a cut unless a test
 * asks for a blend.
 */
#include <engine/cameras/CameraBrain.h>
#include <engine/cameras/CameraNoise.h>
#include <engine/cameras/CameraStack.h>
#include <engine/cameras/CameraTargetGroup.h>
#include <engine/cameras/MixingCamera.h>
#include <engine/cameras/VirtualCamera.h>
#include <engine/core/GameObject.h>
#include <engine/core/Object.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/render/Camera.h>

#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float EPS = 1e-3f;

// Compares axis by axis, so a failure names the component that is off. An eps of zero demands
// equal values.
void ExpectNear(const Vector3& actual, const Vector3& expected, float eps = EPS) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

class CameraRigTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Must follow the base SetUp, which prepares the world. At 0.1 s a frame, ten steps make
        // one second.
        World::SetFixedFrameDelta(0.1f);
        GameObject* object = GameObject::Create("Main");
        camera = object->AddComponent<Camera>();
        brain = object->AddComponent<CameraBrain>();
        brain->SetDefaultBlendTime(0.0f);
    }

    // Each camera gets its own object, and the component is enabled as soon as it is added. The
    // order of MakeCamera calls is therefore the order of enabling, which decides ties in
    // priority.
    static VirtualCamera* MakeCamera(const char* name, int priority, const Vector3& position, float fov = 60.0f) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        auto* vcam = object->AddComponent<VirtualCamera>();
        vcam->SetPriority(priority);
        vcam->lens().fieldOfView = fov;
        return vcam;
    }

    // The real camera's position, not a virtual one's. It is up to date only after a World::Step.
    Vector3 Shown() const { return camera->transform()->position(); }

    // Owned by the object made in SetUp. Both pointers are dead after a World::Reset, so a test
    // that resets must look up its own camera.
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(CameraRigTest, TheHighestPriorityIsShownAndATieGoesToTheLatestEnabledOrRaised) {
    EXPECT_EQ(brain->activeCamera(), nullptr);
    World::Step();
    EXPECT_EQ(Shown(), Vector3::zero()) << "no virtual camera leaves the camera alone";

    VirtualCamera* a = MakeCamera("A", 10, {1, 0, 0}, 40.0f);
    VirtualCamera* b = MakeCamera("B", 10, {2, 0, 0});
    World::Step();
    EXPECT_EQ(brain->activeCamera(), b) << "enabled later";
    ExpectNear(Shown(), {2, 0, 0});

    a->SetPriority(11);
    World::Step();
    EXPECT_EQ(brain->activeCamera(), a);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40.0f) << "the lens goes over too";
    a->SetPriority(10);  // lowering keeps the raise's turn
    // Both are at 10 again and B was enabled later, yet A wins: raising it to 11 counted as a
    // newer turn, and lowering it did not give that up.
    World::Step();
    EXPECT_EQ(brain->activeCamera(), a);

    a->SetEnabled(false);
    World::Step();
    EXPECT_EQ(brain->activeCamera(), b);
    b->gameObject()->SetActive(false);
    World::Step();
    EXPECT_EQ(brain->activeCamera(), nullptr);
    ExpectNear(Shown(), {2, 0, 0});  // the last pose stays
}

TEST_F(CameraRigTest, AChangeBlendsOverTheDefaultTimeInRealTimeEasedInAndOut) {
    brain->SetDefaultBlendTime(1.0f);
    MakeCamera("A", 5, {0, 0, 0}, 40.0f);
    World::Step();
    ExpectNear(Shown(), {0, 0, 0});  // the first camera is cut to
    EXPECT_FALSE(brain->isBlending());

    MakeCamera("B", 6, {10, 0, 0}, 60.0f);
    Time::SetTimeScale(0.0f);  // a paused game still finishes its blend
    // Five steps are 0.5 s of the 1 s blend. An ease that is symmetric in and out is exactly
    // halfway there, so x is 5 and the field of view is 50, midway between 40 and 60.
    for (int i = 0; i < 5; ++i) World::Step();
    EXPECT_TRUE(brain->isBlending());
    ExpectNear(Shown(), {5, 0, 0});
    EXPECT_NEAR(camera->fieldOfView(), 50.0f, EPS);
    World::Step();
    // A linear blend would be at 6 after the sixth step; the eased one must already be past that.
    EXPECT_GT(Shown().x, 5.0f + 0.1f * 10.0f) << "eased: fastest at the middle";

    // Eleven steps in all, one more than the blend needs, so rounding in the summed 0.1 s steps
    // cannot leave it unfinished.
    for (int i = 0; i < 5; ++i) World::Step();
    EXPECT_FALSE(brain->isBlending());
    ExpectNear(Shown(), {10, 0, 0});
}

TEST_F(CameraRigTest, FollowSitsAtTheOffsetInTheCamerasAxesAndLookAtTurnsTowardsTheTarget) {
    Transform* target = GameObject::Create("Target")->transform();
    target->SetPosition({1, 0, 5});
    VirtualCamera* vcam = MakeCamera("Follow", 10, {50, 50, 50});
    World::Step();
    ExpectNear(Shown(), {50, 50, 50});  // without targets: as placed

    vcam->transform()->SetRotation(Quaternion::Euler(90, 0, 0));  // looking straight down
    vcam->SetFollow(target);
    vcam->SetCameraDistance(10.0f);
    vcam->SetFollowOffset({2, 0, 0});  // along the camera's right
    World::Step();
    // Looking down, backing off by 10 means going up by 10, and the camera's right is still world
    // x. From the target (1, 0, 5) that gives (1 + 2, 0 + 10, 5).
    ExpectNear(Shown(), {3, 10, 5});
    ExpectNear(camera->transform()->forward(), {0, -1, 0});

    Transform* aim = GameObject::Create("Aim")->transform();
    aim->SetPosition({3, 0, 15});
    vcam->SetLookAt(aim);
    target->SetPosition({1, 0, 6});
    World::Step();
    ExpectNear(Shown(), {3, 10, 6});
    // From (3, 10, 6) to the aim at (3, 0, 15) is (0, -10, 9). The direction is taken from the
    // followed position, so the target's move to z = 6 counts in the same frame.
    ExpectNear(camera->transform()->forward(), Vector3(0, -10, 9).normalized());

    Object::Destroy(aim->gameObject());
    // The aim still exists during the first step and goes at its end; the second step is the first
    // one without it.
    World::Step();
    World::Step();
    ExpectNear(camera->transform()->forward(), {0, -1, 0});  // a target gone leaves the placed rotation
}

TEST_F(CameraRigTest, NoiseShakesBySeedAndLeavesThePoseAloneAtZeroGains) {
    VirtualCamera* vcam = MakeCamera("Shaken", 10, {0, 5, 0});
    auto* noise = vcam->gameObject()->AddComponent<CameraNoise>();
    noise->SetAmplitudeGain(0.0f);
    noise->SetFrequencyGain(0.0f);
    for (int i = 0; i < 3; ++i) {
        World::Step();
        // Zero tolerance: with both gains at zero the noise must add nothing at all, not merely
        // very little.
        ExpectNear(Shown(), {0, 5, 0}, 0.0f);
        EXPECT_EQ(camera->transform()->rotation(), Quaternion::identity());
    }

    // Two cameras of one seed shake alike, frame after frame; another seed differs.
    auto shakes = [](int seed) {
        // Each run starts from a fresh world, so equal seeds also meet equal frame times. The
        // reset destroys the fixture's camera and brain and drops the frame delta, hence the new
        // ones here.
        World::Reset();
        World::SetFixedFrameDelta(0.1f);
        GameObject* main = GameObject::Create("Main");
        Camera* cam = main->AddComponent<Camera>();
        main->AddComponent<CameraBrain>();
        GameObject* object = GameObject::Create("V");
        object->AddComponent<VirtualCamera>();
        object->AddComponent<CameraNoise>()->SetSeed(seed);
        std::vector<Vector3> positions;
        for (int i = 0; i < 4; ++i) {
            World::Step();
            positions.push_back(cam->transform()->position());
        }
        return positions;
    };
    const std::vector<Vector3> first = shakes(3);
    const std::vector<Vector3> again = shakes(3);
    const std::vector<Vector3> other = shakes(4);
    // Compared exactly: the shake is a pure function of seed and time, so a repeat gives the same
    // floats.
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    EXPECT_NE(first[0], first[1]) << "it moves";
}

TEST_F(CameraRigTest, ATargetGroupSitsAtTheWeightedCentreAndAFollowerBacksOffToFrameIt) {
    auto* group = GameObject::Create("Group")->AddComponent<CameraTargetGroup>();
    Transform* left = GameObject::Create("Left")->transform();
    Transform* right = GameObject::Create("Right")->transform();
    Transform* gone = GameObject::Create("Gone")->transform();
    right->SetPosition({10, 0, 0});
    gone->SetPosition({-100, 0, 0});
    group->AddMember(left, 1.0f, 1.0f);
    group->AddMember(right, 3.0f, 2.0f);
    group->AddMember(gone, 5.0f, 1.0f);
    Object::Destroy(gone->gameObject());
    World::Step();  // gone at the end of this frame
    World::Step();
    // (0 * 1 + 10 * 3) / 4 = 7.5. If the destroyed member still counted, its weight of 5 at x =
    // -100 would drag the centre far to the left.
    ExpectNear(group->transform()->position(), {7.5f, 0, 0});
    // Left needs 7.5 + 1 = 8.5 and right 2.5 + 2 = 4.5; the larger one decides, whatever the
    // weights.
    EXPECT_NEAR(group->FramingRadius(), 8.5f, EPS) << "the far member's distance plus its radius";
    // A sphere fits a cone when the distance is its radius over the sine of half the angle. Half
    // of 90 degrees is pi / 4, so 8.5 / 0.707 is about 12.
    EXPECT_NEAR(group->FramingDistance(90.0f, 1.0f), 8.5f / std::sin(0.25f * 3.14159265f), EPS);
    EXPECT_GT(group->FramingDistance(90.0f, 0.5f), group->FramingDistance(90.0f, 1.0f))
        << "a portrait screen's narrower width decides";

    VirtualCamera* vcam = MakeCamera("Framer", 10, {});
    vcam->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    vcam->SetFollow(group->transform());
    vcam->SetCameraDistance(1.0f);
    vcam->lens().fieldOfView = 10.0f;
    // The lens itself has 10 degrees, which would need a distance of about 97. The minimum raises
    // the angle used for framing to 90, so the camera stays much closer.
    vcam->SetFramingMinFieldOfView(90.0f);  // framed at the wider angle
    World::Step();
    const float aspect = camera->aspect();
    // The camera looks straight down, so the framing distance shows up as its height. It replaces
    // the camera distance of 1, which is too short to frame the group.
    ExpectNear(Shown(), Vector3(7.5f, group->FramingDistance(90.0f, aspect), 0));

    group->ClearMembers();
    World::Step();
    ExpectNear(Shown(), {7.5f, 1, 0});  // an empty group keeps its place and the plain distance
}

TEST_F(CameraRigTest, AMixerBlendsItsChildrenByWeightAndGoesLiveAsOneCamera) {
    VirtualCamera* a = MakeCamera("A", 50, {0, 0, 0}, 40.0f);
    VirtualCamera* b = MakeCamera("B", 50, {10, 0, 0}, 60.0f);
    b->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    GameObject* object = GameObject::Create("Mixer");
    auto* mixer = object->AddComponent<MixingCamera>();
    // Far below the children's 50, so the mixer can only win if its children are taken out of the
    // contest.
    mixer->SetPriority(1);
    mixer->SetChildren({a, b});
    mixer->SetWeight(0, 0.25f);
    mixer->SetWeight(1, 0.75f);
    World::Step();
    EXPECT_EQ(brain->activeCamera(), mixer) << "its children never go live on their own";
    // With weights 0.25 and 0.75, x is 10 * 0.75 = 7.5, the field of view 40 * 0.25 + 60 * 0.75 =
    // 55 and the yaw 90 * 0.75 = 67.5.
    ExpectNear(Shown(), {7.5f, 0, 0});
    EXPECT_NEAR(camera->fieldOfView(), 55.0f, EPS);
    EXPECT_NEAR(camera->transform()->eulerAngles().y, 67.5f, 0.05f);

    mixer->SetWeight(0, 1.0f);
    mixer->SetWeight(1, 0.0f);
    World::Step();
    ExpectNear(Shown(), {0, 0, 0});
    b->SetEnabled(false);
    mixer->SetWeight(1, 1.0f);
    World::Step();
    // Both weights are 1 now; if the disabled child still counted, x would be 5.
    ExpectNear(Shown(), {0, 0, 0});  // a disabled child counts for nothing

    mixer->SetWeight(0, 0.0f);
    World::Step();
    // The only weight left belongs to the disabled child, so the usable weights sum to zero and
    // there is nothing to divide by.
    ExpectNear(Shown(), {0, 0, 0});  // no weight at all shows the first enabled child
}

TEST_F(CameraRigTest, AnOverlayCameraDrawsAfterItsBaseKeepingItsPicture) {
    Camera* overlay = GameObject::Create("Overlay")->AddComponent<Camera>();
    // Raised first, so that the overlay has to be moved to get past its base.
    camera->SetDepth(3.0f);
    AppendOverlayCamera(*camera, *overlay);
    EXPECT_GT(overlay->depth(), camera->depth());
    // Clearing depth alone keeps the colours the base has drawn, so the overlay is drawn on top of
    // them.
    EXPECT_EQ(overlay->clearFlags(), CameraClearFlags::Depth);
    overlay->SetDepth(10.0f);
    AppendOverlayCamera(*camera, *overlay);
    EXPECT_EQ(overlay->depth(), 10.0f) << "already later: it keeps its place";
}

}  // namespace
