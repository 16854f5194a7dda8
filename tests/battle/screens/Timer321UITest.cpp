/*
 * Checks the 3-2-1 popup against real time: its two texts, the moment it hides and the four
 * countdown events. SetUp builds the popup from a JSON template, subscribes a recorder to each
 * event and halves the time scale. A test shows the popup, marks the start, calls SetTexts and
 * steps frames up to chosen moments. The recorders store each count with the seconds since that
 * mark, so the mark has to come before SetTexts.
 */
#include "battle/screens/Timer321UI.h"

#include "battle/screens/BattleScreenTypes.h"
#include "core/events/GameEvents.h"
#include "core/services/tweens/TweensHost.h"

#include "tests/battle/flow/BattleFlowWorld.h"

#include <engine/loop/Time.h>
#include <engine/ui/Text.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace FlowTests;

namespace {

/// The popup as its template lays it out, with a 2.5 s clip.
const char* const POPUP = R"({"name": "Timer321UI", "active": false, "components": [
    {"type": "Animation", "clip": "Countdown", "clips": [{"name": "Countdown", "length": 2.5}]},
    {"type": "Timer321UI", "_firstText": {"ref": "FirstText", "type": "Text"}, "_lastText": {"ref": "LastText", "type": "Text"},
     "_animation": {"ref": "", "type": "Animation"}}],
  "children": [{"name": "FirstText", "components": [{"type": "Text"}]}, {"name": "LastText", "components": [{"type": "Text"}]}]})";

class Timer321UITest : public BattleFlowTest {
protected:
    void SetUp() override {
        BattleFlowTest::SetUp();
        UI::RegisterBattleScreenTypes();
        GameObject::Create("TweensHost")->AddComponent<TweensHost>();
        popup = FromText<UI::Timer321UI>(POPUP, "Timer321UI");
        ASSERT_NE(popup, nullptr);
        popup->Init();
        Record(GameEvents::OnCastleLootingTimer3, 3);
        Record(GameEvents::OnCastleLootingTimer2, 2);
        Record(GameEvents::OnCastleLootingTimer1, 1);
        Record(GameEvents::OnCastleLootingTimer0, 0);
        // Real time counts: half-speed game time changes nothing.
        Time::SetTimeScale(0.5f);
    }

    // The closure reads _start when the event fires, not when it subscribes, so a MarkStart called
    // later in the test still counts.
    void Record(VEvent<>* event, int count) {
        event->Subscribe(Handler<>::Closure(
            30 + count, [this, count]() { heard.push_back({count, Time::unscaledTime() - _start}); }, "Recorder"));
    }

    /// Steps frames until `seconds` of real time have passed since the start.
    void StepUntilReal(float seconds) const {
        while (Time::unscaledTime() - _start < seconds) World::Step();
    }
    void MarkStart() { _start = Time::unscaledTime(); }

    // Inside this class Text names this method, so the component type has to be written ::Text.
    std::string Text(const char* child) const {
        return popup->transform()->Find(child)->GetComponent<::Text>()->text();
    }

    struct Heard {
        int count;
        float at;
    };
    UI::Timer321UI* popup = nullptr;
    std::vector<Heard> heard;

private:
    float _start = 0.0f;
};

}  // namespace

TEST_F(Timer321UITest, TheTextsShowTheCountdownEventsComeEachSecondFromTwoAndThePopupHidesAfterItsClip) {
    popup->Show(false);
    MarkStart();
    popup->SetTexts("", "Time is up!");
    EXPECT_EQ(Text("FirstText"), "");
    EXPECT_EQ(Text("LastText"), "Time is up!");

    // The hide is due at 3.5 s, so 3.45 and 3.6 s lie just on either side of it.
    StepUntilReal(3.45f);
    EXPECT_TRUE(popup->IsShowed()) << "up for the clip's 2.5 s and one more";
    StepUntilReal(3.6f);
    EXPECT_FALSE(popup->IsShowed());
    StepUntilReal(6.0f);

    ASSERT_EQ(heard.size(), 4u) << "the countdown goes on after the popup hid";
    for (std::size_t i = 0; i < heard.size(); ++i) {
        EXPECT_EQ(heard[i].count, 3 - static_cast<int>(i));
        // Index 0 is count 3 at 2 s and index 3 is count 0 at 5 s; on half-speed game time the
        // first would come only at 4 s.
        EXPECT_NEAR(heard[i].at, 2.0f + static_cast<float>(i), 0.05f);
    }
}

TEST_F(Timer321UITest, ASecondCallPostponesTheHideButKeepsTheFirstCallsEvents) {
    popup->Show(false);
    MarkStart();
    popup->SetTexts("A", "B");
    StepUntilReal(1.0f);
    popup->SetTexts("Victory", "");

    // The first call's hide was due at 3.5 s and the second's, made at 1 s, at 4.5 s: 3.6 s falls
    // between them and 7 s after both.
    StepUntilReal(3.6f);
    EXPECT_TRUE(popup->IsShowed()) << "the first call's hide was stopped";
    EXPECT_EQ(Text("FirstText"), "Victory");
    StepUntilReal(7.0f);

    EXPECT_FALSE(popup->IsShowed());
    std::vector<int> counts;
    for (const Heard& h : heard) counts.push_back(h.count);
    // The first call's at 2, 3, 4, 5 s, the second's at 3, 4, 5, 6 s.
    EXPECT_EQ(counts, (std::vector<int>{3, 2, 3, 1, 2, 0, 1, 0}));
}
