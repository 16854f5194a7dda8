#include <engine/animation/AnimationSystem.h>

#include "tests/engine/animation/AnimatorFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using AnimatorFixture::AnimatorWorld;

/// Runs what the test gives it when its object's clip passes "Switch".
class SwitchProbe : public Behaviour {
public:
    void Switch() {
        if (onSwitch) onSwitch();
    }
    std::function<void()> onSwitch;
};

class AnimationSystemTest : public AnimatorWorld {
protected:
    void SetUp() override {
        AnimatorWorld::SetUp();
        MethodRegistry::Register<SwitchProbe>("Switch", &SwitchProbe::Switch);
        // An idle that loops every second; the switching one passes "Switch" at its middle.
        dataRoot->WriteResource("Animators/Still", R"({"$class": "AnimatorController",
            "clips": [{"name": "Idle", "length": 1, "loop": true}],
            "states": [{"name": "Idle", "clip": "Idle"}]})");
        dataRoot->WriteResource("Animators/Switching", R"({"$class": "AnimatorController",
            "clips": [{"name": "Idle", "length": 1, "loop": true, "events": [{"time": 0.5, "functionName": "Switch"}]}],
            "states": [{"name": "Idle", "clip": "Idle"}]})");
    }

    static float TimeOf(const Animator* animator) { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }
};

// What a clip event does to the animators after the one it fires on, in the
// same frame: one switched off is not moved; one switched off and on again
// starts over and is moved; one switched on for the first time waits for the
// next frame.
TEST_F(AnimationSystemTest, AClipEventSwitchingLaterAnimatorsDecidesWhetherTheyMoveThisFrame) {
    Animator* switching = MakeKnight("Animators/Switching");
    auto* probe = switching->gameObject()->AddComponent<SwitchProbe>();
    Animator* restarted = MakeKnight("Animators/Still");
    Animator* stopped = MakeKnight("Animators/Still");
    Animator* woken = MakeKnight("Animators/Still");
    woken->SetEnabled(false);
    const int tracked = AnimationSystem::trackedCount();
    probe->onSwitch = [&] {
        restarted->SetEnabled(false);
        restarted->SetEnabled(true);
        stopped->SetEnabled(false);
        woken->SetEnabled(true);
    };

    World::StepFrames(4);  // the fourth frame reaches 0.5 s
    EXPECT_FLOAT_EQ(TimeOf(switching), 0.5f);
    EXPECT_FLOAT_EQ(TimeOf(restarted), 0.125f);
    EXPECT_FLOAT_EQ(TimeOf(stopped), 0.375f);
    EXPECT_EQ(TimeOf(woken), 0.0f);
    EXPECT_EQ(AnimationSystem::trackedCount(), tracked);

    probe->onSwitch = nullptr;
    World::Step();
    EXPECT_FLOAT_EQ(TimeOf(restarted), 0.25f);
    EXPECT_FLOAT_EQ(TimeOf(stopped), 0.375f);
    EXPECT_FLOAT_EQ(TimeOf(woken), 0.125f);
}

}  // namespace
