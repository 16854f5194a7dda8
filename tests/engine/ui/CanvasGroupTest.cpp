/*
 * Checks how canvas groups on a chain of parents combine into the alpha, interactable and raycast
 * state of an element below them. The fixture nests outer, middle and leaf and puts a group on the
 * first two, so the queries on leaf must walk upward. Each test changes the groups step by step,
 * and later expectations build on the earlier settings.
 */
#include <engine/ui/CanvasGroup.h>

#include <gtest/gtest.h>

#include <engine/core/GameObject.h>
#include <engine/ui/Image.h>

#include "tests/engine/ui/UIVisualsSupport.h"
#include "tests/support/WorldTest.h"

using namespace UIVisuals;

namespace {

class CanvasGroups : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Canvas* canvas = MakeRootCanvas();
        outer = MakeBox(canvas->transform(), "Outer", {0, 0, 100, 100})->gameObject();
        middle = MakeBox(outer->transform(), "Middle", {0, 0, 100, 100})->gameObject();
        leaf = MakeBox(middle->transform(), "Leaf", {0, 0, 100, 100})->gameObject();
        outerGroup = outer->AddComponent<CanvasGroup>();
        middleGroup = middle->AddComponent<CanvasGroup>();
    }
    GameObject *outer = nullptr, *middle = nullptr, *leaf = nullptr;
    CanvasGroup *outerGroup = nullptr, *middleGroup = nullptr;
};

}  // namespace

TEST_F(CanvasGroups, AlphasMultiplyUpToAGroupThatIgnoresItsParents) {
    outerGroup->SetAlpha(0.5f);
    middleGroup->SetAlpha(0.4f);
    // Both groups count: 0.5 * 0.4 = 0.2.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.2f);
    middleGroup->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.4f);
    // A disabled group loses its ignore flag along with its alpha, so the walk reaches the outer
    // group again and finds 0.5.
    middleGroup->SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.5f);
    // Alpha is clamped to 1 when set.
    outerGroup->SetAlpha(3.0f);
    EXPECT_FLOAT_EQ(outerGroup->alpha(), 1.0f);

    auto* image = leaf->AddComponent<Image>();
    image->SetColor({1, 1, 1, 0.5f});
    // The middle group is still disabled, so the image gets its own 0.5 times the outer 0.5.
    outerGroup->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(image->effectiveColor().a, 0.25f);
}

TEST_F(CanvasGroups, InteractableAndBlockingHoldOnlyWhenEveryGroupAbove) {
    EXPECT_TRUE(CanvasGroup::EffectiveInteractable(leaf));
    EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(leaf));
    outerGroup->SetInteractable(false);
    outerGroup->SetBlocksRaycasts(false);
    EXPECT_FALSE(CanvasGroup::EffectiveInteractable(leaf));
    EXPECT_FALSE(CanvasGroup::EffectiveBlocksRaycasts(leaf));
    // Without an object there is no group to forbid anything.
    EXPECT_TRUE(CanvasGroup::EffectiveInteractable(nullptr));

    // A group that ignores its parents answers for itself alone.
    middleGroup->SetIgnoreParentGroups(true);
    EXPECT_TRUE(CanvasGroup::EffectiveInteractable(leaf));
    EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(leaf));
    middleGroup->SetInteractable(false);
    EXPECT_FALSE(CanvasGroup::EffectiveInteractable(leaf));
}
