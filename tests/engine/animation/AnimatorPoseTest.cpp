#include <engine/animation/Animator.h>
#include <engine/core/GameObject.h>
#include <engine/core/LogCapture.h>
#include <engine/core/Transform.h>

#include "tests/engine/animation/AnimatorFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A swing that lifts the arm and turns the body, held after it ends; a
// looping wave that moves the arm sideways; the swing blends into the wave
// when "SpeedFactor" rises.
const char* POSING_CONTROLLER = R"({"$class": "AnimatorController",
    "parameters": [{"name": "SpeedFactor", "type": "Float"}],
    "clips": [{"name": "Idle", "length": 1, "loop": true},
              {"name": "Swing", "length": 1, "curves": [
                  {"path": "Body/Arm", "property": "localPosition", "keys": [[0.5, 0, 2, 0], [0, 0, 0, 0]]},
                  {"path": "Body", "property": "localEulerAngles", "keys": [[0, 0, 0, 0], [1, 0, 0, 90]]}]},
              {"name": "Wave", "length": 1, "loop": true, "curves": [
                  {"path": "Body/Arm", "property": "localPosition", "keys": [[0, 0, 0, 0], [1, 4, 0, 0]]}]}],
    "defaultState": "Idle",
    "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Swing", "clip": "Swing"}, {"name": "Wave", "clip": "Wave"}],
    "transitions": [{"from": "Swing", "to": "Wave", "duration": 0.5,
                     "conditions": [{"parameter": "SpeedFactor", "mode": "Greater", "threshold": 0.1}]}]})";

class AnimatorPoseTest : public AnimatorFixture::AnimatorWorld {
protected:
    void SetUp() override {
        AnimatorWorld::SetUp();
        dataRoot->WriteResource("Animators/Posing", POSING_CONTROLLER);
    }

    /// A knight whose body holds an arm resting at (0.5, 0, 0), playing `controller`.
    Animator* MakePosedKnight(const std::string& controller = "Animators/Posing") {
        GameObject* knight = GameObject::Create("Knight");
        knight->SetActive(false);
        body = GameObject::Create("Body")->transform();
        body->SetParent(knight->transform(), false);
        arm = GameObject::Create("Arm")->transform();
        arm->SetParent(body, false);
        arm->SetLocalPosition(ARM_REST);
        Animator* animator = knight->AddComponent<Animator>();
        animator->SetControllerPath(controller);
        knight->SetActive(true);
        return animator;
    }

    static void ExpectNear(const Vector3& actual, const Vector3& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }

    static float BodyTurn(const Transform* t) {
        // The body turns about z only; its angle from its rotation, whatever Euler form it reads back in.
        const Vector3 right = t->localRotation() * Vector3::right();
        return std::atan2(right.y, right.x) * 57.29578f;
    }

    static constexpr Vector3 ARM_REST{0.5f, 0.0f, 0.0f};
    Transform* body = nullptr;
    Transform* arm = nullptr;
};

TEST_F(AnimatorPoseTest, AClipPosesAtItsKeysBetweenThemHeldAfterTheEndAndWrappedWhenLooping) {
    Animator* animator = MakePosedKnight();
    ASSERT_TRUE(animator->Play("Swing"));
    struct Case {
        float step;
        Vector3 arm;
        float bodyTurn;
    };
    // Times 0.25 (between keys), 0.5 (at a key), 2 (after the end: the last keys held).
    const Case swing[] = {{0.25f, {0, 1, 0}, 22.5f}, {0.25f, {0, 2, 0}, 45.0f}, {1.5f, {0, 2, 0}, 90.0f}};
    for (const Case& c : swing) {
        animator->Update(c.step);
        ExpectNear(arm->localPosition(), c.arm);
        EXPECT_NEAR(BodyTurn(body), c.bodyTurn, 1e-2f);
    }
    // 1.25 s into a looping clip reads it at 0.25, not held at its last key.
    ASSERT_TRUE(animator->Play("Wave"));
    animator->Update(1.25f);
    ExpectNear(arm->localPosition(), {1, 0, 0});
}

