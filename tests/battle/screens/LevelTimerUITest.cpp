/*
 * Builds a level-timer screen part from an inline template, joins it to the countdown of a
 * simulated battle and checks what the player would read. SetUp registers the screen types and
 * services before the part is created and initialised, then records countdown events in one list.
 * Tests start the countdown by spawning a unit or calling StartTimer, or set a time directly with
 * SetTime, and read the result back from the part's child objects. Level number, duration and
 * scene type are shared state outside the part, so a test sets them before asking the part to show
 * or start.
 */
#include "battle/screens/LevelTimerUI.h"

#include "battle/flow/LevelTimer.h"
#include "battle/screens/BattleScreenTypes.h"
#include "core/services/localisation/ILocalisationService.h"

#include "tests/battle/flow/BattleFlowWorld.h"
#include "tests/support/BattleSceneFake.h"

#include <engine/ui/Text.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace FlowTests;

namespace {

/// The timer's texts in English.
class TimerTexts : public ILocalisationService {
public:
    // An unknown id gives an empty text but still returns true, so a wrong key appears as a blank
    // label and a failed text comparison, not as a failed lookup.
    bool TryGetLocalizedValue(const std::string& id, std::string& localized) override {
        const auto found = texts.find(id);
        localized = found != texts.end() ? found->second : "";
        return true;
    }
    LanguageType GetLanguage() override { return LanguageType::English; }

    // The placeholder {0} is replaced by the number of seconds: at 30 the notice reads "30 seconds
    // left!".
    std::map<std::string, std::string> texts{{"OtherUI/SecondsLeft", "{0} seconds left!"},
                                             {"LevelTimerUI/TimeLeftText", "Time left"},
                                             {"LevelTimerUI/BattleEndIn", "Battle ends in"}};
};

/// The part as its template lays it out, hidden as the UI controller keeps it until shown.
const char* const TIMER_PART = R"({"name": "LevelTimerUI", "active": false, "components": [
    {"type": "LevelTimerUI", "_timerPanel": {"ref": "TimerPanel", "type": "GameObject"},
     "_timerText": {"ref": "TimerPanel/Time", "type": "Text"}, "_timerHeaderText": {"ref": "TimerPanel/Heading", "type": "Text"},
     "_extraNotifiContainer": {"ref": "Notice", "type": "GameObject"}, "_extraNotifiText": {"ref": "Notice/Text", "type": "Text"}}],
  "children": [
    {"name": "TimerPanel", "components": [], "children": [
      {"name": "Heading", "components": [{"type": "Text"}]}, {"name": "Time", "components": [{"type": "Text"}]}]},
    {"name": "Notice", "components": [], "children": [{"name": "Text", "components": [{"type": "Text"}]}]}]})";

class LevelTimerUITest : public BattleFlowTest {
protected:
    void SetUp() override {
        BattleFlowTest::SetUp();
        // The template names its components by string, so the types are registered before FromText
        // reads it.
        UI::RegisterBattleScreenTypes();
        Services::Provide<ISceneService>(&scenes);
        Services::Provide<ILocalisationService>(&localisation);
        // Level 3 with a duration of 90 is a level on which the timer is available, and a
        // countdown over that whole duration first shows 1:30.
        game.level = 3;
        levels->DefaultLevelDuration = 90;
        timer = MakeSequence()->GetComponent<Flow::LevelTimer>();
        part = FromText<UI::LevelTimerUI>(TIMER_PART, "LevelTimerUI");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a
        // null part.
        ASSERT_NE(part, nullptr);
        part->Init();
        // Ticks and the end go into the same list, which lets a test compare their order as well
        // as their number.
        GameEvents::OnLevelTimerTick->Subscribe(Handler<int>::Closure(
            20, [this](int time) { events.push_back("tick " + std::to_string(time)); }, "Recorder"));
        GameEvents::OnLevelTimerEnded->Subscribe(
            Handler<>::Closure(21, [this]() { events.push_back("ended"); }, "Recorder"));
    }

    void TearDown() override {
        // The service points at a member of this fixture, so it is withdrawn before the fixture is
        // destroyed.
        Services::Provide<ILocalisationService>(nullptr);
        BattleFlowTest::TearDown();
    }

    ::Text* TextAt(const std::string& path) const { return part->transform()->Find(path)->GetComponent<::Text>(); }
    std::string TimeText() const { return TextAt("TimerPanel/Time")->text(); }
    std::string Heading() const { return TextAt("TimerPanel/Heading")->text(); }
    // Exact comparison with opaque red: any other shade or a partial alpha counts as not red.
    bool IsRed() const { return TextAt("TimerPanel/Time")->color() == Color(1, 0, 0, 1); }
    GameObject* Notice() const { return part->transform()->Find("Notice")->gameObject(); }
    void CreateUnit() { Spawn<Knight>(ArmyType::Enemy, Vector3(0, 0, 8)); }

