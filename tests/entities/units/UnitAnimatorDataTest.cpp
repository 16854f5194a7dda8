// Every shipped template that attacks drives an animator whose controller
// has the reference attack clip and reaches each of its states from the
// parameters the game writes.
#include "app/EntryPoints.h"
#include "entities/mortal/AttackBuilding.h"
#include "entities/mortal/AttackEntityAnimator.h"
#include "entities/units/Character.h"
#include "entities/units/CharacterAnimator.h"

#include "tests/support/ShippedDataWorld.h"

#include <engine/animation/AnimationClip.h>
#include <engine/animation/Animator.h>
#include <engine/animation/AnimatorController.h>
#include <engine/core/GameObject.h>
#include <engine/core/LogCapture.h>
#include <engine/serialization/Instantiate.h>
#include <engine/core/Transform.h>
#include <engine/resources/EngineData.h>
#include <engine/resources/Resources.h>

#include <string>

namespace {

using namespace Vantu::Entities;

// Both tests walk the shipped templates under "Poolable". The first drives a bare animator through
// the controller's states, the second plays the attack on a whole copy of the unit and watches its
// parts.
class UnitAnimatorDataTest : public ShippedDataWorld {
protected:
    /// Moves the state machine in small steps until it stands in `state`.
    static bool Reach(Animator* animator, const char* state) {
        // At most 60 steps of 0.05, so a state has 3 seconds to be reached. A state still blending
        // in does not count, hence the IsInTransition check.
        for (int step = 0; step < 60; ++step) {
            animator->Update(0.05f);
            if (animator->GetCurrentAnimatorStateInfo(0).IsName(state) && !animator->IsInTransition(0)) return true;
        }
        return false;
    }
};

TEST_F(UnitAnimatorDataTest, EveryAttackingTemplatesControllerHasTheAttackClipAndReachesItsStates) {
    int checked = 0;
    for (const std::string& path : Resources::ListPaths("Poolable")) {
        auto* original = Resources::Load<GameObject>(path);
        // Paths that do not load as a GameObject are passed over; the count at the end guards
        // against skipping too much.
        if (original == nullptr) continue;
        const bool character = original->GetComponent<Character>() != nullptr;
        if (!character && original->GetComponent<AttackBuilding>() == nullptr) continue;
        SCOPED_TRACE(path);
        ++checked;
        // An ASSERT ends the whole test at the first bad template, since the lines after it use
        // the pointer. The EXPECT checks let the loop go on to the next one.
        auto* component = original->GetComponent<AttackEntityAnimator>();
        ASSERT_NE(component, nullptr);
        // Buildings may use the base animator; characters need the derived one.
        if (character) EXPECT_NE(dynamic_cast<CharacterAnimator*>(component), nullptr);
        auto* template_ = original->GetComponentInChildren<Animator>(true);
        ASSERT_NE(template_, nullptr);
        EXPECT_EQ(template_->gameObject()->name(), "Visual") << "on the model's root";
        const RuntimeAnimatorController* controller = template_->runtimeAnimatorController();
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(controller->stateMachine(), nullptr);
        ASSERT_TRUE(controller->stateMachine()->valid()) << controller->stateMachine()->error();
        // The state machine gives the clip it has for "Attack0", and the controller resolves that
        // to the clip in use, so the length and frame rate are checked on what would play.
        const AnimationClip* attack = controller->Resolve(controller->stateMachine()->FindClip("Attack0"));
        ASSERT_NE(attack, nullptr);
        EXPECT_FLOAT_EQ(attack->length, 1.0f);
        EXPECT_FLOAT_EQ(attack->frameRate, 30.0f);

        // The probe carries nothing but an animator on the template's controller, so no entity
        // code can set parameters behind the test's back.
        GameObject* probe = GameObject::Create("Probe");
        auto* animator = probe->AddComponent<Animator>();
        animator->SetControllerPath(template_->controllerPath());
        EXPECT_TRUE(Reach(animator, "Idle"));
        animator->SetFloat("SpeedFactor", 2.0f);
        EXPECT_TRUE(Reach(animator, "Move"));
        animator->SetFloat("AttackSpeed", 2.0f);
        animator->SetTrigger("Attack");
        // One step of 0.01 must be enough to make Attack the current state. Reach would allow it
        // up to 3 seconds.
        animator->Update(0.01f);
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
        EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).speed, 2.0f) << "at the attack speed";
        // With the speed back at 0 the finished attack leads to Idle. Left at 2, the Move
        // parameters would still hold.
        animator->SetFloat("SpeedFactor", 0.0f);
        EXPECT_TRUE(Reach(animator, "Idle")) << "the attack ends by itself";
        animator->SetBool("IsStunned", true);
        EXPECT_TRUE(Reach(animator, "Stunned"));
        animator->SetBool("IsStunned", false);
        EXPECT_TRUE(Reach(animator, "Idle"));
        animator->SetBool("Win", true);
        EXPECT_TRUE(Reach(animator, "Win"));
        // Win is still true here, so Death has to be reachable from the Win state.
        animator->SetBool("IsAlive", false);
        EXPECT_TRUE(Reach(animator, "Death"));
        GameObject::Destroy(probe);
    }
    // Without a lower bound the test would pass on an empty list of templates.
    EXPECT_GE(checked, 20);
}