TEST_F(AnimatorPoseTest, AStateWhoseClipDoesNotAnimateATargetPutsItsRestValueBack) {
    Animator* animator = MakePosedKnight();
    ASSERT_TRUE(animator->Play("Swing"));
    animator->Update(1.0f);
    ExpectNear(arm->localPosition(), {0, 2, 0});
    ASSERT_TRUE(animator->Play("Wave"));
    animator->Update(0.25f);
    ExpectNear(arm->localPosition(), {1, 0, 0});
    EXPECT_NEAR(BodyTurn(body), 0.0f, 1e-3f);  // the wave leaves the body alone: back at rest
    ASSERT_TRUE(animator->Play("Idle"));
    animator->Update(FRAME);
    ExpectNear(arm->localPosition(), ARM_REST);
}

TEST_F(AnimatorPoseTest, ATransitionBlendsFromTheSourcesPoseToTheDestinationsByItsProgress) {
    Animator* animator = MakePosedKnight();
    ASSERT_TRUE(animator->Play("Swing"));
    animator->Update(1.0f);
    animator->SetFloat("SpeedFactor", 1.0f);
    // The frame the transition starts in: the wave at its start, no weight yet.
    animator->Update(FRAME);
    ASSERT_TRUE(animator->IsInTransition(0));
    ExpectNear(arm->localPosition(), {0, 2, 0});
    // Midway (0.25 of 0.5 s): half the swing's held (0, 2, 0) and half the wave's (1, 0, 0) at 0.25;
    // the body half way from the swing's 90 degrees to its rest, as the wave does not turn it.
    animator->Update(0.25f);
    ASSERT_TRUE(animator->IsInTransition(0));
    ExpectNear(arm->localPosition(), {0.5f, 1.0f, 0});
    EXPECT_NEAR(BodyTurn(body), 45.0f, 1e-2f);
    // Done: the wave alone, in the World's own frames too.
    for (int i = 0; i < 4; ++i) World::Step();
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Wave"));
    const float waveTime = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    ExpectNear(arm->localPosition(), {4.0f * (waveTime - std::floor(waveTime)), 0, 0});
    EXPECT_NEAR(BodyTurn(body), 0.0f, 1e-3f);
}

TEST_F(AnimatorPoseTest, AnOverrideClipsCurvesPoseAndAMissingPathWarnsOnceAtBind) {
    dataRoot->WriteResource("Animators/Heavy", R"({"$class": "AnimatorOverrideController", "controller": "Animators/Posing",
        "overrides": [{"original": "Swing", "clip": {"name": "HeavySwing", "length": 1, "curves": [
            {"path": "Body/Arm", "property": "localPosition", "keys": [[0, 0, 0, 0], [1, 0, 0, 8]]},
            {"path": "Body/Shield", "property": "localScale", "keys": [[0, 2, 2, 2]]},
            {"path": "Body/Shield", "property": "localPosition", "keys": [[0, 1, 1, 1]]}]}}]})");
    LogCapture capture;
    Animator* animator = MakePosedKnight("Animators/Heavy");
    const auto warnings = std::count_if(capture.entries().begin(), capture.entries().end(),
                                        [](const LogEntry& e) { return e.message.find("Body/Shield") != std::string::npos; });
    EXPECT_EQ(warnings, 1);
    capture.Clear();
    ASSERT_TRUE(animator->Play("Swing"));
    animator->Update(0.5f);
    ExpectNear(arm->localPosition(), {0, 0, 4});
    EXPECT_NEAR(BodyTurn(body), 0.0f, 1e-3f);  // the original swing's body curve is not played
    animator->Update(0.25f);
    EXPECT_TRUE(capture.entries().empty());  // skipped quietly every frame after the bind
}

}  // namespace
