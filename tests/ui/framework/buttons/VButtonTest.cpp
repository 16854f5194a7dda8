/*
 * Exercises VButton's click timing and scale animation through simulated input, then the haptic,
 * sound and page-turning components that go with buttons. Each click is noted with its real time,
 * so the tests can check both how many came and when, even with game time stopped. `Clicked` marks
 * a delayed click that is still pending: a release sets it, and either the click itself or
 * disabling the button clears it. The scale of the transform serves as evidence of which animation
 * ran.
 */
#include "tests/ui/framework/buttons/WidgetFixture.h"

#include "ui/framework/buttons/HapticUI.h"
#include "ui/framework/buttons/UIButtonSound.h"
#include "ui/framework/buttons/VButton.h"
#include "ui/framework/buttons/VButtonScrollPage.h"
#include "ui/framework/layout/LayoutComponentTypes.h"
#include "ui/framework/layout/ScrollRectPages.h"

#include <engine/core/GameObject.h>
#include <engine/loop/Time.h>
#include <engine/serialization/Instantiate.h>
#include <engine/ui/widgets/EventTrigger.h>

#include <gtest/gtest.h>

#include <vector>

using namespace Vantu;
using namespace Vantu::Testing;
using Vantu::UI::VButton;

namespace {

class VButtonTest : public WidgetFixture {
protected:
    VButton* MakeButton() {
        GameObject* object = UITestScene::MakeGraphic(canvas->transform(), "Button", {100, 100, 200, 100})->gameObject();
        auto* button = object->AddComponent<VButton>();
        // Real time is noted because the click delay is expected to run on while game time is
        // stopped.
        button->onClick.AddListener(Handler<>::Closure(1, [this] { clickTimes.push_back(Time::realtimeSinceStartup()); }, "count"));
        return button;
    }
    void Tap() { ASSERT_TRUE(input.TapElement("Canvas/Button")); }
    static float Scale(VButton* button) { return button->transform()->localScale().x; }