// Every part a unit's clips move is in its model, and the attack visibly moves one.
TEST_F(UnitAnimatorDataTest, EveryAnimatedPartIsInItsModelAndTheAttackMovesAPart) {
    int checked = 0;
    for (const std::string& path : Resources::ListPaths("Poolable")) {
        auto* original = Resources::Load<GameObject>(path);
        if (original == nullptr || original->GetComponent<AttackEntityAnimator>() == nullptr) continue;
        SCOPED_TRACE(path);
        ++checked;
        // Started before the copy is made, so that messages from Instantiate are caught as well as
        // those from Rebind.
        LogCapture log;
        GameObject* unit = Instantiate(original, Vector3(0, 0, 0), Quaternion::identity());
        Animator* animator = unit->GetComponentInChildren<Animator>(true);
        ASSERT_NE(animator, nullptr);
        struct Rest {
            Transform* part;
            Quaternion rotation;
            Vector3 position;
            Vector3 scale;
        };
        // The pose is noted before the animator's first update here; the loop below measures
        // movement against it.
        std::vector<Rest> rest;
        for (Transform* part : animator->GetComponentsInChildren<Transform>(true))
            rest.push_back({part, part->localRotation(), part->localPosition(), part->localScale()});
        animator->Rebind();
        // The message stands for an animated part that is not in the model, so its absence is the
        // first half of this test.
        EXPECT_FALSE(log.Contains("which is not below it"));
        // The test steps the animator alone and sets the parameters the attack needs itself.
        animator->SetBool("IsAlive", true);
        animator->SetFloat("AttackSpeed", 1.0f);
        animator->SetTrigger("Attack");
        bool moved = false;
        // 20 steps of 0.025 are half a second, which at attack speed 1 is half of the one-second
        // clip. The loop ends early once a part has moved.
        for (int step = 0; step < 20 && !moved; ++step) {
            animator->Update(0.025f);
            for (const Rest& at : rest) {
                // One of the three is enough. A part squashed from (1, 1, 1) to (1, 0.9, 1) has a
                // scale distance of 0.1 and counts, even if it neither turns nor shifts.
                if (Quaternion::Angle(at.part->localRotation(), at.rotation) > 5.0f ||
                    Vector3::Distance(at.part->localPosition(), at.position) > 0.05f ||
                    Vector3::Distance(at.part->localScale(), at.scale) > 0.05f)
                    moved = true;
            }
        }
        EXPECT_TRUE(moved) << "within half a second the attack turns a part by more than 5 degrees, or moves or squashes one";
        // Destroyed at once, so the copy is gone before the next template's is made.
        Object::DestroyImmediate(unit);
    }
    EXPECT_GE(checked, 20);
}

}  // namespace
