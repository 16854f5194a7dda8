/*
 * Covers the bodily side of a unit: being grounded or airborne, knock-back, zones and totems it
 * stands in, death, ragdoll and pooling, and the material it wears. Settled makes a unit that
 * stands still and is past the grace time of the ground check. The tests then mostly call
 * FixedUpdateGround, the interaction methods or Die by hand, which avoids waiting for real
 * collisions. Stepping the world is left for what takes time, such as sinking and the return to
 * the pool.
 */
#include "entities/units/Character.h"

#include "core/services/tweens/TweenExtensions.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyExtensions.h"
#include "entities/framework/army/ArmySettings.h"
#include "entities/mortal/Interactable.h"
#include "entities/mortal/TotemObstacle.h"
#include "entities/units/RagdollBone.h"

#include "tests/entities/units/CharacterTestWorld.h"

#include <engine/physics/CapsuleCollider.h>
#include <engine/render/Renderer.h>
#include <engine/physics/Rigidbody.h>
#include <engine/physics/SphereCollider.h>
#include <engine/serialization/TypeRegistry.h>

#include <memory>

using namespace CharacterTests;

namespace {

class CharacterPhysicsTest : public CharacterWorldTest {
protected:
    /// A walker past its after-spawn grace time, standing still.
    WalkingKnight* Settled(Vector3 position) {
        WalkingKnight* unit = Walker(position, 0.0f);
        // Longer than the 0.35 s after a reset during which the ground check does nothing.
        World::StepFrames(30);         // 0.5 s
        return unit;
    }
    // Replaces the whole velocity, so any sideways motion is dropped as well. FixedUpdateGround
    // called right after it sees exactly this speed, with no physics step in between.
    static void SetVerticalSpeed(WalkingKnight* unit, float vy) {
        unit->Rigidbody->SetVelocity(Vector3(0, vy, 0));
    }
};

// Adds nothing to Interactable, so a test sees the plain bookkeeping of a zone.
class ProbeZone : public Interactable {};

// The limits differ by state. A grounded unit takes off somewhere between 2.0 and 2.2, up or down,
// while an airborne one lands only below a limit between 0.05 and 0.07. A speed of 1.0 thus leaves
// an airborne unit in the air, and the state does not flicker around one value.
TEST_F(CharacterPhysicsTest, VerticalSpeedTakesAUnitOffTheGroundAndLandsIt) {
    struct Case {
        const char* name;
        bool startGrounded;
        float vy;
        bool grounded;
    };
    for (const Case& c : {Case{"grounded, 2.0", true, 2.0f, true}, Case{"grounded, 2.2", true, 2.2f, false},
                          Case{"grounded, -2.2", true, -2.2f, false}, Case{"grounded, -2.0", true, -2.0f, true},
                          Case{"airborne, 0.05", false, 0.05f, true}, Case{"airborne, -0.05", false, -0.05f, true},
                          Case{"airborne, 0.07", false, 0.07f, false}, Case{"airborne, 1.0", false, 1.0f, false}}) {
        SCOPED_TRACE(c.name);
        WalkingKnight* unit = Settled(Vector3(0, 0, 0));
        // A speed of 5 is well past the take-off limit, so one check puts the unit in the air.
        if (!c.startGrounded) {
            SetVerticalSpeed(unit, 5.0f);
            unit->FixedUpdateGround();
            ASSERT_FALSE(unit->IsGrounded());
        }
        SetVerticalSpeed(unit, c.vy);
        unit->FixedUpdateGround();
        EXPECT_EQ(unit->IsGrounded(), c.grounded);
        unit->ReturnToPool();
    }
}

TEST_F(CharacterPhysicsTest, APooledUnitStartsItsNextLifeAtRest) {
    WalkingKnight* unit = Settled(Vector3(0, 0, 0));
    unit->Rigidbody->SetVelocity(Vector3(7, 9, -3));
    unit->Rigidbody->SetAngularVelocity(Vector3(1, 2, 3));
    // Kept to prove that the second walker is the same object. A newly made one would be at rest
    // anyway and show nothing about the reset.
    const InstanceId id = unit->GetInstanceID();
    unit->ReturnToPool();
    WalkingKnight* again = Walker(Vector3(2, 0, 0), 0.0f);
    ASSERT_EQ(again->GetInstanceID(), id) << "the pool hands out the copy it got back";
    EXPECT_EQ(again->Rigidbody->velocity(), Vector3::zero());
    EXPECT_EQ(again->Rigidbody->angularVelocity(), Vector3::zero());
}

TEST_F(CharacterPhysicsTest, TheGroundCheckWaitsForTheGraceTimeAfterAReset) {
    WalkingKnight* unit = Walker(Vector3(0, 0, 0), 0.0f);
    SetVerticalSpeed(unit, 5.0f);
    // The same speed lifts a settled unit; here the grace time is the only reason why it stays
    // grounded.
    unit->FixedUpdateGround();
    EXPECT_TRUE(unit->IsGrounded()) << "within 0.35 s of its reset";
}

// Height alone does not kill: the unit has to be airborne too. Calling the check again on the dead
// unit must not send it to the pool a second time.
TEST_F(CharacterPhysicsTest, AUnitBelowTheFieldDiesOnlyWhileAirborneAndGoesBackToItsPoolOnce) {
    WalkingKnight* unit = Settled(Vector3(0, 0, 0));
    int returns = 0;
    unit->OnReturnedToPoolEvent +=
        Handler<MortalEntity*>::Closure(1, [&returns](MortalEntity*) { ++returns; }, "counter");
    // A tween and a timer of it still run when it falls.
    unit->Stun(30.0f);
    // The tween's 20 s and the stun's 30 s both outlast the 4 s stepped below, so both are still
    // pending when the unit goes back.
    TweenPtr tween = TweenExtensions::TweenTo01(unit, 20.0f, [](float) {});

    unit->transform()->SetPosition(Vector3(0, -11, 0));
    // Zero speed keeps the unit grounded although it is 11 below the field.
    SetVerticalSpeed(unit, 0.0f);
    unit->FixedUpdateGround();
    EXPECT_TRUE(unit->IsAlive()) << "a grounded unit does not die of its height";

    // Fast enough to take off, so the next check both makes the unit airborne and finds it too
    // deep.
    SetVerticalSpeed(unit, -5.0f);
    unit->FixedUpdateGround();
    EXPECT_FALSE(unit->IsAlive());
    unit->FixedUpdateGround();  // still below, still falling
    // Long enough for the dead unit to lie, sink and return, and for a second return to show up in
    // the count.
    World::StepFrames(60 * 4);
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(unit->gameObject()->activeSelf());
}

TEST_F(CharacterPhysicsTest, KnockBackSetsTheVerticalSpeedAndAHorizontalVelocityThatDecays) {
    WalkingKnight* unit = Settled(Vector3(0, 0, 0));
    // A mass other than 1 shows which parts of the push are divided by it.
    unit->Rigidbody->SetMass(2.0f);
    unit->ApplyInteractionVelocity(Vector3(10, 100, -4));
    // The vertical part ignores the mass: 100 * 0.008 = 0.8. That is below the take-off limit, so
    // the unit is still grounded for the first decay below.
    EXPECT_NEAR(unit->Rigidbody->velocity().y, 100 * 0.008f, 1e-4f);
    // The horizontal part is divided by the mass: 10 / 0.2 = 50 along x and -4 / 0.2 = -20 along
    // z.
    EXPECT_NEAR(unit->InteractionVelocity.x, 10 / (2 * 0.1f), 1e-3f);
    EXPECT_NEAR(unit->InteractionVelocity.z, -4 / (2 * 0.1f), 1e-3f);
    EXPECT_EQ(unit->InteractionVelocity.y, 0.0f);

    const Vector3 before = unit->InteractionVelocity;
    unit->UpdateInteractionVelocity();
    EXPECT_NEAR(unit->InteractionVelocity.x, before.x * 0.9f, 1e-3f) << "a tenth less while grounded";
    SetVerticalSpeed(unit, 5.0f);
    unit->FixedUpdateGround();
    // Read again because the first decay has already changed it: x went from 50 to 45, and the
    // airborne step takes it to 44.1.
    const Vector3 airborne = unit->InteractionVelocity;
    unit->UpdateInteractionVelocity();
    EXPECT_NEAR(unit->InteractionVelocity.x, airborne.x * 0.98f, 1e-3f) << "a fiftieth less in the air";
}

// Interactions are counted per collider, but a totem's modifiers are attached once per totem. They
// go with the first end, even while another entry of the same totem remains.
TEST_F(CharacterPhysicsTest, AFriendlyTotemLendsItsModifiersWhileTheUnitIsInItAndAnEnemyOneNothing) {
    auto totemOf = [this](ArmyType side) {
        auto* totem = Place<TotemObstacle>(side, Vector3(0, 0, 5));
        totem->StatsModifiers.push_back(
            std::make_shared<MortalEntityStatsModifier>(ModifierParameterType::Damage, ModifierApplyType::Multiply, 2.0f));
        return totem;
    };
    WalkingKnight* unit = Settled(Vector3(0, 0, 0));
    // The unit's own power before any totem, the base for the comparisons below.
    const float power = unit->EntityData.AttackPower();

    TotemObstacle* enemyTotem = totemOf(ArmyType::Enemy);
    unit->InteractionWithElement(enemyTotem, nullptr);
    EXPECT_FLOAT_EQ(unit->EntityData.AttackPower(), power) << "an enemy totem does nothing";
    // Takes the enemy totem off the list again, so that the counts below hold only the friendly
    // one.
    unit->EndInteractionWithElement(enemyTotem, nullptr);

    TotemObstacle* totem = totemOf(ArmyType::Player);
    unit->InteractionWithElement(totem, nullptr);  // two colliders of the zone
    unit->InteractionWithElement(totem, nullptr);
    EXPECT_EQ(unit->StartedInteractions().size(), 2u);
    EXPECT_FLOAT_EQ(unit->EntityData.AttackPower(), power * 2.0f) << "attached once";
    unit->EndInteractionWithElement(totem, nullptr);
    EXPECT_EQ(unit->StartedInteractions().size(), 1u) << "one entry left";
    EXPECT_FLOAT_EQ(unit->EntityData.AttackPower(), power) << "detached with the first end";
}

// With its collider off a unit could no longer be told that it has left a zone, so switching
// physics off has to end the open interactions itself, on both sides.
TEST_F(CharacterPhysicsTest, SwitchingPhysicsOffEndsEveryStartedInteraction) {
    // The type is local to these tests, so it is registered here before a component of it is
    // added.
    TypeRegistry::RegisterComponent<ProbeZone>("ProbeZone");
    WalkingKnight* unit = Settled(Vector3(0, 0, 0));
    auto* zone = GameObject::Create("Zone")->AddComponent<ProbeZone>();
    auto* totem = Place<TotemObstacle>(ArmyType::Player, Vector3(0, 0, 5));
    auto modifier =
        std::make_shared<MortalEntityStatsModifier>(ModifierParameterType::Damage, ModifierApplyType::Multiply, 3.0f);
    totem->StatsModifiers.push_back(modifier);
    const float power = unit->EntityData.AttackPower();
    unit->InteractionWithElement(zone, nullptr);
    unit->InteractionWithElement(totem, nullptr);
    // Shows that the zone knew the unit, so that the empty list below really means a change.
    ASSERT_EQ(zone->CharactersInCollision().size(), 1u);

    unit->SetPhysicState(false);
    EXPECT_TRUE(unit->StartedInteractions().empty());
    EXPECT_TRUE(zone->CharactersInCollision().empty()) << "the zone was told";
    EXPECT_FLOAT_EQ(unit->EntityData.AttackPower(), power) << "the totem's modifier is detached";
    EXPECT_FALSE(unit->IsPhysical());
    EXPECT_FALSE(unit->GetCollider()->enabled());
}

TEST_F(CharacterPhysicsTest, ADeadUnitLiesThenSinksForASecondAndGoesBackToItsPool) {
    WalkingKnight* unit = Settled(Vector3(0, 0, 0));
    int returns = 0;
    unit->OnReturnedToPoolEvent +=
        Handler<MortalEntity*>::Closure(1, [&returns](MortalEntity*) { ++returns; }, "counter");
    unit->Die();
    EXPECT_FALSE(unit->IsPhysical()) << "kinematic once dead";
    // The frame counts add up: 84 is 1.4 s, just before the sinking starts at 1.5 s, 120 is
    // halfway through it, and 156 is 2.6 s, just after its end at 2.5 s.
    World::StepFrames(84);  // 1.4 s
    EXPECT_NEAR(unit->transform()->position().y, 0.0f, 1e-4f) << "it lies for 1.5 s";
    World::StepFrames(36);  // 2.0 s: half sunk
    EXPECT_LT(unit->transform()->position().y, -0.2f);
    EXPECT_GT(unit->transform()->position().y, -0.6f);
    // The unit must not reach the pool while it is still sinking in view.
    EXPECT_EQ(returns, 0);
    World::StepFrames(36);  // 2.6 s
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(unit->gameObject()->activeSelf());
}

// The bone is frozen while the unit lives, free from death until the sinking, then frozen again. A
// reset puts it back where it was built, so the next life does not start in the pose of the last
// death.
TEST_F(CharacterPhysicsTest, TheRagdollTakesOverAtDeathFreezesBeforeTheSinkingAndIsPutBackForTheNextUse) {
    GameObject* root = GameObject::Create("RagdollKnight");
    root->SetLayer(LayerMask::NameToLayer("GroundUnit"));
    GameObject* boneObject = GameObject::Create("Bone", root->transform());
    boneObject->transform()->SetLocalPosition(Vector3(0, 1.5f, 0));
    boneObject->AddComponent<SphereCollider>()->SetRadius(0.2f);
    // Without gravity the bone moves only when the test moves it.
    boneObject->AddComponent<Rigidbody>()->SetUseGravity(false);
    auto* bone = boneObject->AddComponent<RagdollBone>();
    root->AddComponent<CapsuleCollider>()->SetRadius(0.5f);
    root->AddComponent<Rigidbody>()->SetUseGravity(false);
    // Added after the bone and the body parts, so they are already there for the unit to collect.
    auto* unit = root->AddComponent<WalkingKnight>();
    unit->InitStats(FighterStats());
    Managers::CharacterManager::DistributeEntity(unit, ArmyType::Player);
    unit->ResetEntity();
    unit->SetPhysicState(true);
    ASSERT_EQ(unit->RagdollBones.size(), 1u);
    EXPECT_TRUE(bone->Rigidbody()->isKinematic()) << "frozen while the unit lives";
    EXPECT_FALSE(bone->Collider()->enabled());

    unit->Die();
    EXPECT_FALSE(bone->Rigidbody()->isKinematic()) << "the bone takes over";
    EXPECT_TRUE(bone->Collider()->enabled());
    // Far from its place at (0, 1.5, 0), so that the reset below has something to undo.
    bone->transform()->SetLocalPosition(Vector3(1, 0.2f, 0));  // where it fell
    // 1.55 s after death: the sinking has begun, but the unit is not due in its pool for almost
    // another second.
    World::StepFrames(93);                                     // past 1.5 s
    EXPECT_TRUE(bone->Rigidbody()->isKinematic()) << "frozen where it lies while the unit sinks";

    unit->ResetEntity();
    EXPECT_EQ(bone->transform()->localPosition(), Vector3(0, 1.5f, 0)) << "back in its place";
    EXPECT_TRUE(bone->Rigidbody()->isKinematic());
}

TEST_F(CharacterPhysicsTest, AUnitWearsItsSidesMaterialAndTheRageMaterialWhileRaging) {
    ArmySettings* settings = ArmyExtensions::GetArmyController(ArmyType::Player)->GetArmySettings();
    ASSERT_NE(settings, nullptr);
    settings->ArmyMaterial = AssetRef<Material>("Materials/Test/PlayerUnits");
    settings->ArmyMaterialRage = AssetRef<Material>("Materials/Test/PlayerRage");
    WalkingKnight* unit = Walker(Vector3(0, 0, 0), 0.0f);
    // The renderer is added after the unit joined its army, so the controller has to be registered
    // again for the material to reach it.
    auto* renderer = unit->gameObject()->AddComponent<MeshRenderer>();
    unit->RegisterArmyController(ArmyExtensions::GetArmyController(ArmyType::Player));
    EXPECT_EQ(renderer->sharedMaterialPath(), "Materials/Test/PlayerUnits");
    unit->SetRage(true);
    EXPECT_EQ(renderer->sharedMaterialPath(), "Materials/Test/PlayerRage");
    // Ending the rage has to bring back the side's material, not leave the last one on.
    unit->SetRage(false);
    EXPECT_EQ(renderer->sharedMaterialPath(), "Materials/Test/PlayerUnits");
}

}  // namespace
