/*
 * Switches a model with an Animator off and on and reads the "Offset" parameter that the component
 * sets on it. The tests cover the range and variety of the offsets, the untouched state of the
 * game's random source, and the case without an Animator.
 */
#include "core/util/AnimatorRandomOffset.h"

#include "tests/support/WorldTest.h"

#include <engine/animation/Animator.h>
#include <engine/core/GameObject.h>
#include <engine/core/LogCapture.h>
#include <engine/math/Random.h>

#include <gtest/gtest.h>

#include <set>

namespace {

using AnimatorRandomOffsetTest = WorldTest;

TEST_F(AnimatorRandomOffsetTest, EachEnableDrawsAFreshOffsetInTheUnitRange) {
    GameObject* model = GameObject::Create("Model");
    auto* animator = model->AddComponent<Animator>();
    model->AddComponent<AnimatorRandomOffset>();
    EXPECT_EQ(AnimatorRandomOffset::ANIMATOR_OFFSET, Animator::StringToHash("Offset"));

    std::set<float> offsets;
    for (int i = 0; i < 20; ++i) {
        const float offset = animator->GetFloat("Offset");
        EXPECT_GE(offset, 0.0f);
        EXPECT_LE(offset, 1.0f);
        offsets.insert(offset);
        model->SetActive(false);
        model->SetActive(true);
    }
    // Twenty offsets are read, and a few may coincide; a value drawn once and kept would leave a
    // single entry in the set.
    EXPECT_GT(offsets.size(), 15u);
}

TEST_F(AnimatorRandomOffsetTest, TheOffsetsLeaveTheGameRandomSequenceAlone) {
    const Random::State before = Random::state();
    for (int i = 0; i < 3; ++i) {
        GameObject* model = GameObject::Create("Model");
        model->AddComponent<Animator>();
        model->AddComponent<AnimatorRandomOffset>();
    }
    EXPECT_EQ(Random::state(), before);
}

TEST_F(AnimatorRandomOffsetTest, WithoutAnAnimatorItLogsAndDoesNothing) {
    LogCapture log;
    GameObject* model = GameObject::Create("Bare");
    model->AddComponent<AnimatorRandomOffset>();
    model->SetActive(false);
    model->SetActive(true);
    // Enabling the component again must not repeat the message, hence exactly one error.
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_TRUE(log.Contains("needs an Animator"));
}

}  // namespace
