/*
 * Drives the shipped camera rig and main camera in a world stepped frame by frame, and reads the
 * results from the engine components the rig controls. Shakes are read from the noise component's
 * gains, camera changes from priorities and from the brain's active camera, and lens fitting from
 * the game camera's lens. The fixture loads both prefabs and steps once before each test body.
 * Priority changes show up in the brain only after a further step, so those checks step first.
 */
#include "battle/cameras/AdaptiveCameraFOV.h"
#include "battle/cameras/GameCameras.h"
#include "battle/cameras/MainCamera.h"

#include "tests/support/ShippedDataWorld.h"

#include <engine/cameras/CameraBrain.h>
#include <engine/cameras/CameraNoise.h>
#include <engine/cameras/CameraTargetGroup.h>
#include <engine/cameras/MixingCamera.h>
#include <engine/cameras/VirtualCamera.h>
#include <engine/core/GameObject.h>
#include <engine/core/Object.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/render/Camera.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/Instantiate.h>

#include <gtest/gtest.h>

#include <cmath>

namespace Vantu {
namespace {

// One frame. The expected gains below hold only if World::Step advances time by this same 1/60 s.
constexpr float DT = 1.0f / 60.0f;

// Gain left after the fraction p of a shake has passed: Quartic(0.5, 1/6) is 0.5 * (5/6)^4, about
// 0.241. Nothing clamps p, and the even power would make the result grow again past 1, so use it
// only within a shake's duration.
float Quartic(float start, float p) { return start * std::pow(1.0f - p, 4.0f); }

/// The shipped rig, live, with the shipped rendering camera and its brain.
class GameCamerasTest : public ShippedDataWorld {
protected:
    // Each ASSERT leaves SetUp at once, and GoogleTest then skips the test body, so the tests can
    // use main, rig and noise without checking them for null.
    void SetUp() override {
        ShippedDataWorld::SetUp();
        main = Instantiate(Resources::Load<GameObject>("Battlefields/MainCamera"));
        ASSERT_NE(main, nullptr);
        GameObject* object = Instantiate(Resources::Load<GameObject>("Battlefields/CameraRig"));
        ASSERT_NE(object, nullptr);
        rig = object->GetComponent<GameCameras>();
        ASSERT_NE(rig, nullptr);
        noise = rig->gameCamera()->GetComponent<CameraNoise>();
        ASSERT_NE(noise, nullptr);
        World::Step();  // started, and a frame time to shake by
    }

    // Looks at the rig's direct children only, which is enough to notice a second copy of a camera
    // placed beside the first.
    int CountNamed(const char* name) const {
        int count = 0;
        for (int i = 0; i < rig->transform()->childCount(); ++i) {
            if (rig->transform()->GetChild(i)->gameObject()->name() == name) ++count;
        }
        return count;
    }