    std::vector<float> clickTimes;
};

TEST_F(VButtonTest, ADelayedClickComesOnceInRealTimeAfterTheFirstRelease_AlsoWhilePaused) {
    VButton* button = MakeButton();
    button->ClickDelayInS = 0.3f;
    // Gives the press a visible shrink, so the scale check further down proves that the pause held
    // the animation back and not that there was none.
    button->PointerDown = {0.8f, 0.1f};
    Time::SetTimeScale(0.0f);

    Tap();
    const float firstRelease = Time::realtimeSinceStartup();
    EXPECT_TRUE(button->Clicked);
    World::StepSeconds(0.1f);
    Tap();  // ignored: a click is already pending
    World::StepSeconds(0.1f);
    EXPECT_TRUE(clickTimes.empty());

    World::StepSeconds(0.2f);
    ASSERT_EQ(clickTimes.size(), 1u);
    // The second tap came about 0.1 s after the first. Had it restarted the delay, the click would
    // lie near 0.4 s, outside the tolerance.
    EXPECT_NEAR(clickTimes[0] - firstRelease, 0.3f, 0.02f);
    EXPECT_FALSE(button->Clicked);
    // The pause froze the press animation on game time.
    EXPECT_FLOAT_EQ(Scale(button), 1.0f);

    // Long enough for a click queued by the second tap to show up, if there were one.
    World::StepSeconds(1.0f);
    EXPECT_EQ(clickTimes.size(), 1u);
}

TEST_F(VButtonTest, DisablingTheButtonDuringItsDelayLosesTheClickButTheNextReleaseCounts) {
    VButton* button = MakeButton();
    button->ClickDelayInS = 0.3f;

    Tap();
    World::StepSeconds(0.1f);
    button->SetEnabled(false);
    // The flag has to be cleared along with the lost click. Releases are ignored while a click is
    // pending, so a flag left set would make the button deaf after it is enabled again.
    EXPECT_FALSE(button->Clicked);
    // About 0.6 s after the release, well past the 0.3 s delay, so the click is lost and not
    // merely late.
    World::StepSeconds(0.5f);
    EXPECT_TRUE(clickTimes.empty());

    button->SetEnabled(true);
    Tap();
    World::StepSeconds(0.4f);
    // Exactly one click: the new tap counts, and enabling the button did not revive the old one.
    EXPECT_EQ(clickTimes.size(), 1u);
}

TEST_F(VButtonTest, TheClickAnimationComesWithTheDelayedClickNotWithTheRelease) {
    VButton* button = MakeButton();
    button->ClickDelayInS = 0.3f;
    button->PointerClick = {0.5f, 0.05f};

    Tap();
    World::StepSeconds(0.2f);
    EXPECT_TRUE(clickTimes.empty());
    // At 0.2 s of the 0.3 s delay the scale is untouched, so the release alone does not start the
    // click animation.
    EXPECT_FLOAT_EQ(Scale(button), 1.0f);
    // Brings the total to 0.5 s. The click falls at 0.3 s and its animation takes 0.05 s, which
    // leaves time for the scale to settle at 0.5.
    World::StepSeconds(0.3f);
    ASSERT_EQ(clickTimes.size(), 1u);
    EXPECT_NEAR(Scale(button), 0.5f, 1e-4f);
}

TEST_F(VButtonTest, AClickOnPointerDownHappensOnThePressAndNotAgainOnRelease) {
    VButton* button = MakeButton();
    button->OnPointerDownClick = true;
    // Set on purpose together with the click on press: a release that still started the delay
    // would add a second click within the 0.5 s waited below.
    button->ClickDelayInS = 0.3f;  // not used: the press already clicked

    // The button starts at 100, 100 and is 200 by 100 in size, so this is its centre.
    input.Press(0, {200, 150});
    World::Step();
    EXPECT_EQ(clickTimes.size(), 1u);
    input.Release(0);
    World::StepSeconds(0.5f);
    EXPECT_EQ(clickTimes.size(), 1u);
    EXPECT_FALSE(button->Clicked);
}

TEST_F(VButtonTest, OnlyAnInteractableScaleButtonAnimatesAndEveryButtonIsBackToScaleOneWhenEnabled) {
    struct Case {
        const char* name;
        VButton::ButtonAnimationType type;
        bool interactable;
        bool animates;
    };
    // Each of the last two cases changes one condition of the first, so either one alone must be
    // enough to stop the animation.
    const Case cases[] = {
        {"scale", VButton::ButtonAnimationType::Scale, true, true},
        {"none", VButton::ButtonAnimationType::None, true, false},
        {"not interactable", VButton::ButtonAnimationType::Scale, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VButton* button = MakeButton();
        button->AnimationType = c.type;
        button->SetInteractable(c.interactable);
        button->PointerDown = {0.8f, 0.1f};

        input.Press(0, {200, 150});
        World::StepSeconds(0.3f);
        // 0.9 lies halfway between rest at 1.0 and the pressed scale of 0.8, which tells the two
        // apart without relying on the exact end value.
        EXPECT_EQ(Scale(button) < 0.9f, c.animates) << Scale(button);
        input.Release(0);
        World::Step();

        // Forces a scale that no animation here produces, to stand for a button disabled halfway.
        // Enabling must put it back to one even for the buttons that do not animate.
        button->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
        button->SetEnabled(false);
        button->SetEnabled(true);
        EXPECT_FLOAT_EQ(Scale(button), 1.0f);
        // The press and release above also make a click, at once because no delay is set. A button
        // that is not interactable gets none.
        EXPECT_EQ(clickTimes.size(), c.interactable ? 1u : 0u);
        clickTimes.clear();
        // The next case builds a button of the same name at the same place, where a leftover could
        // take its press.
        Object::DestroyImmediate(button->gameObject());
    }
}

TEST_F(VButtonTest, FeedbackCompanionsHookTheToolkitButtonOrTriggerOnTheirObject) {
    GameObject* object = UITestScene::MakeGraphic(canvas->transform(), "Plain", {0, 0, 100, 100})->gameObject();
    auto* button = object->AddComponent<Button>();
    auto* trigger = object->AddComponent<EventTrigger>();
    object->AddComponent<UI::UIButtonHaptic>();
    object->AddComponent<UI::UIButtonSound>();
    object->AddComponent<UI::UITriggerSound>();

    // One listener each from the haptic and the button sound component. The trigger sound does not
    // touch the button; it adds its entry to the EventTrigger instead.
    EXPECT_EQ(button->onClick.listenerCount(), 2);
    ASSERT_EQ(trigger->triggers.size(), 1u);
    EXPECT_EQ(trigger->triggers[0].eventID, EventTriggerType::PointerUp);
    // Without feedback services the clicks still go through quietly.
    EXPECT_TRUE(input.TapElement("Canvas/Plain"));
}

TEST_F(VButtonTest, PageButtonsTurnTheirPagedViewOnePageEachWay) {
    // The template names its components by type, so the types must be registered before it is
    // loaded.
    UI::RegisterLayoutComponentTypes();
    // The content is 1500 wide and the view 500, which makes three pages with ids 0 to 2. Scroll
    // type 1 goes to the next page and 0 to the previous one.
    WriteResource("UI/Pager", R"({"name": "Pager", "components": [{"type": "RectTransform"}], "children": [
        {"name": "View", "components": [{"type": "RectTransform", "sizeDelta": [500, 500]},
            {"type": "ScrollRectPages", "content": {"ref": "View/Content", "type": "RectTransform"}}],
         "children": [{"name": "Content", "components": [{"type": "RectTransform", "sizeDelta": [1500, 500]}],
            "children": [{"name": "P0"}, {"name": "P1"}, {"name": "P2"}]}]},
        {"name": "Right", "components": [{"type": "RectTransform"},
            {"type": "VButtonScrollPage", "_scrollType": 1, "_scrollRectPages": {"ref": "View", "type": "ScrollRectPages"}}]},
        {"name": "Left", "components": [{"type": "RectTransform"},
            {"type": "VButtonScrollPage", "_scrollType": 0, "_scrollRectPages": {"ref": "View", "type": "ScrollRectPages"}}]}]})");
    GameObject* pager = Instantiate(Resources::Load<GameObject>("UI/Pager"), canvas->transform());
    auto* pages = pager->transform()->Find("View")->gameObject()->GetComponent<UI::ScrollRectPages>();
    auto* right = pager->transform()->Find("Right")->gameObject()->GetComponent<UI::VButtonScrollPage>();
    auto* left = pager->transform()->Find("Left")->gameObject()->GetComponent<UI::VButtonScrollPage>();

    right->Press();
    // No frame passes between the two presses, so the second must count on from the page the first
    // one aimed at, not from the page in view: 0, then 1, then 2.
    right->Press();
    EXPECT_EQ(pages->GetTargetPageId(), 2);
    left->Press();
    // The target id is read instead of the scroll position, so the test need not wait for the view
    // to arrive.
    EXPECT_EQ(pages->GetTargetPageId(), 1);
}

}  // namespace