    TestSupport::BattleSceneFake scenes{true};
    TimerTexts localisation;
    Flow::LevelTimer* timer = nullptr;
    UI::LevelTimerUI* part = nullptr;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(LevelTimerUITest, TheFirstEntityAfterEachShowingStartsTheCountdownAndHidingStopsIt) {
    CreateUnit();  // before the part shows: nothing starts
    part->Show(false);
    EXPECT_FALSE(part->IsTimerPanelShowed());
    EXPECT_FALSE(timer->IsRunning());

    CreateUnit();
    EXPECT_TRUE(part->IsTimerPanelShowed());
    // The full duration is on screen as soon as the countdown starts, before the first tick is
    // sent.
    EXPECT_EQ(TimeText(), "1:30");
    // The extra 0.05 s puts the clock clearly past the first tick. The second unit then arrives at
    // 1.05 s, and by 2.05 s the list holds 89 and 88; a restart would have counted from 90 again.
    StepSeconds(1.05f);
    CreateUnit();  // later entities leave the countdown alone
    StepSeconds(1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"tick 89", "tick 88"}));
    EXPECT_EQ(TimeText(), "1:28");

    part->Hide(false);
    StepSeconds(2.0f);
    EXPECT_FALSE(timer->IsRunning());
    // The two ticks from before hiding are still the only ones, although two more seconds have
    // passed.
    EXPECT_EQ(events.size(), 2u);

    part->Show(false);
    // Showing again only arms the part: the countdown waits for the next unit, just as it did the
    // first time.
    EXPECT_FALSE(part->IsTimerStarted());
    CreateUnit();
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_EQ(TimeText(), "1:30") << "a new showing counts the whole duration again";
}

TEST_F(LevelTimerUITest, TheDurationIsRoundedHalvesToEven) {
    struct Case {
        float duration;
        const char* shown;
    };
    part->Show(false);
    // 90.5 goes down to 90 and 91.5 up to 92, the even neighbours; rounding halves up would show
    // 1:31 for the first. 0.4 becomes 0 and still gives a full "0:00". StartTimer is called again
    // without a stop between cases, so each call must replace the time shown before.
    for (const Case& c : {Case{90.5f, "1:30"}, Case{89.0f, "1:29"}, Case{91.5f, "1:32"}, Case{0.4f, "0:00"}}) {
        SCOPED_TRACE(c.duration);
        part->StartTimer(c.duration);
        EXPECT_EQ(TimeText(), c.shown);
    }
}

TEST_F(LevelTimerUITest, TheZeroTickIsFollowedByTheEndAndNothingElse) {
    part->Show(false);
    part->StartTimer(2.0f);
    // Five seconds for a two-second countdown leave about three in which a stray tick or a second
    // end would be recorded. The starting value 2 is shown but not sent as a tick.
    StepSeconds(5.0f);

    EXPECT_EQ(events, (std::vector<std::string>{"tick 1", "tick 0", "ended"}));
    EXPECT_EQ(TimeText(), "0:00");
    EXPECT_FALSE(timer->IsRunning());
}

TEST_F(LevelTimerUITest, TheLastSecondsBlinkRedAndTheHeadingAndNoticesFollowTheTime) {
    struct Case {
        int time;
        bool red;
        const char* heading;
        const char* notice;  // null: no notice shown
    };
    part->Show(false);
    // The pairs sit on both sides of each limit. Red is off at 31, on at 30 and off again at 29,
    // and of the values below only the even ones are red. The heading changes between 21 and 20.
    // Notices belong to exactly 30 and 10, so 22 and 20 are red without one.
    for (const Case& c : {Case{31, false, "Time left", nullptr}, Case{30, true, "Time left", "30 seconds left!"},
                          Case{29, false, "Time left", nullptr}, Case{22, true, "Time left", nullptr},
                          Case{21, false, "Time left", nullptr}, Case{20, true, "Battle ends in", nullptr},
                          Case{10, true, "Battle ends in", "10 seconds left!"}}) {
        SCOPED_TRACE(c.time);
        // The time is set by hand and no unit has been spawned, so no countdown is running that
        // could change it while the notice is timed below.
        part->SetTime(c.time);
        EXPECT_EQ(IsRed(), c.red);
        EXPECT_EQ(Heading(), c.heading);
        EXPECT_EQ(Notice()->activeSelf(), c.notice != nullptr);
        if (c.notice != nullptr) {
            EXPECT_EQ(TextAt("Notice/Text")->text(), c.notice);
        }
        // Waiting out the notice also means that the next case begins with it hidden and can't
        // pass or fail on a leftover.
        StepSeconds(1.6f);  // the notice stays 1.5 s
        EXPECT_FALSE(Notice()->activeSelf());
    }
}

TEST_F(LevelTimerUITest, ABonusLevelShowsOnlyTheTime) {
    // The scene type is set before showing. On a default level the same 30 seconds would be red
    // and bring up a notice.
    Managers::LevelsManager::SetLoadedSceneType(LevelType::Bonus);
    part->Show(false);
    part->SetTime(30);

    EXPECT_EQ(TimeText(), "0:30");
    EXPECT_FALSE(IsRed());
    EXPECT_FALSE(Notice()->activeSelf());
}

TEST_F(LevelTimerUITest, OnlyLevelsWithATimerShowThePart) {
    struct Case {
        const char* name;
        LevelType type;
        int level;
        int duration;
        bool shown;
    };
    // A default level needs both level 3 or higher and a duration above zero; the first and third
    // cases each fail one of these. A bonus level passes with level 1 and no duration. Defense and
    // journey levels are refused although their level and duration would be enough on a default
    // level.
    for (const Case& c : {Case{"story level 2", LevelType::Default, 2, 120, false},
                          Case{"story level 3", LevelType::Default, 3, 120, true},
                          Case{"no duration", LevelType::Default, 3, 0, false},
                          Case{"bonus level 1", LevelType::Bonus, 1, 0, true},
                          Case{"defense level", LevelType::Defense, 5, 120, false},
                          Case{"journey level", LevelType::Journey, 5, 120, false}}) {
        SCOPED_TRACE(c.name);
        // All three inputs are set for each case, so no case depends on what the one before it
        // left behind.
        game.level = c.level;
        levels->DefaultLevelDuration = c.duration;
        Managers::LevelsManager::SetLoadedSceneType(c.type);
        EXPECT_EQ(part->IsShowAvailable(), c.shown);
    }
}
