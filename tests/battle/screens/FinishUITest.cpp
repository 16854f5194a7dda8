/*
 * Checks what the finish part shows, pays and triggers after a won or lost level. A test fills the
 * wallet, shows the part, steps the world through its timed entrance and then reads scene objects,
 * counters and raised events. Time matters: after 0.9 seconds the loot is still empty, and by 1.5
 * seconds the lines stand and the bar swings. Two paths end the screen's work: the multiply ad,
 * which changes the wallet when closed with a reward, and next, which hands out packs and boosters
 * and loads the next level.
 */
#include "tests/battle/screens/FinishFixture.h"

#include "core/events/GameEvents.h"
#include "core/managers/InventoryManager.h"
#include "core/storage/GameStorage.h"
#include "core/storage/ShopStorage.h"

#include <engine/text/Format.h>
#include <engine/ui/Image.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Text.h>

#include <string>
#include <vector>

namespace Vantu::Testing {
namespace {

using UI::RewardsItem;

class FinishUITest : public FinishFixture {
protected:
    /// Coins 50, bricks 20, the packs 1 and then 21, two boosters.
    void LevelWithPacksAndBoosters(int boosters = 2) {
        // The packs travel in one number, two decimal digits each behind a leading 1: (1 * 100 +
        // 1) * 100 + 21 = 10121, read as 1, 01, 21. A pack added later is appended on the right.
        wallet.rewards = {{RewardType::Coins, 50},
                          {RewardType::Bricks, 20},
                          {RewardType::CardsPack, (1 * 100 + 1) * 100 + 21},
                          {RewardType::SomeBooster, boosters}};
    }
    bool Active(const std::string& path) { return Find(path)->activeSelf(); }
    // Keeps the order of the container's list. A wide line that holds both packs and boosters
    // appears once, as CardsPack, so the boosters have no entry of their own.
    std::vector<RewardType> LineTypes() {
        std::vector<RewardType> types;
        for (RewardsItem* item : Loot()->GetItems()) types.push_back(item->GetRewardType());
        return types;
    }
    /// The multiply ad requested and closed.
    void WatchMultiplyAd(bool rewarded) {
        TapMultiply();
        ads.Close(rewarded);
    }
};

TEST_F(FinishUITest, AVictoryWithLootListsItAndSwingsTheBarThenClosesTheBattle) {
    LevelWithPacksAndBoosters();
    wallet.rewards[RewardType::Skipit] = 3;
    // Read before the show, because showing the part already advances the index.
    const int levelIndex = GameStorage::Data().LevelIndexInLocation;
    ShowFinish();

    EXPECT_EQ(Get<::Text>("Result")->text(), "beaten");
    EXPECT_TRUE(Active("EnemyLose"));
    EXPECT_FALSE(Active("EnemyWin"));
    EXPECT_TRUE(Active("Mult"));
    EXPECT_FALSE(Active("Only"));
    EXPECT_FALSE(Active("Ad"));
    EXPECT_TRUE(Active("Bar"));
    // The battle is closed at once, before any button.
    EXPECT_EQ(frontLine.deInits, 1);
    EXPECT_EQ(pools.clears, 1);
    EXPECT_EQ(game.disables, 1);
    EXPECT_EQ(GameStorage::Data().LevelIndexInLocation, levelIndex + 1);

    // Stops just short of the moment the loot and the swing begin, so the empty list proves the
    // delay and not a missing feature. The next 0.6 seconds carry the part past it.
    StepSeconds(0.9f);
    EXPECT_TRUE(Loot()->GetItems().empty());
    EXPECT_EQ(SwingClip(), "");
    StepSeconds(0.6f);
    EXPECT_EQ(LineTypes(), (std::vector<RewardType>{RewardType::Bricks, RewardType::Coins, RewardType::CardsPack,
                                                    RewardType::Skipit}));
    EXPECT_EQ(Get<::Text>("Loot/Header")->text(), "loot");
    EXPECT_EQ(SwingClip(), "ArrowLoop");

    // One wide line for packs and boosters: two pack pictures, two
    // boosters, twice as wide beside the bricks, drawn last.
    RewardsItem* wide = Loot()->GetItems()[2];
    ASSERT_NE(dynamic_cast<UI::RewardsItemWide*>(wide), nullptr);
    // The wide line is third in the list but has the last sibling index, 3 of 0 to 3. List order
    // and drawing order differ, so neither can be derived from the other.
    EXPECT_EQ(wide->transform()->GetSiblingIndex(), 3);
    auto shown = [wide](const std::string& name) { return wide->transform()->Find(name)->gameObject()->activeSelf(); };
    EXPECT_TRUE(shown("Content/Card0") && shown("Content/Card1"));
    EXPECT_FALSE(shown("Content/Card2"));
    EXPECT_TRUE(shown("Content/Booster0") && shown("Content/Booster1"));
    EXPECT_FALSE(shown("Content/Booster2"));
    auto* content = static_cast<::RectTransform*>(wide->transform()->Find("Content"));
    // The template's content is 200 wide, so 400 is the doubled width.
    EXPECT_FLOAT_EQ(content->rect().width, 400.0f);
}

TEST_F(FinishUITest, BoostersWithoutPacksMakeAWideBoosterLineWithItsCount) {
    // Zero coins produce no line, which leaves the boosters alone. The wide line then reports
    // SomeBooster instead of CardsPack.
    wallet.rewards = {{RewardType::Coins, 0}, {RewardType::SomeBooster, 3}};
    ShowFinish();
    StepSeconds(1.1f);
    ASSERT_EQ(LineTypes(), std::vector<RewardType>{RewardType::SomeBooster});
    RewardsItem* wide = Loot()->GetItems()[0];
    EXPECT_FALSE(wide->transform()->Find("Content/Card0")->gameObject()->activeSelf());
    EXPECT_TRUE(wide->transform()->Find("Content/Booster2")->gameObject()->activeSelf());
    // The line already exists after 1.1 seconds, but its number is animated; the extra time lets
    // it reach 3.
    StepSeconds(0.4f);
    EXPECT_EQ(wide->CountText()->text(), "3");
}

TEST_F(FinishUITest, ADefeatWithoutRewardShowsNoLootAndNextLoadsTheNextLevel) {
    // The level stays at 5, above the multiplier threshold, so it isn't the level that keeps the
    // bar away here.
    game.victory = false;
    wallet.rewards = {{RewardType::Coins, 0}, {RewardType::Bricks, 0}};
    ShowFinish();
    EXPECT_EQ(Get<::Text>("Result")->text(), "winner");
    EXPECT_TRUE(Active("EnemyWin"));
    EXPECT_FALSE(Active("Loot"));
    EXPECT_FALSE(Active("Bar"));
    EXPECT_TRUE(Active("Only"));
    // Two seconds is well past the time at which a victory lists its loot, so an empty list here
    // means none is coming.
    StepSeconds(2.0f);
    EXPECT_TRUE(Loot()->GetItems().empty());

    PressNext("Only");
    EXPECT_EQ(game.nextLevelLoads, 1);
    // With no packs or boosters to hand out, next goes straight to the level load and the current
    // screen is not hidden first.
    EXPECT_EQ(ui.screenHides, 0);
    EXPECT_TRUE(ShopStorage::Data().SavedRewardsQueue.empty());
}

TEST_F(FinishUITest, AVictoryBelowTheMultiplierLevelOffersOnlyNext) {
    game.level = 2;
    wallet.rewards = {{RewardType::Coins, 40}};
    ShowFinish();
    EXPECT_TRUE(Active("Only"));
    EXPECT_FALSE(Active("Mult"));
    EXPECT_FALSE(Active("Bar"));
    StepSeconds(1.5f);
    EXPECT_EQ(SwingClip(), "");
    EXPECT_EQ(LineTypes(), std::vector<RewardType>{RewardType::Coins});
}

TEST_F(FinishUITest, TheClaimedMultiplierRaisesTheGeneralEventThenItsBand) {
    std::vector<std::string> raised;
    auto record = [&raised](VEvent<>*& event, std::uintptr_t token, const char* name) {
        // Adding a handler yields an event that has to be stored back, so the helper takes the
        // event pointer by reference. Each handler gets its own token.
        event = event + Handler<>::Closure(token, [&raised, name] { raised.push_back(name); }, name);
    };
    record(GameEvents::OnFinishMultiplierClaimed, 1, "claimed");
    record(GameEvents::OnFinishMultiplierClaimed1, 2, "1");
    record(GameEvents::OnFinishMultiplierClaimed2, 3, "2");
    record(GameEvents::OnFinishMultiplierClaimed3, 4, "3");

    // Needle angle, the multiplier expected there, the events in the order raised, and the coins
    // after payment. Both x3 and x3.5 raise "3", while x4 raises the general event alone.
    struct Case {
        float needle;
        float multiplier;
        std::vector<std::string> events;
        int coins;
    };
    // Coins 40 each time: the claimed range multiplies the level's coins in the wallet.
    for (const Case& c : {Case{-40.0f, 1.5f, {"claimed", "1"}, 60}, Case{-20.0f, 2.5f, {"claimed", "2"}, 100},
                          Case{0.0f, 3.0f, {"claimed", "3"}, 120}, Case{20.0f, 3.5f, {"claimed", "3"}, 140},
                          Case{40.0f, 4.0f, {"claimed"}, 160}}) {
        SCOPED_TRACE(c.multiplier);
        raised.clear();
        // Refilled for each case, since the claim before has already multiplied the coins.
        wallet.rewards = {{RewardType::Coins, 40}};
        ShowFinish();
        StepSeconds(1.5f);
        PointNeedle(c.needle);
        // The label follows the needle only as the world steps, so one frame must pass before the
        // text is read.
        World::Step();
        // The expected text is built with Format from the same pattern as the template's label,
        // for example "Claim x1.5 (ad)".
        EXPECT_EQ(Get<::Text>("Mult/Multiply/Label")->text(), Format("Claim x{0} (ad)", c.multiplier));
        WatchMultiplyAd(true);
        EXPECT_FLOAT_EQ(finish->Multiplier(), c.multiplier);
        EXPECT_EQ(raised, c.events);
        EXPECT_EQ(wallet.rewards[RewardType::Coins], c.coins);
        EXPECT_EQ(SwingClip(), "");
        // The multiplier is taken: next alone remains.
        EXPECT_TRUE(Active("Only"));
        EXPECT_FALSE(Active("Mult"));
        StepSeconds(1.0f);
        EXPECT_TRUE(Loot()->GetItems()[0]->IsFinishBadgeShown());
    }
}

TEST_F(FinishUITest, AnUnrewardedMultiplyAdRestartsTheBarSlowedAfterSixSkippedLevels) {
    // Five and six lie on either side of the limit, so the test fails if the limit moves by one in
    // either direction.
    for (int skipped : {5, 6}) {
        SCOPED_TRACE(skipped);
        // Set before the show, so the first swing already uses the chosen clip, not only the swing
        // after the ad.
        Storages::Get<StatisticStorage>().data.PassedLevelsWithoutMultiply = skipped;
        const std::string slowed = skipped >= 6 ? "ArrowLoopSlowed" : "ArrowLoop";
        wallet.rewards = {{RewardType::Coins, 40}};
        ShowFinish();
        StepSeconds(1.5f);
        EXPECT_EQ(SwingClip(), slowed);
        // The request stops the needle in its range; the ad closed unrewarded swings it again.
        PointNeedle(-40.0f);
        TapMultiply();
        EXPECT_EQ(SwingClip(), "");
        EXPECT_TRUE(Find("Bar/Range0/Glow")->activeSelf());
        ads.Close(false);
        EXPECT_EQ(SwingClip(), slowed);
        EXPECT_FALSE(Find("Bar/Range0/Glow")->activeSelf());
        EXPECT_EQ(wallet.multiplies, 0);
        EXPECT_TRUE(Active("Mult"));
    }
}

TEST_F(FinishUITest, NextHandsPacksThenBoostersToTheQueueOnceHoweverOftenItIsPressed) {
    LevelWithPacksAndBoosters(3);
    std::vector<int> packs;
    // Subscribed before the show so that no pack can be granted unheard.
    GameEvents::OnCardsPackCollected = GameEvents::OnCardsPackCollected +
        Handler<int>::Closure(1, [&packs](int code) { packs.push_back(code); }, "Packs");
    ShowFinish();
    StepSeconds(1.5f);

    PressNext("Mult");
    // The button is gone by now, but PressNext invokes it directly, so the part itself has to
    // ignore the repeat. The single catcher show below proves it does.
    PressNext("Mult");
    ASSERT_EQ(ui.catcherShows, 1);
    ASSERT_TRUE(input.TapElement("Canvas/Catcher/Tap"));
    // Repeats the click on the catcher after the tap has closed it; the level must still load just
    // once.
    ui.catcher.Get()->Click();

    EXPECT_EQ(game.nextLevelLoads, 1);
    EXPECT_EQ(ui.screenHides, 1);
    EXPECT_FALSE(ui.catcher.Get()->IsShowed());
    EXPECT_FALSE(Active("Mult"));
    EXPECT_FALSE(Get<UI::VButton>("Mult/Next")->IsInteractable());
    // Granted once, at once: the packs, the one earned last first, then the boosters.
    EXPECT_EQ(packs, (std::vector<int>{21, 1}));
    EXPECT_TRUE(ShopStorage::Data().SavedRewardsQueue.empty());
    int boosterUses = 0;
    // The test does not fix which spell each booster becomes, only that the uses of all three
    // kinds add up to the three boosters earned.
    for (MortalEntityType spell : {MortalEntityType::FireballConsumSpell, MortalEntityType::ArrowsHeilSpell,
                                   MortalEntityType::RageSpell}) {
        boosterUses += Managers::InventoryManager::GetSpellUsesCount(spell);
    }
    EXPECT_EQ(boosterUses, 3);
}

TEST_F(FinishUITest, AMultiplyAdPaysOnceEvenWhenItReportsTwiceOrClosesAfterNext) {
    wallet.rewards = {{RewardType::Coins, 40}};
    ShowFinish();
    StepSeconds(1.5f);
    PointNeedle(-20.0f);  // x2.5
    TapMultiply();
    ads.Close(true);
    // The same advertisement's reward reported again.
    Get<UI::VAdsButton>("Mult/Multiply")->OnAdsShowOrSkipItUsedCallback.Invoke(true);
    // The coins went from 40 to 100. A second payment would have made 250, so the count and the
    // amount both guard against it.
    EXPECT_EQ(wallet.multiplies, 1);
    EXPECT_EQ(wallet.rewards[RewardType::Coins], 100);

    // Shown again: an ad still open when next is pressed pays nothing after.
    ShowFinish();
    StepSeconds(1.5f);
    TapMultiply();
    PressNext("Mult");
    // The reward arrives after next has been pressed. Even the smallest range, x1.5, would raise
    // the 100 coins to 150, so the unchanged amount shows that nothing was paid, wherever the
    // needle stood.
    ads.Close(true);
    EXPECT_EQ(wallet.multiplies, 1);
    EXPECT_EQ(wallet.rewards[RewardType::Coins], 100);
    EXPECT_EQ(game.nextLevelLoads, 1);
}

TEST_F(FinishUITest, AnAnimatedCountPassesTheRoundedValuesAndEndsOnTheCount) {
    wallet.rewards = {{RewardType::Coins, 25}};
    ShowFinish();
    StepSeconds(1.0f);
    std::vector<std::string> shown;
    // Samples every frame for half a second, starting when the line is already listed and its
    // number is still rising.
    for (int frame = 0; frame < 30; ++frame) {
        World::Step();
        ASSERT_FALSE(Loot()->GetItems().empty());
        const std::string text = Loot()->GetItems()[0]->CountText()->text();
        // Keeps a text only when it differs from the last one kept, so frames that round to the
        // same value count once.
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    ASSERT_GE(shown.size(), 5u);
    EXPECT_EQ(shown.back(), "25");
    // Strictly rising numbers rule out a step back or an overshoot: passing 25 and returning to it
    // would break the order.
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_LT(std::stoi(shown[i - 1]), std::stoi(shown[i]));
}

}  // namespace
}  // namespace Vantu::Testing
