/*
 * Drives Animator objects through small state machines and checks which state plays, how far its
 * clip has run and which clip events reached the probe. The tests build a knight with MakeKnight,
 * set parameters, then advance either whole frames with World::Step and World::StepFrames or an
 * exact number of seconds with Update, and read the outcome from GetCurrentAnimatorStateInfo. The
 * expected values rest on a frame of 0.125 s, so eight frames play a one second clip once.
 * Controllers that differ from the usual one are written to the data root first and then loaded by
 * path.
 */
#include <engine/animation/AnimatorController.h>
#include <engine/animation/AnimatorOverrideController.h>
#include <engine/core/LogCapture.h>
#include <engine/loop/Time.h>
#include <engine/resources/Resources.h>

#include "tests/engine/animation/AnimatorFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using AnimatorFixture::AnimatorWorld;

class AnimatorStateMachineTest : public AnimatorWorld {};

TEST_F(AnimatorStateMachineTest, ATriggerPlaysTheAttackOnceAndItsExitTimeReturnsToIdle) {
    Animator* animator = MakeKnight();
    // The default state is current as soon as the knight is made, before a frame has run.
    ASSERT_TRUE(InState(animator, "Idle"));
    animator->SetTrigger("Attack");
    animator->SetTrigger("Attack");  // set twice before a frame: still one attack
    World::Step();
    ASSERT_TRUE(InState(animator, "Attack"));
    EXPECT_FALSE(animator->IsTriggerSet("Attack"));  // consumed by the transition
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.0f);

    // The step that took the transition left the attack at time 0, so seven frames give 7 x 0.125
    // = 0.875 of the one second clip, one frame short of its exit time.
    World::StepFrames(7);
    EXPECT_TRUE(InState(animator, "Attack"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.875f);
    // A trigger set where no transition takes it waits, set, until one does.
    animator->SetTrigger("Attack");
    // Only one transition is taken per frame here: this step returns to Idle, and the waiting
    // trigger starts the second attack on the next one.
    World::Step();  // normalized time 1: the exit time
    EXPECT_TRUE(InState(animator, "Idle"));
    EXPECT_TRUE(animator->IsTriggerSet("Attack"));
    World::Step();
    EXPECT_TRUE(InState(animator, "Attack"));
    EXPECT_FALSE(animator->IsTriggerSet("Attack"));
    // The second attack needs eight of these frames. The rest are spent in Idle and show that no
    // third attack follows and no event fires late.
    World::StepFrames(20);
    EXPECT_TRUE(InState(animator, "Idle"));
    EXPECT_EQ(probe->hits, (std::vector<int>{15, 15}));  // one hit per attack, with its argument
}

TEST_F(AnimatorStateMachineTest, FloatAndBoolConditionsAndAnyStateTransitions) {
    Animator* animator = MakeKnight();
    animator->SetFloat("SpeedFactor", 0.5f);
    World::Step();
    // Idle to Run blends over 0.25 s: the source stays current meanwhile.
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(InState(animator, "Idle"));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Run"));
    // The blend lasts 0.25 / 0.125 = 2 frames, counted after the frame that started it. Only when
    // it ends does Run become the current state.
    World::StepFrames(2);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(InState(animator, "Run"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).loop);

    animator->SetFloat("SpeedFactor", 0.1f);  // not less than 0.1
    World::Step();
    EXPECT_TRUE(InState(animator, "Run"));
    // Going back to Idle has no blend to wait for: a single step is enough, unlike the way into
    // Run.
    animator->SetFloat("SpeedFactor", 0.0f);
    World::Step();
    EXPECT_TRUE(InState(animator, "Idle"));

    animator->SetFloat("SpeedFactor", 1.0f);
    // One frame to start the blend and two to finish it, so the death below begins from a settled
    // Run.
    World::StepFrames(3);
    ASSERT_TRUE(InState(animator, "Run"));
    animator->SetBool("IsAlive", false);
    World::Step();
    EXPECT_TRUE(InState(animator, "Die"));
    // The any-state transition holds every frame but never restarts the death.
    World::StepFrames(8);
    EXPECT_TRUE(InState(animator, "Die"));
    // Normalized time keeps counting beyond 1 after the clip has ended. A state re-entered each
    // frame would stay near 0 instead, which is how a restart would show up here.
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
}

