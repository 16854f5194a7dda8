/*
 * Checks how a unit's attack timing, the recoil from a blow and its state flags reach the engine's
 * animator. The fixture describes one controller around a 1 s, 30 fps clip, and MakeKnight builds
 * a knight whose child model plays it. The tests then act on the knight through its methods and
 * events, and read the result back from animator parameters, the stored hit delay or the chest
 * bone's rotation. Recoil and flag changes are read after World::Step.
 */
#include "entities/units/CharacterAnimator.h"

#include "entities/units/Knight.h"
#include "entities/units/RangeBot.h"

#include "tests/entities/mortal/MortalTestWorld.h"

#include <engine/animation/AnimationClip.h>
#include <engine/animation/Animator.h>
#include <engine/animation/AnimatorController.h>
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/math/Quaternion.h>

#include <string>

namespace {

using namespace MortalTests;

/// A knight whose model root carries an animator playing a one-state
/// controller with the 1 s, 30 fps reference attack clip, and a chest bone.
class CharacterAnimatorTest : public MortalWorldTest {
protected:
    // Runs before any knight is made, because MakeKnight hands out the controller's address. A
    // failed Describe is a fatal failure in SetUp, so the test body is then skipped and the
    // controller's own error is printed.
    void SetUp() override {
        MortalWorldTest::SetUp();
        AnimationClip attack;
        attack.name = "Attack0";
        attack.length = 1.0f;
        attack.frameRate = 30.0f;
        AnimatorState state;
        state.name = "Attack";
        state.clip = "Attack0";
        AnimatorControllerLayer layer;
        layer.states = {state};
        ASSERT_TRUE(_controller.Describe({}, {attack}, {layer})) << _controller.error();
    }

    // Builds the model under an inactive root and switches it on only when the animator,
    // controller and chest bone are in place. Stats, then the army, then the reset follow in that
    // order. attackTime is in seconds, while hitFrame counts frames of the 30 fps clip.
    Knight* MakeKnight(float attackTime, int hitFrame) {
        GameObject* root = GameObject::Create("Knight" + std::to_string(++_made));
        root->SetActive(false);
        GameObject* visual = GameObject::Create("Visual");
        visual->transform()->SetParent(root->transform(), false);
        GameObject* chest = GameObject::Create("Chest");
        chest->transform()->SetParent(visual->transform(), false);
        auto* animator = visual->AddComponent<::Animator>();
        animator->SetRuntimeAnimatorController(&_controller);
        animator->SetChestBone(chest->transform());
        root->AddComponent<CharacterAnimator>();
        auto* knight = root->AddComponent<Knight>();
        root->SetActive(true);
        MortalEntityStats stats = FighterStats();
        stats.AttackInfo.AttackTime = attackTime;
        stats.AttackInfo.HitFrame = hitFrame;
        knight->InitStats(stats);
        Managers::CharacterManager::DistributeEntity(knight, ArmyType::Player);
        knight->ResetEntity();
        return knight;
    }

    // Shared by address with the animators of a test, so it is a member of the fixture and not a
    // local of MakeKnight.
    AnimatorController _controller;
    int _made = 0;
};

// The clip is stretched to fill the attack time, and the moment of the hit stretches with it.
TEST_F(CharacterAnimatorTest, TheAttackClipLastsTheAttackTimeAndTheHitLandsOnItsFrame) {
    Knight* knight = MakeKnight(2.0f, 15);
    CharacterAnimator* animator = knight->CharacterAnimator.Get();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->ReferenceAttackClip, nullptr);
    // A 1 s clip spread over a 2 s attack plays at 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(animator->GetAnimator()->GetFloat("AttackSpeed"), 0.5f);
    EXPECT_FLOAT_EQ(knight->GetHitDelay(), 1.0f) << "frame 15 of 30 at half speed";
    // HitDelay is read only after this call, while GetHitDelay above is asked directly: 15 / 30 =
    // 0.5 s into the clip, divided by the speed 0.5, is 1 s.
    knight->UpdateAttackTime();
    EXPECT_FLOAT_EQ(knight->HitDelay(), 1.0f);
}

