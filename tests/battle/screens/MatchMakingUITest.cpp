// The match-making run: the opponent found at once or after the PvP search,
// the pre-game asked for at the end of the versus presentation, and the
// popup leaving once the pre-game has begun.

#include "battle/screens/MatchMakingUI.h"

#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/PvPManager.h"
#include "ui/widgets/UIHelper.h"

#include "BattleScreensFixture.h"

#include <engine/loop/Time.h>
#include <engine/core/Transform.h>
#include <engine/math/Random.h>
#include <engine/ui/RectTransform.h>

#include <algorithm>

namespace BattleScreensTests {
namespace {

using namespace Vantu;

// Times a popup's run on the unscaled clock, from the end of its show animation to the events it
// causes.
class MatchMakingUITest : public BattleScreensTest {
protected:
    void SetUp() override {
        BattleScreensTest::SetUp();
        popup = Copy<UI::MatchMakingUI>("UI/Popups/MatchMakingUI");
        ASSERT_NE(popup, nullptr);
        // The popup starts inactive, so the run begins with the test's own call to Show.
        popup->SetActive(false);
        // The handler is added to those already on the event, and notes when the opponent was
        // found.
        GameEvents::OnMatchMakingEnemyFinded = GameEvents::OnMatchMakingEnemyFinded +
            Handler<>::Closure(1, [this] { foundAt = Time::unscaledTime(); }, "test");
    }

    /// Shows the popup and steps until its show has finished; the time it did.
    float ShowAndWaitShowed() {
        popup->Show(true);
        const float shownAt = Time::unscaledTime();
        // The wait compares elapsed time, not a count of frames, so it follows the popup's own
        // ShowAnimationTime.
        StepUntil([this, shownAt] { return Time::unscaledTime() - shownAt >= popup->ShowAnimationTime; }, 120);
        // One more frame lets the popup act on the finished animation before the time is taken as
        // the start of the run.
        World::Step();
        return Time::unscaledTime();
    }

    Vector2 SearchStripPosition() const {
        return popup->transform()->Find("Content/Search")->GetComponent<RectTransform>()->anchoredPosition();
    }

    UI::MatchMakingUI* popup = nullptr;
    // Negative means not found yet, as clock readings here are zero or more.
    float foundAt = -1.0f;
};

TEST_F(MatchMakingUITest, TheRunAsksForThePreGameAndTheFirstPreGameHidesThePopup) {
    const float showed = ShowAndWaitShowed();
    // The phases run one after another, so their sum is the earliest moment at which the pre-game
    // can be asked for.
    const float presentation = UI::MatchMakingUI::VERSUS_TIME + UI::MatchMakingUI::VERSUS_HOLD_TIME +
                               UI::MatchMakingUI::LOAD_WAIT_TIME + UI::MatchMakingUI::LABEL_HIDE_TIME;
    StepUntil([this] { return game.preGames > 0; }, 600);
    ASSERT_EQ(game.preGames, 1);
    // Each step of the run ends on a frame: a few frames late at most.
    EXPECT_GE(Time::unscaledTime() - showed, presentation);
    EXPECT_LE(Time::unscaledTime() - showed, presentation + 0.3f);

    // The scene load takes its time; the popup stays over it.
    World::StepFrames(60);
    EXPECT_TRUE(popup->IsShowed());
    EXPECT_EQ(game.preGames, 1) << "one run asks once";

    // The request above was only counted; the event that the popup waits for is raised by hand
    // here.
    ServicesEvents::PreGame();
    const float preGameAt = Time::unscaledTime();
    StepUntil([this] { return !popup->IsShowed(); }, 120);
    EXPECT_FALSE(popup->IsShowed());
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    // The hide delay and the hide animation both count from the event, not from the request.
    EXPECT_NEAR(Time::unscaledTime() - preGameAt, UI::MatchMakingUI::HIDE_DELAY + popup->HideAnimationTime, 0.1f);

    // The popup no longer listens: a later pre-game leaves it alone.
    popup->Show(false);
    ServicesEvents::PreGame();
    World::StepFrames(60);
    EXPECT_TRUE(popup->IsShowed());
}

TEST_F(MatchMakingUITest, APreGameThatBeginsAtOnceStillHidesThePopup) {
    // The event is raised from inside the request itself, so the popup must already be listening
    // when it asks; subscribing afterwards would miss it and leave the popup open.
    game.onPreGame = [] { ServicesEvents::PreGame(); };
    ShowAndWaitShowed();
    StepUntil([this] { return game.preGames > 0; }, 600);
    ASSERT_EQ(game.preGames, 1);
    StepUntil([this] { return !popup->IsShowed(); }, 120);
    EXPECT_FALSE(popup->IsShowed());
}

TEST_F(MatchMakingUITest, OutsidePvPTheOpponentIsFoundAtOnceWithoutASearch) {
    const float showed = ShowAndWaitShowed();
    // Taken before the search could start, as the resting place to compare with later.
    const Vector2 strip = SearchStripPosition();
    StepUntil([this] { return foundAt >= 0.0f; }, 30);
    ASSERT_GE(foundAt, 0.0f);
    EXPECT_LT(foundAt - showed, 0.1f);
    World::StepFrames(60);
    EXPECT_EQ(SearchStripPosition().x, strip.x) << "the search strip never crosses the screen";
}

TEST_F(MatchMakingUITest, OnPvPLevelsTheSearchCrossesTheScreenAndTakesItsRandomTime) {
    Managers::PvPManager::SetPvPMode(true);
    // The search is measured from the end of the show, so the slide-in is added to both the
    // shortest and the longest random wait.
    const float earliest = UI::MatchMakingUI::SEARCH_SLIDE_IN_TIME + UI::MatchMakingUI::SEARCH_MIN_TIME;
    const float latest = UI::MatchMakingUI::SEARCH_SLIDE_IN_TIME + UI::MatchMakingUI::SEARCH_MAX_TIME;
    float shortest = 1e9f;
    float longest = 0.0f;
    for (int seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        // Fixed seeds make each run repeatable, while different seeds give different waits.
        Random::InitState(seed);
        // Both results of the previous run are cleared; otherwise the waits below would end at
        // once on old values.
        foundAt = -1.0f;
        game.preGames = 0;
        const float showed = ShowAndWaitShowed();
        StepUntil([this] { return SearchStripPosition().x == 0.0f; }, 60);
        EXPECT_EQ(SearchStripPosition().x, 0.0f) << "the strip stands in the middle while searching";
        StepUntil([this] { return foundAt >= 0.0f; }, 240);
        ASSERT_GE(foundAt, 0.0f);
        const float search = foundAt - showed;
        EXPECT_GE(search, earliest - 0.05f);
        EXPECT_LE(search, latest + 0.1f);
        shortest = std::min(shortest, search);
        longest = std::max(longest, search);
        StepUntil([this] { return game.preGames > 0; }, 600);
        // The strip's final x equals the value of GetScreenHeight exactly, so it has come to rest
        // there by the time the pre-game is asked for.
        EXPECT_FLOAT_EQ(SearchStripPosition().x, UI::UIHelper::GetScreenHeight()) << "and leaves to the right";
        // This run ends without a pre-game event, so the popup is hidden by hand to let the next
        // Show begin a new run.
        popup->Hide(false);
    }
    // Six runs with the same wait would differ by no more than frame rounding; a spread above 0.1
    // s shows that the wait varies.
    EXPECT_GT(longest - shortest, 0.1f) << "the wait is drawn afresh for each run";
}

}  // namespace
}  // namespace BattleScreensTests