// The hit lies 0.5 s into the clip, and clip time advances by frame time x state speed x animator
// speed. With 0.5 and 1 a frame moves the clip 0.0625 s, so the hit takes 8 frames; with 0.5 and 2
// the factors cancel out and it takes 4 again.
TEST_F(AnimatorStateMachineTest, TheHitEventFiresOnceAtItsFrameWhateverTheSpeeds) {
    struct Case {
        float attackSpeed;
        float animatorSpeed;
        int framesToHit;  // after the frame that enters the attack
    };
    for (const Case& c : {Case{1.0f, 1.0f, 4}, Case{0.5f, 1.0f, 8}, Case{1.0f, 0.5f, 8}, Case{0.5f, 2.0f, 4}}) {
        // Each case needs an empty hit list, so it relies on MakeKnight leaving probe on a fresh
        // one: the case before ended with one hit.
        Animator* animator = MakeKnight();
        animator->SetFloat("AttackSpeed", c.attackSpeed);
        animator->SetSpeed(c.animatorSpeed);
        animator->SetTrigger("Attack");
        World::Step();
        // Stops one frame short of the hit, so that the next step alone must fire it. An event
        // fired early or late fails one of the two checks around that step.
        World::StepFrames(c.framesToHit - 1);
        EXPECT_TRUE(probe->hits.empty()) << c.attackSpeed << " x " << c.animatorSpeed;
        World::Step();
        EXPECT_EQ(probe->hits.size(), 1u) << c.attackSpeed << " x " << c.animatorSpeed;
        // Runs on to one frame before the exit time: 4 + 3 = 7 of 8 frames in the first case, 8 +
        // 7 = 15 of 16 in the second. The attack is therefore still current when its speed is read
        // below.
        World::StepFrames(c.framesToHit - 1);
        EXPECT_EQ(probe->hits.size(), 1u) << c.attackSpeed << " x " << c.animatorSpeed;
        // The state reports its own speed from the parameter, without the animator's factor: 1 and
        // not 0.5 in the third case.
        EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).speed, c.attackSpeed);
    }
}

TEST_F(AnimatorStateMachineTest, ALoopingClipFiresItsEventOncePerPassAlsoAcrossTheSeam) {
    Animator* animator = MakeKnight();
    animator->SetFloat("SpeedFactor", 1.0f);  // keeps it running
    ASSERT_TRUE(animator->Play("Run"));
    // Update is called directly because these moves do not match whole frames. One pass of Run
    // takes 0.5 s.
    animator->Update(0.375f);  // 0 .. 0.375: the step at 0.25
    EXPECT_EQ(probe->steps, 1);
    // The steps fall at 0.25, 0.75, 1.25 and 1.75 s. This move ends exactly on the second, which
    // counts now and must not count again when the next move starts from there.
    animator->Update(0.375f);  // across the seam to 0.75: the next pass's step
    EXPECT_EQ(probe->steps, 2);
    animator->Update(1.0f);  // two whole passes in one move
    EXPECT_EQ(probe->steps, 4);
    // 0.375 + 0.375 + 1 = 1.75 s over a 0.5 s clip is 3.5: looping does not wrap the normalized
    // time back to 0.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 3.5f);
    animator->SetSpeed(0.0f);
    animator->Update(1.0f);
    EXPECT_EQ(probe->steps, 4);
    // Playing the state again starts it over.
    animator->SetSpeed(1.0f);
    // The start is given in normalized time: 0.5 is 0.25 s, exactly where the step lies. An event
    // at the very point where play begins still fires, once.
    animator->Play("Run", 0, 0.5f);
    animator->Update(0.125f);
    EXPECT_EQ(probe->steps, 5);
}

