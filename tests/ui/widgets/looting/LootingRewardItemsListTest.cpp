/*
 * Moves a bar's progress past reward markers and checks which of them pay, in what order, where
 * they sit and what the icon of a received reward shows. Build makes one marker for each reward of
 * a bar, and UpdateItems then marks and pays those the progress has reached. The effects are read
 * from the wallet and from the `events` log of the shared world; both add up over a test, so some
 * tests clear them between steps.
 */
#include "ui/widgets/looting/LootingRewardItemsList.h"
#include "ui/widgets/looting/LootingRewardsReceiveItem.h"

#include "core/managers/CardPacksHelper.h"

#include "tests/ui/widgets/looting/LootingWorld.h"

#include <engine/core/GameObject.h>
#include <engine/resources/Resources.h>
#include <engine/ui/Image.h>
#include <engine/ui/Sprite.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Text.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace LootingTests;

namespace {

/// A list 1000 wide whose markers sit on the list itself.
const char* const LIST = R"({"name": "Rewards", "components": [
    {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [1000, 0]},
    {"type": "LootingRewardItemsList", "_contentParent": {"ref": "", "type": "RectTransform"}}]})";

class LootingRewardItemsListTest : public LootingWorld {
protected:
    void SetUp() override {
        LootingWorld::SetUp();
        list = FromText<UI::LootingRewardItemsList>(LIST, "Rewards");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // `list` without a check of their own.
        ASSERT_NE(list, nullptr);
    }

    void Build(const Bar& bar) {
        // The old markers go first, so a test can call Build again for each case.
        list->ClearItems();
        for (const Bar::BarReward& reward : bar.BarRewards) ASSERT_NE(list->CreateItem(reward), nullptr);
    }

    // The flags come in the order of the list's items, which the tests line up with the order of
    // the rewards given to MakeBar.
    std::vector<bool> Passed() const {
        std::vector<bool> passed;
        for (UI::LootingRewardsItem* item : list->GetItems()) passed.push_back(item->IsPassed());
        return passed;
    }

    UI::LootingRewardItemsList* list = nullptr;
};

}  // namespace

TEST_F(LootingRewardItemsListTest, AMarkerPaysOnceWhenTheFillReachesIt) {
    Build(MakeBar({{0.5f, COINS}}));
    struct Step {
        float progress;
        bool passed;
        int coins;
    };
    // A marker exactly at the fill counts as reached.
    for (const Step& step : {Step{0.0f, false, 0}, Step{0.49f, false, 0}, Step{0.5f, true, 40}, Step{0.51f, true, 40},
                             Step{0.9f, true, 40}}) {
        // The coins must stay at 40 through the later steps: the marker is reached in three
        // updates but pays in the first of them only.
        list->UpdateItems(step.progress);
        EXPECT_EQ(Passed(), std::vector<bool>{step.passed}) << "progress " << step.progress;
        EXPECT_EQ(Coins(), step.coins) << "progress " << step.progress;
    }
    EXPECT_EQ(events, std::vector<std::string>{"collected Coins"});

    // Set back to not reached, it keeps what it paid and pays again only
    // once set up anew.
    list->UpdateItems(0.1f);
    EXPECT_EQ(Passed(), std::vector<bool>{false});
    list->UpdateItems(0.6f);
    EXPECT_EQ(Passed(), std::vector<bool>{true});
    EXPECT_EQ(Coins(), 40);
    // Init with the same reward makes the marker forget that it has paid, so the next update at an
    // unchanged 0.6 adds another 40 and the total is 80.
    list->GetItem(0)->Init(At(0.5f, COINS));
    list->UpdateItems(0.6f);
    EXPECT_EQ(Coins(), 80);
}

TEST_F(LootingRewardItemsListTest, AFullBarPaysEveryMarkerLeftInOrderTheOneAtTheEndIncluded) {
    Build(MakeBar({{0.2f, COINS}, {0.6f, BRICKS}, {1.0f, SHIELD}, {1.2f, COINS}}));
    list->UpdateItems(0.3f);
    // Drops the entry of the marker at 0.2, already paid at 0.3, so the log below holds only what
    // the full bar adds.
    events.clear();
    list->UpdateItems(1.0f);
    EXPECT_EQ(Passed(), (std::vector<bool>{true, true, true, false}));
    // The entries follow the markers along the bar, and the shield is granted before it is
    // reported as collected.
    EXPECT_EQ(events, (std::vector<std::string>{"collected Bricks", "shield", "collected Shield"}));
    EXPECT_EQ(wallet.InLevelReward(RewardType::Bricks), 7);
    EXPECT_EQ(Coins(), 40) << "a marker beyond the end is never paid";
}

