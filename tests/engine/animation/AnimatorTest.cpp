/*
 * Checks the parameters an Animator holds without any controller, and the setup it reads from
 * data. A parameter comes into being at its first set or from a data entry, is reached by name or
 * by the hash of the name, and keeps the kind it was given. The later tests write a JSON object
 * into a temporary data root, load it as a template and work on an instance of it, to see what
 * survives loading and copying.
 */
#include <engine/animation/Animator.h>
#include <engine/animation/AnimationTypes.h>
#include <engine/core/GameObject.h>
#include <engine/core/LogCapture.h>
#include <engine/core/Transform.h>
#include <engine/serialization/Instantiate.h>

#include "tests/support/TempDataRoot.h"
#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

namespace {

class AnimatorTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Makes the Animator type known to the loader before a test reads it from JSON. Objects
        // built in code through AddComponent are not the reason for it.
        RegisterEngineAnimationTypes();
        animator = GameObject::Create("Hero")->AddComponent<Animator>();
    }
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, AParameterSetByNameReadsBackByIdAndUnsetOnesReadEmpty) {
    animator->SetBool("Open", true);
    animator->SetFloat(Animator::StringToHash("Offset"), 0.25f);
    animator->SetInteger("Stage", -3);
    // 16777217 is 2^24 + 1. Passed through a float it would come back as 16777216, so integers
    // must be stored as integers.
    animator->SetInteger("Gold", 16777217);  // not a float's whole number

    EXPECT_TRUE(animator->GetBool(Animator::StringToHash("Open")));
    EXPECT_FLOAT_EQ(animator->GetFloat("Offset"), 0.25f);
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("Stage")), -3);
    EXPECT_EQ(animator->GetInteger("Gold"), 16777217);
    // Reading a name that was never set gives false or zero and needs no check beforehand.
    EXPECT_FALSE(animator->GetBool("Never"));
    EXPECT_EQ(animator->GetFloat("Never"), 0.0f);
    EXPECT_EQ(animator->GetInteger("Never"), 0);
    // Hashing is case sensitive, so names that differ only in case are separate parameters.
    EXPECT_NE(Animator::StringToHash("Open"), Animator::StringToHash("open"));
}

TEST_F(AnimatorTest, ATriggerStaysSetUntilResetAndCountsEverySet) {
    animator->SetTrigger("Hit");
    animator->SetTrigger("Hit");
    EXPECT_TRUE(animator->IsTriggerSet("Hit"));
    animator->ResetTrigger("Hit");
    EXPECT_FALSE(animator->IsTriggerSet("Hit"));
    // The count records sets, not the present state: two sets give 2 even though both came before
    // a single reset, and the reset does not lower it.
    EXPECT_EQ(animator->TriggerCount(Animator::StringToHash("Hit")), 2);
    EXPECT_EQ(animator->TriggerCount(Animator::StringToHash("Other")), 0);
}

TEST_F(AnimatorTest, ASetOfAnotherKindIsRefusedWithAWarningNamingTheParameter) {
    LogCapture capture;
    animator->SetBool("Open", true);
    // The first set made this a Bool. Later sets of another kind leave the stored value alone, and
    // reads of another kind give an empty value rather than a converted one.
    animator->SetFloat("Open", 3.0f);
    animator->SetTrigger("Open");
    EXPECT_TRUE(animator->GetBool("Open"));
    EXPECT_EQ(animator->GetFloat("Open"), 0.0f);
    EXPECT_FALSE(animator->IsTriggerSet("Open"));
    EXPECT_TRUE(capture.Contains("\"Open\" is a Bool, not a Float"));
    // A mismatch is only a warning, so it must not appear among the errors.
    EXPECT_TRUE(capture.errors().empty());
}