TEST_F(AnimatorStateMachineTest, UnscaledModeMovesWhileTimeScaleIsZeroAndDisabledAnimatorsStay) {
    Animator* scaled = MakeKnight();
    Animator* unscaled = MakeKnight();
    unscaled->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Time::SetTimeScale(0.0f);
    World::StepFrames(2);
    // Compared exactly, because a scaled animator must not have moved at all while the time scale
    // is 0.
    EXPECT_EQ(scaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(unscaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    Time::SetTimeScale(1.0f);
    // Disabled before the step, so only the scaled animator is expected to gain a frame from it.
    unscaled->SetEnabled(false);
    World::Step();
    EXPECT_FLOAT_EQ(scaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.125f);
    // Enabled again, it starts over in its default state.
    unscaled->Play("Run");
    unscaled->SetEnabled(true);
    EXPECT_TRUE(InState(unscaled, "Idle"));
    EXPECT_EQ(unscaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorStateMachineTest, AnOverrideReplacesAClipByNameForItsStatesAndItsLookUps) {
    dataRoot->WriteResource("Animators/Archer", R"({"$class": "AnimatorOverrideController", "controller": "Animators/Unit",
        "overrides": [{"original": "Attack0", "clip": {"name": "ArcherShot", "length": 2, "frameRate": 24,
                       "events": [{"time": 1.5, "functionName": "Hit", "intParameter": 36}]}},
                      {"original": "Idle", "clip": null}]})");
    // The override file has to be written before this call, which gives the knight its path.
    Animator* animator = MakeKnight("Animators/Archer");
    auto* archer = dynamic_cast<AnimatorOverrideController*>(animator->runtimeAnimatorController());
    ASSERT_NE(archer, nullptr);
    const AnimationClip* shot = (*archer)["Attack0"];
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->name, "ArcherShot");
    EXPECT_FLOAT_EQ(shot->frameRate, 24.0f);
    EXPECT_EQ((*archer)["Idle"]->name, "Idle");  // a null override leaves the original
    EXPECT_EQ((*archer)["Nothing"], nullptr);

    std::vector<std::string> names;
    // The list follows the order of the clips in the base controller, with the override standing
    // in the place of the clip it replaces.
    for (const AnimationClip* clip : animator->animationClips()) names.push_back(clip->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Idle", "Run", "ArcherShot", "Die"}));
    // There is one pair for each clip of the base controller, overridden or not. The second half
    // is null where the original still plays, as for Idle.
    auto pairs = archer->GetOverrides();
    ASSERT_EQ(pairs.size(), 4u);
    EXPECT_EQ(pairs[0].second, nullptr);
    EXPECT_EQ(pairs[2].first->name, "Attack0");
    EXPECT_EQ(pairs[2].second, shot);

    animator->SetTrigger("Attack");
    World::Step();
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 2.0f);
    // The step above entered the attack at time 0, so 12 x 0.125 = 1.5 s lands exactly on the
    // event. The argument 36 shows that the override's own event fired, not the original's 15.
    World::StepFrames(12);  // 1.5 s into the override clip
    EXPECT_EQ(probe->hits, std::vector<int>{36});
    // 15 frames are 1.875 s of the 2 s clip. The sixteenth reaches 2 s and leaves the state.
    World::StepFrames(3);
    EXPECT_TRUE(InState(animator, "Attack"));  // the exit time is the override's length
    World::Step();
    EXPECT_TRUE(InState(animator, "Idle"));
}

// The clip a state plays is worked out once and kept: an override set or put
// back while the state plays must still take over at once.
TEST_F(AnimatorStateMachineTest, AnOverrideSetOrPutBackWhileAStatePlaysTakesOverAtOnce) {
    dataRoot->WriteResource("Animators/Plain", R"({"$class": "AnimatorOverrideController", "controller": "Animators/Unit",
        "overrides": []})");
    Animator* animator = MakeKnight("Animators/Plain");
    auto* plain = dynamic_cast<AnimatorOverrideController*>(animator->runtimeAnimatorController());
    ASSERT_NE(plain, nullptr);
    World::Step();
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.0f);

    auto longIdle = std::make_unique<AnimationClip>();
    longIdle->name = "LongIdle";
    longIdle->length = 4.0f;
    longIdle->loop = true;
    // Ownership moves to the controller here, so longIdle is empty afterwards. The length is read
    // again without a step between, which a clip remembered from before the change would fail.
    plain->SetOverride("Idle", std::move(longIdle));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 4.0f);
    // The state keeps its elapsed seconds across the change, not its fraction: 0.125 + 0.125 =
    // 0.25 s, and 0.25 / 4 = 0.0625.
    World::Step();
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0625f);

    // A null clip removes the override. The same 0.25 s measured against the one second original
    // is 0.25 again.
    plain->SetOverride("Idle", nullptr);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}