// A special attack leaves the timing at its neutral values, speed 1 and delay 0, even when it is
// updated again. The next normal attack brings back 0.5 and 1 s.
TEST_F(CharacterAnimatorTest, AfterASpecialAttackTheTimingHasNoClipUntilTheNextNormalAttack) {
    Knight* knight = MakeKnight(2.0f, 15);
    CharacterAnimator* animator = knight->CharacterAnimator.Get();
    ::Animator* engine = animator->GetAnimator();
    // True asks for the special attack, which has index 4, just past the normal ones.
    knight->SetAttackAnimatorTrigger(true);
    EXPECT_FLOAT_EQ(engine->GetFloat("AttackIndex"), 4.0f);
    EXPECT_EQ(engine->TriggerCount(AttackEntityAnimator::AnimatorAttackTrigger), 1);

    knight->UpdateAttackTime();  // a rage spell changing the stats
    EXPECT_FLOAT_EQ(engine->GetFloat("AttackSpeed"), 1.0f);
    EXPECT_FLOAT_EQ(knight->HitDelay(), 0.0f);

    knight->SetAttackAnimatorTrigger(false);
    const float index = engine->GetFloat("AttackIndex");
    // A normal attack may get any index from 0 to 3, so a range is checked and not one value.
    EXPECT_TRUE(index >= 0.0f && index <= 3.0f) << index;
    knight->UpdateAttackTime();
    EXPECT_FLOAT_EQ(engine->GetFloat("AttackSpeed"), 0.5f);
    EXPECT_FLOAT_EQ(knight->HitDelay(), 1.0f);
}

TEST_F(CharacterAnimatorTest, ABlowRecoilsTheChestForTheImpactTimeButNotFromARangeBot) {
    Knight* knight = MakeKnight(1.0f, 12);
    CharacterAnimator* animator = knight->CharacterAnimator.Get();
    Transform* chest = animator->ImpactBone();
    ASSERT_NE(chest, nullptr) << "the humanoid chest when the template names no bone";
    // Both attackers stand on the same spot and strike with the same vector, so only their type
    // can make the difference.
    auto* bot = Place<RangeBot>(ArmyType::Enemy, Vector3(2, 0, 0));
    auto* enemy = Place<Knight>(ArmyType::Enemy, Vector3(2, 0, 0));

    // The range bot goes first, while the bone is still at rest; after the knight's blow a
    // leftover recoil could hide the answer.
    knight->OnHitedBy.Invoke(Vector3(1, 1, 0), bot);
    World::Step();
    EXPECT_EQ(animator->CurrentImpactRotation(), Quaternion::identity());
    EXPECT_EQ(chest->localRotation(), Quaternion::identity());

    knight->OnHitedBy.Invoke(Vector3(1, 1, 0), enemy);
    World::Step();
    EXPECT_FALSE(animator->CurrentImpactRotation() == Quaternion::identity());
    EXPECT_EQ(chest->localRotation(), animator->CurrentImpactRotation()) << "added to the bone's pose after the frame";

    // 0.2 s of impact at 60 frames a second, and a frame to end it.
    for (int frame = 0; frame < 14; ++frame) World::Step();
    // Fifteen steps have passed since the blow, 0.25 s, which is more than the 0.2 s of impact.
    EXPECT_EQ(animator->CurrentImpactRotation(), Quaternion::identity());
    EXPECT_EQ(chest->localRotation(), Quaternion::identity()) << "a bone no clip poses is left at rest";
}

TEST_F(CharacterAnimatorTest, TheFlagsFollowTheUnitAndAreWrittenOnlyWhenTheyChange) {
    Knight* knight = MakeKnight(1.0f, 12);
    ::Animator* engine = knight->CharacterAnimator.Get()->GetAnimator();
    // The flags are expected right after this call, with no World::Step in between.
    knight->TakenFromPool();
    EXPECT_TRUE(engine->GetBool("IsAlive"));
    EXPECT_FALSE(engine->GetBool("Win"));
    engine->SetBool("IsAlive", false);  // not the animator's doing: left alone while nothing changed
    World::Step();
    EXPECT_FALSE(engine->GetBool("IsAlive"));
    // Only the stun changes, yet the IsAlive overwritten by hand above comes back as true, which
    // shows that the flags are written together.
    knight->Stun(5.0f);
    World::Step();
    EXPECT_TRUE(engine->GetBool("IsStunned"));
    EXPECT_TRUE(engine->GetBool("IsAlive")) << "all four written again on a change";
}

}  // namespace