TEST_F(AnimatorTest, DataParametersGiveKindsAndDefaultsAndACopyKeepsRunTimeValues) {
    // Declared first so that the folder exists for every load in the test.
    TestSupport::TempDataRoot data("animator");
    data.WriteResource("Poolable/Card", R"({"name": "Card", "components": [{"type": "Animator", "parameters": [
        {"name": "FillStarted", "type": "Bool", "default": true},
        {"name": "Level", "type": "Int", "default": 4},
        {"name": "Big", "type": "Int", "default": 2147483647},
        {"name": "Offset", "type": "Float", "default": 0.5},
        {"name": "Pop", "type": "Trigger"}]}]})");
    auto* source = Resources::Load<GameObject>("Poolable/Card");
    ASSERT_NE(source, nullptr);
    GameObject* card = Instantiate(source);
    auto* loaded = card->GetComponent<Animator>();
    EXPECT_TRUE(loaded->GetBool("FillStarted"));
    EXPECT_EQ(loaded->GetInteger("Level"), 4);
    // The largest 32-bit int. A float would round it up to 2147483648, which no longer fits, so
    // the default must not pass through one on loading or copying.
    EXPECT_EQ(loaded->GetInteger("Big"), 2147483647);
    EXPECT_FLOAT_EQ(loaded->GetFloat("Offset"), 0.5f);
    EXPECT_FALSE(loaded->IsTriggerSet("Pop"));

    // The trigger keeps its kind: a float set on it is refused.
    LogCapture capture;
    loaded->SetFloat("Pop", 1.0f);
    EXPECT_TRUE(capture.Contains("is a Trigger"));

    loaded->SetInteger("Level", 7);
    loaded->SetTrigger("Pop");
    loaded->SetFloat(Animator::StringToHash("Speed"), 2.0f);  // made by id, named by the hash table
    // This copies the live object, not the template, so Level must read 7 and not its default of
    // 4.
    auto* copy = Instantiate(card)->GetComponent<Animator>();
    EXPECT_EQ(copy->GetInteger("Level"), 7);
    EXPECT_EQ(copy->GetInteger("Big"), 2147483647);
    EXPECT_TRUE(copy->IsTriggerSet("Pop"));
    // Speed is not in the data and was set by id alone, so the copy has to carry over parameters
    // made at run time too.
    EXPECT_FLOAT_EQ(copy->GetFloat("Speed"), 2.0f);
    EXPECT_TRUE(copy->GetBool("FillStarted"));
}

TEST_F(AnimatorTest, AnUnknownParameterTypeInDataIsAnError) {
    TestSupport::TempDataRoot data("animator");
    data.WriteResource("Poolable/Bad", R"({"name": "Bad", "components": [{"type": "Animator", "parameters": [
        {"name": "X", "type": "Vector"}]}]})");
    LogCapture capture;
    // The result is not used: what matters is the logged error, which must contain the bad type so
    // that the entry can be found.
    Resources::Load<GameObject>("Poolable/Bad");
    ASSERT_FALSE(capture.errors().empty());
    EXPECT_NE(capture.errors().front().message.find("Vector"), std::string::npos) << capture.errors().front().message;
}

TEST_F(AnimatorTest, ARigNamingItsChestIsHumanoidAndACopyFindsItsOwnChest) {
    // The plain animator from SetUp names no chest, so it is not human and the bone lookup gives
    // null.
    EXPECT_FALSE(animator->isHuman());
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::Chest), nullptr);
    TestSupport::TempDataRoot data("animator");
    data.WriteResource("Poolable/Knight", R"({"name": "Knight", "components": [{"type": "Animator",
        "chestBone": {"ref": "Spine/Chest", "type": "Transform"}}],
        "children": [{"name": "Spine", "children": [{"name": "Chest"}]}]})");
    auto* source = Resources::Load<GameObject>("Poolable/Knight");
    ASSERT_NE(source, nullptr);
    GameObject* knight = Instantiate(source);
    auto* rig = knight->GetComponent<Animator>();
    EXPECT_TRUE(rig->isHuman());
    // Compared with the chest below the instance. A reference still pointing into the loaded
    // template would be a different Transform and fail.
    EXPECT_EQ(rig->GetBoneTransform(HumanBodyBones::Chest), knight->transform()->Find("Spine/Chest"));
}

}  // namespace
