/*
 * Pins down when a popup runs its close callbacks and how the set of callbacks changes. Show adds
 * a callback, Hide runs the set and normally empties it, and GameEvents::OnPopupHided is raised
 * when the hide ends, so its place relative to the callbacks depends on the animation. One list,
 * `calls`, records both in order.
 */
#include "tests/ui/framework/panels/PanelFixtures.h"

#include "core/events/GameEvents.h"

#include <engine/loop/World.h>

#include <gtest/gtest.h>

using namespace Vantu;
using namespace Vantu::Testing;

namespace {

class PopupUITest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        popup = GameObject::Create("Popup")->AddComponent<OfferPopup>();
    }
    // The name is captured by copy, so the callback can outlive the argument; it writes to the
    // fixture's list through `this`.
    std::function<void()> Note(std::string name) {
        return [this, name] { calls.push_back(name); };
    }

    OfferPopup* popup = nullptr;
    std::vector<std::string> calls;
};

TEST_F(PopupUITest, CloseCallbacksRunOnceInTheOrderAdded) {
    popup->Show(Note("A"), false);
    popup->Show(Note("B"), false);
    // A null callback adds nothing to the set, and A and B stay in place.
    popup->Show(nullptr, false);
    popup->Hide(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
    popup->Hide(false);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(PopupUITest, ACallbackThatShowsThePopupAgainKeepsTheWholeChangedSet) {
    popup->Show(
        [this] {
            calls.push_back("A");
            popup->Show(Note("C"), false);
        },
        false);
    // This close runs the set as it stood at its start, {A}. A adds C on the way, so the set is
    // then {A, C}, differs from what was run, and is kept instead of emptied.
    popup->Hide(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"A"})) << "C joins for the next close, not this one";
    EXPECT_TRUE(popup->IsShowed());

    popup->Hide(false);
    // A runs again and adds another C; the set changed, so it stays.
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "A", "C"}));
}

TEST_F(PopupUITest, WithoutAnimationTheHideIsReportedBeforeTheCallbacksRun) {
    GameEvents::OnPopupHided = GameEvents::OnPopupHided +
        Handler<UI::PopupUI*>::Closure(1, [this](UI::PopupUI*) { calls.push_back("OnPopupHided"); }, "test");
    popup->Show(Note("closed"), false);
    // The hide ends inside this call, so the report comes out before the callbacks get their turn.
    popup->Hide(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"OnPopupHided", "closed"}));
}

TEST_F(PopupUITest, WithAnimationTheCallbacksRunWhenTheHideStartsAndTheReportFollowsAtItsEnd) {
    GameEvents::OnPopupHided = GameEvents::OnPopupHided +
        Handler<UI::PopupUI*>::Closure(1, [this](UI::PopupUI*) { calls.push_back("OnPopupHided"); }, "test");
    popup->HideAnimationTime = 0.3f;
    popup->Show(Note("closed"), false);
    popup->Hide(true);
    // The callbacks do not wait for the 0.3 s animation; the report does, and the step of 0.4 s
    // goes past its end.
    EXPECT_EQ(calls, (std::vector<std::string>{"closed"}));
    World::StepSeconds(0.4f);
    EXPECT_EQ(calls, (std::vector<std::string>{"closed", "OnPopupHided"}));
}

TEST_F(PopupUITest, CallbacksWithAnIdentityCanBeRemoved) {
    popup->AddEventClose(Handler<>::Closure(7, [this] { calls.push_back("kept"); }, "kept"));
    const Handler<> removed = Handler<>::Closure(8, [this] { calls.push_back("removed"); }, "removed");
    popup->AddEventClose(removed);
    // Removal finds the handler by its identity, 8 here, and leaves the one with 7 alone.
    popup->RemoveEventClose(removed);
    popup->InvokeOnClosed();
    EXPECT_EQ(calls, (std::vector<std::string>{"kept"}));

    popup->AddEventClose(Note("dropped"));
    // A plain function has no identity to remove it by, so the whole set is dropped; the invoke
    // after it runs nothing and `calls` stays as it was.
    popup->RemoveOnCloseEvents();
    popup->InvokeOnClosed();
    EXPECT_EQ(calls, (std::vector<std::string>{"kept"}));
}

}  // namespace
