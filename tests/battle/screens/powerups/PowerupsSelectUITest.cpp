// The powerup popup between the card selection and the battle: the skip by
// a tap outside, a taken card's presentation, powerup and start, and the
// advertisements that give nothing.

#include "tests/battle/screens/powerups/PowerupsSelectFixture.h"

#include <gtest/gtest.h>

namespace PowerupsSelectTests {
namespace {

TEST_F(PowerupsSelectTest, ATapOutsideCountsAfterTheFirstSecondAndStartsWithoutAPowerup) {
    const float shownAt = Time::realtimeSinceStartup();
    Show();
    ASSERT_EQ(Cards().size(), 2u) << "one card per unlocked powerup";
    EXPECT_EQ(Cards()[0]->Powerup, std::type_index(typeid(MeteorShowerPowerup)));
    EXPECT_EQ(Cards()[1]->Powerup, std::type_index(typeid(DoubleEnergyPowerup)));
    EXPECT_FLOAT_EQ(PreGameAlpha(), 0.0f) << "the pre-game screen gives way at once";
    EXPECT_TRUE(Child("Screen/NoThanks")->activeSelf());

    TapOutside();
    StepUntil([shownAt] { return Time::realtimeSinceStartup() - shownAt >= 0.9f; }, 600);
    TapOutside();
    EXPECT_EQ(game.starts, 0);
    EXPECT_TRUE(popup->IsShowed());

    StepUntil([shownAt] { return Time::realtimeSinceStartup() - shownAt >= 1.0f; }, 600);
    TapOutside();
    EXPECT_EQ(game.starts, 1);
    EXPECT_EQ(game.activeAtStart, 0u);
    EXPECT_TRUE(enabled.empty());
    EXPECT_FALSE(popup->IsShowed());
    EXPECT_TRUE(Cards().empty()) << "the cards went back to their pool";
    StepSeconds(UI::PowerupsSelectUI::SHOW_OTHER_UI_TIME + 0.05f);
    EXPECT_FLOAT_EQ(PreGameAlpha(), 1.0f);
}

// Whichever way a card is paid for, the presentation plays for two seconds
// of game time, then the powerup is on before the game starts, and the
// popup leaves a second later. Nothing that arrives meanwhile (another
// card's result, a tap outside) gives more.
TEST_F(PowerupsSelectTest, ATakenCardEnablesItsPowerupBeforeTheStartAndClosesThreeSecondsLater) {
    struct Case {
        const char* name;
        int skipits;
        bool tutorial;
        const char* enabled;
        std::size_t adsShown;
    };
    const Case cases[] = {
        {"a watched advertisement", 0, false, "Player MeteorShowerPowerup RewardedAd", 1},
        {"a skip token", 1, false, "Player MeteorShowerPowerup SkipitUsed", 0},
        {"the powerup tutorial", 0, true, "Player MeteorShowerPowerup Other", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Managers::PowerupsManager::DisableAll();
        enabled.clear();
        ads.shows.clear();
        game.starts = 0;
        selectedAt = -1.0f;
        wallet.skipits = c.skipits;
        UI::PowerupTutorialState::SetActive(c.tutorial, c.tutorial);

        Show();
        const std::vector<PowerupCard*> cards = Cards();
        ASSERT_EQ(cards.size(), 2u);
        EXPECT_EQ(cards[0]->IsTutorial, c.tutorial);
        EXPECT_EQ(cards[0]->transform()->Find("Button/Reward")->gameObject()->activeSelf(), !c.tutorial);
        EXPECT_EQ(Child("Screen/NoThanks")->activeSelf(), !c.tutorial);
        TapCard(cards[0]);
        ASSERT_EQ(ads.shows.size(), c.adsShown);
        if (c.adsShown > 0) ads.Close(true);

        ASSERT_GE(selectedAt, 0.0f) << "the card was taken";
        EXPECT_FALSE(Child("Screen")->activeSelf());
        EXPECT_FALSE(Child("Opponent")->activeSelf());
        EXPECT_EQ(Child("Effects")->transform()->childCount(), 1) << "the presentation plays";
        EXPECT_TRUE(enabled.empty()) << "not before the presentation";

        StepSeconds(1.2f);
        popup->OnCardClicked(cards[1], CurrencyFlowReason::RewardedAd);
        TapOutside();
        StepUntil([this] { return game.starts > 0; }, 600);
        ASSERT_EQ(game.starts, 1);
        EXPECT_NEAR(game.startedAt - selectedAt, UI::PowerupsSelectUI::PRESENTATION_TIME, 0.05f);
        EXPECT_EQ(game.activeAtStart, 1u) << "the start's handlers see the powerup";
        EXPECT_EQ(enabled, std::vector<std::string>{c.enabled});
        EXPECT_TRUE(popup->IsShowed()) << "the popup stays over the started game";

        StepUntil([this] { return !popup->IsShowed(); }, 600);
        EXPECT_NEAR(Time::time() - selectedAt,
                    UI::PowerupsSelectUI::PRESENTATION_TIME + UI::PowerupsSelectUI::CLOSE_DELAY, 0.05f);
        World::Step();
        EXPECT_EQ(Child("Effects")->transform()->childCount(), 0);
        EXPECT_FLOAT_EQ(PreGameAlpha(), 1.0f);
        EXPECT_EQ(game.starts, 1);
        EXPECT_EQ(enabled.size(), 1u);
    }
}

// An advertisement closed early, closed before it could be watched or never
// shown gives nothing and leaves the popup open; a later watched one gives
// the powerup once.
TEST_F(PowerupsSelectTest, AFailedOrClosedAdvertisementLeavesThePopupOpenAndEnablesNothing) {
    struct Case {
        const char* name;
        bool available;
        bool closeWithinCall;
    };
    const Case cases[] = {
        {"closed before the end", true, false},
        {"closed as it opened", true, true},
        {"no advertisement to show", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Managers::PowerupsManager::DisableAll();
        enabled.clear();
        game.starts = 0;
        ads.available = c.available;
        ads.closeWithinCall = c.closeWithinCall;

        Show();
        PowerupCard* card = Cards()[1];
        TapCard(card);
        if (ads.openClose) ads.Close(false);
        StepSeconds(3.5f);
        EXPECT_EQ(game.starts, 0);
        EXPECT_TRUE(enabled.empty());
        EXPECT_TRUE(popup->IsShowed());
        EXPECT_TRUE(Child("Screen")->activeSelf());

        ads.available = true;
        ads.closeWithinCall = false;
        TapCard(card);
        ASSERT_TRUE(ads.openClose) << "the button takes a new request";
        ads.Close(true);
        StepUntil([this] { return !popup->IsShowed(); }, 600);
        EXPECT_EQ(game.starts, 1);
        EXPECT_EQ(enabled, std::vector<std::string>{"Player DoubleEnergyPowerup RewardedAd"});
    }
}

// The cards of a later showing come back from the pool; each still answers
// one result once.
TEST_F(PowerupsSelectTest, CardsShownAgainFromThePoolGiveOnePowerupPerReward) {
    const float shownAt = Time::realtimeSinceStartup();
    Show();
    PowerupCard* first = Cards()[0];
    StepUntil([shownAt] { return Time::realtimeSinceStartup() - shownAt >= 1.0f; }, 600);
    TapOutside();
    ASSERT_FALSE(popup->IsShowed());

    Show();
    ASSERT_EQ(Cards().size(), 2u);
    EXPECT_EQ(Cards()[0], first) << "the same card object, taken again";
    TapCard(Cards()[0]);
    ads.Close(true);
    StepUntil([this] { return !popup->IsShowed(); }, 600);
    EXPECT_EQ(enabled, std::vector<std::string>{"Player MeteorShowerPowerup RewardedAd"});
    EXPECT_EQ(game.starts, 2);
}

}  // namespace
}  // namespace PowerupsSelectTests