    // Plain pointers to objects living in the world. A test that destroys the rig's object must
    // not use rig or noise after the next step.
    GameObject* main = nullptr;
    GameCameras* rig = nullptr;
    CameraNoise* noise = nullptr;
};

TEST_F(GameCamerasTest, TheRigIsCurrentOnlyWhileItExists) {
    EXPECT_EQ(GameCameras::Instance(), rig);
    // The second rig is created while the first still exists, so the two overlap. The older one
    // going away must not clear an Instance that already points at the newer one.
    auto* next = GameObject::Create("NextCameras")->AddComponent<GameCameras>();
    Object::Destroy(rig->gameObject());
    World::Step();
    EXPECT_EQ(GameCameras::Instance(), next) << "a newer rig stays current when the older one goes";
    Object::Destroy(next->gameObject());
    World::Step();
    EXPECT_EQ(GameCameras::Instance(), nullptr);
}

TEST_F(GameCamerasTest, APowerWithoutAnEntryShakesByTheDefaults) {
    EXPECT_EQ(rig->ShakeFor(GameCameras::ShakePower::Hight).Amplitude, 1.5f) << "the shipped entry";
    // Replaces the whole shipped list, so Medium has no entry left and the lookup has to fall
    // back. The three-argument constructor leaves Power at Low, which the next line pins down.
    rig->SetShakeInfo({GameCameras::ShakeInfo(2.0f, 3.0f, 1.0f)});  // a Low entry only
    EXPECT_EQ(rig->shakeInfo().front().Power, GameCameras::ShakePower::Low);
    const GameCameras::ShakeInfo fallback = rig->ShakeFor(GameCameras::ShakePower::Medium);
    EXPECT_EQ(fallback.Amplitude, 0.5f);
    EXPECT_EQ(fallback.Frequency, 0.5f);
    EXPECT_EQ(fallback.Time, 0.1f);

    // Eased out quartically from the call's frame on, and off at the end.
    rig->ImpactShake(GameCameras::ShakePower::Medium, false);
    // No step has run since the call, yet one frame is already counted: DT / 0.1 is 1/6, which
    // leaves about 0.241 of the 0.5.
    EXPECT_NEAR(noise->amplitudeGain(), Quartic(0.5f, DT / 0.1f), 1e-5f);
    EXPECT_NEAR(noise->frequencyGain(), Quartic(0.5f, DT / 0.1f), 1e-5f);
    World::Step();
    // Two frames of the six are gone, so the gain is 0.5 * (2/3)^4, about 0.099.
    EXPECT_NEAR(noise->amplitudeGain(), Quartic(0.5f, 2.0f * DT / 0.1f), 1e-5f);
    // The shake lasts six frames. With the call's own frame and the step above, these eight reach
    // frame ten, well past the end, where a fourth power without a clamp would be rising again.
    for (int i = 0; i < 8; ++i) World::Step();
    EXPECT_EQ(noise->amplitudeGain(), 0.0f) << "the last step lands on zero, not past it";
    EXPECT_EQ(noise->frequencyGain(), 0.0f);
}

TEST_F(GameCamerasTest, AnAdditiveShakeStartsFromTheGainsTheInterruptedOneLeft) {
    // Both rounds share one rig. The 30 steps at the end of a round bring the gains to zero, so
    // the second round does not inherit anything from the first.
    for (bool additive : {false, true}) {
        SCOPED_TRACE(additive ? "additive" : "not additive");
        rig->ImpactShake(GameCameras::ShakePower::Hight, false);  // 1.5, 1.2 over 0.6 s
        World::Step();
        // Two of the 36 frames have passed, leaving 1.5 * (17/18)^4, about 1.19. The additive
        // shake therefore starts near 2.19, the other one at 1.0.
        const float leftAmplitude = noise->amplitudeGain();
        const float leftFrequency = noise->frequencyGain();
        ASSERT_GT(leftAmplitude, 0.0f);
        rig->ImpactShake(GameCameras::ShakePower::Medium, additive);  // 1.0, 1.0 over 0.4 s
        const float fromAmplitude = (additive ? leftAmplitude : 0.0f) + 1.0f;
        const float fromFrequency = (additive ? leftFrequency : 0.0f) + 1.0f;
        EXPECT_NEAR(noise->amplitudeGain(), Quartic(fromAmplitude, DT / 0.4f), 1e-5f);
        EXPECT_NEAR(noise->frequencyGain(), Quartic(fromFrequency, DT / 0.4f), 1e-5f);
        // 30 steps are 0.5 s: longer than the new shake's 0.4 s, but the replaced 0.6 s shake
        // would only be at its 32nd frame of 36. Were it still running, it would leave a small
        // gain, and the exact comparison with zero would catch it.
        for (int i = 0; i < 30; ++i) World::Step();
        EXPECT_EQ(noise->amplitudeGain(), 0.0f) << "one shake runs: the replaced one never comes back";
    }
}

TEST_F(GameCamerasTest, InPlayTheMixerShowsTheGameCameraAndTheEndTowerValueMixesIn) {
    Transform* tower = GameObject::Create("Tower")->transform();
    tower->SetPosition({0, 0, 26});
    rig->SetEndTowerCameraTarget(tower);
    EXPECT_EQ(rig->endTowerCamera()->follow(), tower);
    EXPECT_EQ(rig->endTowerCamera()->lookAt(), tower);
    // The brain settles on its active camera during a step, so it is asked only afterwards.
    World::Step();
    auto* brain = main->GetComponent<CameraBrain>();
    EXPECT_EQ(brain->activeCamera(), rig->cameraMixer());
    EXPECT_EQ(MainCamera::Camera(), main->GetComponent<Camera>());
    EXPECT_EQ(MainCamera::CameraTransitionDelay(), brain->defaultBlendTime());

    rig->SetEndTowerCameraBlendValue01(0.25f);
    // The two weights share out 1: child 0 gets 1 - value and child 1, the end-tower side, gets
    // the value itself.
    EXPECT_FLOAT_EQ(rig->cameraMixer()->weight(0), 0.75f);
    EXPECT_FLOAT_EQ(rig->cameraMixer()->weight(1), 0.25f);
}

TEST_F(GameCamerasTest, TheBattleOverCameraIsCopiedOnceAndTheGameOverCameraTakesOverAfterItsDelay) {
    VirtualCamera* game = rig->gameCamera();
    rig->EnableBattleOverCamera();
    VirtualCamera* battleOver = rig->battleOverCamera();
    ASSERT_NE(battleOver, nullptr);
    // The second call must find the copy made by the first. Both the pointer and the child count
    // are checked, since a stray extra copy could exist while the pointer stays the same.
    rig->EnableBattleOverCamera();
    EXPECT_EQ(rig->battleOverCamera(), battleOver);
    EXPECT_EQ(CountNamed("BattleOverCamera"), 1);
    EXPECT_EQ(battleOver->transform()->parent(), game->transform()->parent());
    EXPECT_FLOAT_EQ(battleOver->cameraDistance(), game->cameraDistance() - 10.0f);
    // Angles read back in the range 0 to 360, so a y of -10 degrees appears as 350.
    const Vector3 angles = battleOver->transform()->localEulerAngles();
    EXPECT_NEAR(angles.x, game->transform()->localEulerAngles().x - 7.0f, 1e-3f);
    EXPECT_NEAR(angles.y, 350.0f, 1e-3f);
    EXPECT_EQ(battleOver->follow(), rig->battleOverTargetsGroup()->transform());
    EXPECT_EQ(battleOver->framingMinFieldOfView(), 18.0f);
    EXPECT_EQ(game->priority(), -1);
    EXPECT_EQ(battleOver->priority(), 10);
    World::Step();
    EXPECT_EQ(main->GetComponent<CameraBrain>()->activeCamera(), battleOver);

    Transform* decider = GameObject::Create("Decider")->transform();
    rig->EnableGameOverCamera(decider);
    // Whole frames needed to cover the delay: 0.5 s, for example, would take 30. The old priority
    // must still hold after frames - 1 steps. Two more steps are then allowed, leaving one frame
    // of slack for rounding in the summed frame times.
    const int frames = static_cast<int>(std::ceil(rig->GameOverCameraDelay / DT));
    for (int i = 0; i < frames - 1; ++i) World::Step();
    EXPECT_EQ(battleOver->priority(), 10) << "not before the delay";
    World::Step();
    World::Step();
    EXPECT_EQ(rig->gameOverCamera()->priority(), 10);
    EXPECT_EQ(rig->gameOverCamera()->follow(), decider);
    EXPECT_EQ(rig->gameOverCamera()->lookAt(), decider);
    // The cameras that lost are lowered to -1 as well, so that neither ties with the new one at
    // 10.
    EXPECT_EQ(rig->cameraMixer()->priority(), -1);
    EXPECT_EQ(battleOver->priority(), -1);
    World::Step();
    EXPECT_EQ(main->GetComponent<CameraBrain>()->activeCamera(), rig->gameOverCamera());
}

TEST_F(GameCamerasTest, TheLensFitsTheScreensAspectBetweenTheReferenceEnds) {
    auto* fit = rig->gameCamera()->GetComponent<AdaptiveCameraFOV>();
    ASSERT_NE(fit, nullptr);
    struct Case {
        int width, height;
        float orthographicSize, fieldOfView;
    };
    // The cases run on height / width: up to 1.7 the lens stays at 24 and 42, from 2.1 on at 30
    // and 55, and in between it is interpolated. 1920 / 1080 is 1.778, or 0.194 of the way, giving
    // 24 + 6 * 0.194 = 25.17 and 42 + 13 * 0.194 = 44.53.
    for (const Case& c : {Case{1080, 1920, 25.17f, 44.53f}, Case{1000, 1500, 24.0f, 42.0f},
                          Case{1000, 1700, 24.0f, 42.0f}, Case{1000, 2100, 30.0f, 55.0f},
                          Case{1000, 3000, 30.0f, 55.0f}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        fit->Fit(c.width, c.height);
        EXPECT_NEAR(rig->gameCamera()->lens().orthographicSize, c.orthographicSize, 0.005f);
        EXPECT_NEAR(rig->gameCamera()->lens().fieldOfView, c.fieldOfView, 0.005f);
    }
}

}  // namespace
}  // namespace Vantu
