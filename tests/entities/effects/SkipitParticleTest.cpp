/*
 * Drives the skip-it particle through UIHelper and a real PoolService, with a small template
 * written by the fixture in place of the shipped one. A play takes a copy from the pool, puts it
 * under the button and animates its label, and stepping the world by seconds moves it through its
 * life until it is back in the pool. The tests watch the label's scale, the copy's place in the
 * hierarchy and the pool's taken count. The pool hands the same object out again, so comparing
 * pointers shows that state from an earlier use is gone.
 */
#include "entities/effects/SkipitParticle.h"

#include "core/services/pools/PoolService.h"
#include "core/services/tweens/TweensHost.h"
#include "entities/effects/EffectTypes.h"
#include "ui/widgets/UIHelper.h"

#include "tests/ui/framework/buttons/WidgetFixture.h"

#include <engine/core/GameObject.h>
#include <engine/loop/World.h>
#include <engine/ui/Text.h>

#include <gtest/gtest.h>

using namespace Vantu;
using namespace Vantu::Testing;
using Vantu::Entities::SkipitParticle;
using Vantu::UI::UIHelper;

namespace {

class SkipitParticleTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        Entities::RegisterEffectTypes();
        // The template is the least the particle needs: its own component, and a child Label whose
        // Text is wired to _minusText by reference. LabelScale and the text check find that child
        // by name, so the name must stay the same in all three places.
        WriteResource("Poolable/SkipitParticle", R"({"name": "SkipitParticle", "components": [
            {"type": "RectTransform", "sizeDelta": [100, 50]},
            {"type": "SkipitParticle", "_minusText": {"ref": "Label", "type": "Text"}}],
          "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})");
        pools = GameObject::Create("Services")->AddComponent<PoolService>();
        button = UITestScene::MakeElement(canvas->transform(), "Button", {0, 0, 300, 100})->transform();
        // Gives the button a child of its own, so that being placed last under the parent differs
        // from being the first child.
        UITestScene::MakeElement(button, "Face", {0, 0, 300, 100});
    }

    static float LabelScale(SkipitParticle* particle) {
        return particle->transform()->Find("Label")->localScale().x;
    }

    PoolService* pools = nullptr;
    Transform* button = nullptr;
};

// Times add up across the steps: the label is still at zero scale after 0.15 s, partly shrunk at
// 0.35 s and gone at 0.6 s. The middle check uses a range because the exact scale depends on the
// tween's curve.
TEST_F(SkipitParticleTest, ItShowsMinusTheCountHiddenThenPopsUpAndShrinksAway) {
    SkipitParticle* particle = UIHelper::PlaySkipitUseParticle(button, 2);
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->transform()->Find("Label")->gameObject()->GetComponent<Text>()->text(), "-2");
    EXPECT_FLOAT_EQ(LabelScale(particle), 0.0f);

    World::StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(LabelScale(particle), 0.0f);  // still waiting
    World::StepSeconds(0.2f);
    EXPECT_GT(LabelScale(particle), 0.2f);  // shown, shrinking
    EXPECT_LT(LabelScale(particle), 0.8f);
    World::StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(LabelScale(particle), 0.0f);
}

TEST_F(SkipitParticleTest, ItIsPlacedLastUnderTheParentAtItsOriginAndGoesBackToItsPoolAfterItsLifetime) {
    SkipitParticle* first = UIHelper::PlaySkipitUseParticle(button, 1);
    ASSERT_NE(first, nullptr);
    // Spoils the position and scale before giving the copy back, so the checks after the second
    // play prove that playing resets them.
    first->transform()->SetLocalPosition({40, 40, 0});
    first->transform()->SetLocalScale({3, 3, 3});
    first->ReturnToPool();

    SkipitParticle* again = UIHelper::PlaySkipitUseParticle(button, 1);

    ASSERT_EQ(again, first);  // the one ready copy
    EXPECT_EQ(button->GetChild(button->childCount() - 1), again->transform());
    EXPECT_EQ(again->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(again->transform()->localScale(), Vector3::one());
    EXPECT_TRUE(again->gameObject()->activeInHierarchy());
    // The extra 0.1 s steps past the end of the lifetime, so the result does not hang on the exact
    // frame in which the return falls.
    World::StepSeconds(SkipitParticle::DEFAULT_LIFE_TIME + 0.1f);
    EXPECT_FALSE(again->gameObject()->activeSelf());
    EXPECT_EQ(pools->GetPool(typeid(SkipitParticle))->TakenCount(), 0);
}

// Hiding the parent must end the show early. The copy leaves the button and the pool counts it as
// returned after a short step, long before its normal lifetime would be over.
TEST_F(SkipitParticleTest, HiddenWithItsParentMidShowItGoesBackToItsPoolAndTheNextUseStartsAfresh) {
    GameObject::Create("TweensHost")->AddComponent<TweensHost>();
    SkipitParticle* first = UIHelper::PlaySkipitUseParticle(button, 1);
    ASSERT_NE(first, nullptr);
    World::StepSeconds(0.3f);  // the label is shrinking

    button->gameObject()->SetActive(false);  // the popup with the button closes
    World::StepSeconds(0.05f);

    EXPECT_EQ(pools->GetPool(typeid(SkipitParticle))->TakenCount(), 0);
    EXPECT_NE(first->transform()->parent(), button);
    button->gameObject()->SetActive(true);
    SkipitParticle* again = UIHelper::PlaySkipitUseParticle(button, 3);
    ASSERT_EQ(again, first);
    EXPECT_TRUE(again->gameObject()->activeInHierarchy());

    // Hidden again, given back by a clear and taken once more, all before the
    // asked-for return is due: that late return belongs to an earlier use.
    button->gameObject()->SetActive(false);
    button->gameObject()->SetActive(true);
    // Clearing takes the copy back while the return asked for by the hiding is still pending. The
    // next play gets the same object, so a return that did not check which use it belongs to would
    // hide the third show.
    pools->ClearPool(typeid(SkipitParticle));
    SkipitParticle* third = UIHelper::PlaySkipitUseParticle(button, 1);
    ASSERT_EQ(third, first);
    World::StepSeconds(0.05f);
    EXPECT_TRUE(third->gameObject()->activeInHierarchy());
    EXPECT_EQ(third->transform()->parent(), button);
    // Together with the 0.05 s above this passes the third use's full lifetime, which shows that
    // ignoring the stale return did not cancel the proper one.
    World::StepSeconds(SkipitParticle::DEFAULT_LIFE_TIME);
    EXPECT_EQ(pools->GetPool(typeid(SkipitParticle))->TakenCount(), 0);
}

}  // namespace