TEST_F(AnimatorStateMachineTest, AControllerNamingAStateItLacksIsRefusedWithAClearError) {
    std::string bad = AnimatorFixture::UNIT_CONTROLLER;
    // The 30 is the length of the text searched for and must change with it. If the controller
    // text no longer contains it, find returns npos and replace throws.
    bad.replace(bad.find(R"("from": "Idle", "to": "Attack")"), 30, R"("from": "Idle", "to": "Atack")");
    dataRoot->WriteResource("Animators/Bad", bad);
    LogCapture capture;
    // A refused controller is still returned as an object, so a null check is not enough: valid()
    // tells whether it can be used.
    auto* controller = Resources::Load<AnimatorController>("Animators/Bad");
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(controller->valid());
    ASSERT_FALSE(capture.errors().empty());
    const std::string message = capture.errors().front().message;
    EXPECT_NE(message.find("Animators/Bad"), std::string::npos) << message;
    EXPECT_NE(message.find("transition 1 goes to unknown state \"Atack\""), std::string::npos) << message;

    Animator* animator = MakeKnight("Animators/Bad");
    EXPECT_TRUE(capture.Contains("is refused"));
    animator->SetTrigger("Attack");
    World::StepFrames(3);
    // A hash of 0 means that no state is current. With no state machine running, nothing takes the
    // trigger, so it stays set.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, 0);
    EXPECT_TRUE(animator->IsTriggerSet("Attack"));  // parameters still work
}

TEST_F(AnimatorStateMachineTest, AnEventNoBehaviourAnswersIsToldOnceAndThePlayGoesOn) {
    Animator* animator = MakeKnight();
    // Switched off now for the last part of the test, where this probe must still receive its
    // event.
    animator->gameObject()->GetComponent<AnimatorFixture::EventProbe>()->SetEnabled(false);
    GameObject* mute = GameObject::Create("Mute");
    Animator* other = mute->AddComponent<Animator>();
    other->SetControllerPath("Animators/Unit");
    other->SetFloat("SpeedFactor", 1.0f);
    LogCapture capture;
    other->Play("Run");
    // The event comes up at 0.25, 0.75, 1.25 and 1.75 s, yet the log may name it only once. The
    // normalized time of 4 shows that the unanswered events did not hold up the play.
    other->Update(2.0f);  // four passes over the footstep
    int told = 0;
    for (const auto& entry : capture.entries()) told += entry.message.find("\"Step\"") != std::string::npos ? 1 : 0;
    EXPECT_EQ(told, 1);
    EXPECT_FLOAT_EQ(other->GetCurrentAnimatorStateInfo(0).normalizedTime, 4.0f);
    // A disabled behaviour still answers: an event is a message to the object.
    animator->SetFloat("SpeedFactor", 1.0f);
    animator->Play("Run");
    animator->Update(0.5f);
    EXPECT_EQ(probe->steps, 1);
}

}  // namespace

// The transition may re-enter its own state, so a trigger left set would fire it on every frame
// and hold Jump near time 0.
TEST_F(AnimatorStateMachineTest, ATriggerTestedWithIfIsUsedUpByTheTransitionThatTookIt) {
    // An any-state jump on a trigger written as a plain "If": taken once, not every frame.
    dataRoot->WriteResource("Animators/Jumper", R"({"$class": "AnimatorController",
        "parameters": [{"name": "Jump", "type": "Trigger"}],
        "clips": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Jump", "length": 1, "loop": true}],
        "defaultState": "Idle",
        "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Jump", "clip": "Jump"}],
        "transitions": [{"anyState": true, "to": "Jump", "canTransitionToSelf": true,
                         "conditions": [{"parameter": "Jump", "mode": "If"}]}]})");
    Animator* animator = MakeKnight("Animators/Jumper");
    World::Step();
    animator->SetTrigger("Jump");
    World::Step();
    ASSERT_TRUE(InState(animator, "Jump"));
    EXPECT_FALSE(animator->GetBool("Jump")) << "the trigger was used up";
    // Taken as the base so that the check does not depend on where the entering frame leaves the
    // clip. Three undisturbed frames then add 3 x FRAME, as the clip is one second long.
    const float taken = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    World::StepFrames(3);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, taken + 3 * FRAME, 1e-4f)
        << "the jump was not restarted by a trigger left set";
}
