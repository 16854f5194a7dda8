/*
 * Follows a single panel through Init, Show and Hide and compares the hooks it logs with the
 * expected order. Panels are made directly in the world, without a controller, and time is moved
 * by stepping the world, so a delay can be inspected just before and just after it ends. Several
 * tests stop the time scale to show that animations run on real time. The closing tests cover
 * alpha fades, the canvas group and the report a popup sends when hidden.
 */
#include "tests/ui/framework/panels/PanelFixtures.h"

#include "core/events/GameEvents.h"
#include "ui/framework/panels/UIElement.h"

#include <engine/loop/Time.h>
#include <engine/loop/World.h>

#include <gtest/gtest.h>

using namespace Vantu;
using namespace Vantu::Testing;

namespace {

class PanelUITest : public PanelFixture {
protected:
    // The object starts active, so creation itself logs Awake and OnEnable. Clearing the log
    // afterwards leaves a test with just the hooks it causes.
    template <class T>
    T* Make(float showTime = 0.0f, float hideTime = 0.0f) {
        auto* panel = GameObject::Create(T().TypeName())->template AddComponent<T>();
        panel->ShowAnimationTime = showTime;
        panel->HideAnimationTime = hideTime;
        PanelLog().clear();
        return panel;
    }
};

TEST_F(PanelUITest, InitSubscribesBeforeItsOwnInitialisation) {
    auto* panel = Make<MenuScreen>();
    panel->Init();
    EXPECT_EQ(PanelLog(), (std::vector<std::string>{"MenuScreen.Subscribe", "MenuScreen.OnInit"}));
}

TEST_F(PanelUITest, AShowWithoutAnimationTimeIsImmediateWhateverItAsks) {
    for (bool animated : {false, true}) {
        SCOPED_TRACE(animated);
        auto* panel = Make<MenuScreen>();
        // Switched off first so that Show has to activate it, which is what puts OnEnable into the
        // expected log.
        panel->SetActive(false);
        PanelLog().clear();
        panel->Show(animated);
        EXPECT_TRUE(panel->ActiveSelf());
        EXPECT_TRUE(panel->IsShowed());
        // With a show time of 0 the animated pass logs no OnShowAnimationStarted and ends like the
        // plain one.
        EXPECT_EQ(PanelLog(), (std::vector<std::string>{"MenuScreen.OnEnable", "MenuScreen.OnShowed"}));
    }
}

TEST_F(PanelUITest, AnAnimatedShowStartsItsAnimationAndFinishesAfterTheDelay) {
    auto* panel = Make<MenuScreen>(0.3f);
    panel->Show(true);
    // The panel counts as shown from the start of the animation, while OnShowed waits for its end:
    // 0.2 s is short of the 0.3 s delay, 0.4 s is past it.
    EXPECT_TRUE(panel->IsShowed());
    EXPECT_EQ(PanelLog(), (std::vector<std::string>{"MenuScreen.OnShowAnimationStarted"}));
    World::StepSeconds(0.2f);
    EXPECT_EQ(PanelLog().size(), 1u);
    World::StepSeconds(0.2f);
    EXPECT_EQ(PanelLog().back(), "MenuScreen.OnShowed");
}

TEST_F(PanelUITest, AnAnimatedHideWaitsRealTimeAlsoWhileTheGameIsPaused) {
    auto* panel = Make<MenuScreen>(0.0f, 0.4f);
    panel->Show(false);
    Time::SetTimeScale(0.0f);
    PanelLog().clear();

    panel->Hide(true);
    EXPECT_EQ(PanelLog(), (std::vector<std::string>{"MenuScreen.OnHideAnimationStarted"}));
    // A hide works the other way round: the panel stays active and shown until the delay is over,
    // here between 0.3 s and 0.5 s.
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_TRUE(panel->IsShowed());

    World::StepSeconds(0.3f);
    EXPECT_TRUE(panel->ActiveSelf());
    World::StepSeconds(0.2f);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(panel->IsShowed());
    EXPECT_EQ(PanelLog().back(), "MenuScreen.OnHidden");
}

TEST_F(PanelUITest, HidingAPanelThatIsNotShownStillDeactivatesItAndFinishesTheHide) {
    auto* panel = Make<MenuScreen>();
    // The panel is active but was never shown, and the hide must not return early because of that.
    panel->Hide(false);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(PanelLog(), (std::vector<std::string>{"MenuScreen.OnHidden"}));
}

TEST_F(PanelUITest, AnAnimatedHideOfAnInactivePanelNeverFinishes) {
    auto* panel = Make<MenuScreen>(0.0f, 0.2f);
    panel->SetActive(false);
    PanelLog().clear();
    panel->Hide(true);
    // The wait is well past the 0.2 s hide time, so a late OnHidden would have been logged by now.
    World::StepSeconds(0.5f);
    EXPECT_EQ(PanelLog(), (std::vector<std::string>{"MenuScreen.OnHideAnimationStarted"}));
}

TEST_F(PanelUITest, AShowDuringAnAnimatedHideIsNotUndoneWhenTheHideDelayEnds) {
    auto* panel = Make<MenuScreen>(0.0f, 0.4f);
    panel->Show(false);
    panel->Hide(true);
    World::StepSeconds(0.2f);
    // The hide would end at 0.4 s. This show comes at 0.2 s, and the next step runs to 0.7 s, so
    // an end that was still pending would switch the panel off.
    panel->Show(false);
    World::StepSeconds(0.5f);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_TRUE(panel->IsShowed());
}

TEST_F(PanelUITest, TheCanvasGroupIsAddedOnceWhenMissing) {
    auto* panel = Make<MenuScreen>();
    ASSERT_EQ(panel->GetComponent<CanvasGroup>(), nullptr);
    CanvasGroup* group = panel->CanvasGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(panel->CanvasGroup(), group);
    EXPECT_EQ(panel->gameObject()->GetComponents<CanvasGroup>().size(), 1u);
}

TEST_F(PanelUITest, AlphaFadesStartFromTheirEndWhateverTheAlphaWasAndRunOnRealTime) {
    auto* panel = Make<MenuScreen>();
    Time::SetTimeScale(0.0f);
    struct Case {
        bool toOne;
        float duration;
        float before, midway, after;
    };
    // The alpha before each fade is neither 0 nor 1, so a fade that began from the current value
    // would be noticed. A duration of 0 or below jumps straight to the end, which is why midway
    // equals after in the last two cases.
    for (Case c : {Case{false, 0.5f, 0.3f, 0.5f, 0.0f}, Case{true, 0.5f, 0.8f, 0.5f, 1.0f},
                   Case{false, 0.0f, 0.6f, 0.0f, 0.0f}, Case{true, -1.0f, 0.2f, 1.0f, 1.0f}}) {
        SCOPED_TRACE(std::to_string(c.toOne) + " over " + std::to_string(c.duration));
        panel->CanvasGroup()->SetAlpha(c.before);
        c.toOne ? panel->AnimatePanelAlphaToOne(c.duration) : panel->AnimatePanelAlphaToZero(c.duration);
        if (c.duration > 0.0f) {
            World::Step();
            EXPECT_NEAR(Alpha(panel), c.toOne ? 0.0f : 1.0f, 0.05f) << "the first steps start from the far end";
            // One frame of 1/60 s has already passed, so it is taken off to land at half the
            // duration: 0.25 s for a fade of 0.5 s.
            World::StepSeconds(c.duration / 2.0f - 1.0f / 60.0f);
        }
        EXPECT_NEAR(Alpha(panel), c.midway, 0.05f);
        // Another full duration carries the fade beyond its end; an immediate change gets no time
        // at all.
        World::StepSeconds(c.duration > 0.0f ? c.duration : 0.0f);
        EXPECT_FLOAT_EQ(Alpha(panel), c.after);
    }
}

TEST_F(PanelUITest, APooledElementFindsButNeverAddsACanvasGroup) {
    auto* element = GameObject::Create("Row")->AddComponent<UI::UIElement>();
    // Unlike a panel, the element answers null, and asking must not leave a group behind on the
    // object.
    EXPECT_EQ(element->CanvasGroup(), nullptr);
    EXPECT_EQ(element->GetComponent<CanvasGroup>(), nullptr);
    element->SetActive(false);
    EXPECT_FALSE(element->ActiveSelf());
}

TEST_F(PanelUITest, APopupReportsTheEndOfEveryHide) {
    auto* popup = Make<OfferPopup>();
    std::vector<UI::PopupUI*> hidden;
    GameEvents::OnPopupHided = GameEvents::OnPopupHided +
        Handler<UI::PopupUI*>::Closure(1, [&hidden](UI::PopupUI* p) { hidden.push_back(p); }, "test");
    popup->Hide(false);
    // The popup is already inactive here, yet the second hide is reported too.
    popup->Hide(false);
    EXPECT_EQ(hidden, (std::vector<UI::PopupUI*>{popup, popup}));
}

}  // namespace