TEST_F(LootingRewardItemsListTest, MarkersSitAtTheirShareOfTheListsWidth) {
    // With a width of 1000, 0.25 gives x 250. Shares outside 0 to 1 are held at the ends, so 1.2
    // sits at 1000 and -0.3 at 0.
    Build(MakeBar({{0.0f, COINS}, {0.25f, COINS}, {1.0f, COINS}, {1.2f, COINS}, {-0.3f, COINS}}));
    std::vector<float> xs;
    for (UI::LootingRewardsItem* item : list->GetItems()) xs.push_back(item->RectTransform()->anchoredPosition().x);
    EXPECT_EQ(xs, (std::vector<float>{0.0f, 250.0f, 1000.0f, 1000.0f, 0.0f}));
}

TEST_F(LootingRewardItemsListTest, EachKindPaysItsOwnWayAndEveryOneIsReported) {
    struct Case {
        int rewardId;
        std::vector<std::string> events;
        std::map<RewardType, int> levelRewards;
    };
    // Each case lists the log and the level rewards it must leave. The shield leaves its mark in
    // the log alone, and gems add nothing to the wallet.
    const Case cases[] = {
        {COINS, {"collected Coins"}, {{RewardType::Coins, 40}}},
        {BRICKS, {"collected Bricks"}, {{RewardType::Bricks, 7}}},
        {BOOSTER, {"collected Booster"}, {{RewardType::SomeBooster, 1}}},
        {SHIELD, {"shield", "collected Shield"}, {}},
        // A kind the markers do not pay is still reported.
        {GEMS, {"collected Gems"}, {}},
    };
    for (const Case& c : cases) {
        // Wallet and log are emptied for each kind, or the rewards of the case before would show
        // up in the comparisons.
        wallet.rewards.clear();
        events.clear();
        Build(MakeBar({{0.5f, c.rewardId}}));
        list->UpdateItems(0.5f);
        EXPECT_EQ(events, c.events) << "reward " << c.rewardId;
        EXPECT_EQ(wallet.rewards, c.levelRewards) << "reward " << c.rewardId;
    }
}

TEST_F(LootingRewardItemsListTest, ACardPackOfCountTwoAddsThePackTwiceAndItsIconShowsTheBigPicture) {
    Build(MakeBar({{0.25f, PACK}}));
    UI::LootingRewardsItem* marker = list->GetItem(0);
    const ::Image* markerIcon = marker->transform()->Find("Icon")->GetComponent<::Image>();
    // Checked before the comparison, as two missing pictures would both be null and count as
    // equal.
    ASSERT_NE(markerIcon->sprite(), nullptr);
    EXPECT_EQ(markerIcon->sprite(), Resources::Load<Sprite>("Packs/Epic_Small"));

    list->UpdateItems(0.3f);
    // The pack's code comes back twice for a count of two, while the log shows one "cards" entry
    // for the whole reward.
    EXPECT_EQ(Managers::CardPacksHelper::UnpackLevelCardPacks(), (std::vector<int>{PACK_CODE, PACK_CODE}));
    EXPECT_EQ(events, (std::vector<std::string>{"cards", "collected Pack"}));

    auto* icon = Services::Pools()->TakeElement<UI::LootingRewardsReceiveItem>();
    ASSERT_NE(icon, nullptr);
    // The icon gets the same reward info as the marker, yet picks the big picture and the pack's
    // text where the marker shows the small one.
    icon->Init(marker->GetRewardInfo());
    const ::Image* picture = icon->transform()->Find("Image")->GetComponent<::Image>();
    const ::Text* text = icon->transform()->Find("PackText")->GetComponent<::Text>();
    ASSERT_NE(picture->sprite(), nullptr);
    EXPECT_EQ(picture->sprite(), Resources::Load<Sprite>("Packs/Epic_Big"));
    EXPECT_TRUE(text->gameObject()->activeSelf());
    EXPECT_EQ(text->text(), "Victory pack");

    // 1.375 s and then 1.625 s in all lie an eighth of a second to either side of the 1.5 s, which
    // leaves room for frame rounding.
    World::StepSeconds(1.375f);
    EXPECT_TRUE(icon->gameObject()->activeSelf()) << "still up before its 1.5 s";
    World::StepSeconds(0.25f);
    EXPECT_FALSE(icon->gameObject()->activeSelf()) << "back in its pool after 1.5 s";

    // A shield's icon hides the pack text and shows the received icon.
    icon = Services::Pools()->TakeElement<UI::LootingRewardsReceiveItem>();
    // The pool may hand out the copy that just showed the pack, so Init has to hide a text that an
    // earlier reward switched on.
    icon->Init(config->Rewards[SHIELD]);
    EXPECT_FALSE(icon->transform()->Find("PackText")->gameObject()->activeSelf());
    ASSERT_NE(icon->transform()->Find("Image")->GetComponent<::Image>()->sprite(), nullptr);
    EXPECT_EQ(icon->transform()->Find("Image")->GetComponent<::Image>()->sprite(), Resources::Load<Sprite>("Loot/Shield_Received"));
}
