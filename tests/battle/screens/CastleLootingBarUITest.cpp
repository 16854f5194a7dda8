/*
 * Runs the looting bar part against the real looting manager, from the countdown through the
 * filling of several bars to the fly-ins of collected rewards. Open files the bars, initialises
 * the manager, builds the part from JSON text and shows it, and that showing starts the looting.
 * Bricks are then earned through the manager, which pays rewards at once, while the part rebuilds
 * its markers and colours in the next frame. A fake controller supplies the screen, the bar and
 * the countdown, so tests have to step the world wherever they look at what is drawn.
 */
#include "battle/screens/CastleLootingBarUI.h"

#include "battle/screens/CastleLootingUI.h"
#include "battle/screens/Timer321UI.h"
#include "core/managers/CastleLootingManager.h"
#include "core/services/localisation/ILocalisationService.h"
#include "core/storage/StorageTypes.h"
#include "meta/config/LeaderboardConfig.h"
#include "meta/economy/WalletCounters.h"
#include "ui/widgets/counters/WalletMasters.h"
#include "ui/widgets/looting/LootingRewardsReceiveItem.h"

#include "tests/support/LootBarLeague.h"
#include "tests/support/UIControllerFake.h"
#include "tests/ui/widgets/looting/LootingWorld.h"

#include <engine/core/GameObject.h>
#include <engine/math/Random.h>
#include <engine/ui/Image.h>
#include <engine/ui/RectTransform.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LootingTests;

namespace {

// Bricks needed to fill one bar; earning 6 of these 10 puts the fill at 0.6, past a marker at 0.5.
constexpr int BAR_BRICKS = 10;
// These three repeat the colours written in the JSON below and have to change together with them.
const Color FIRST{1, 0, 0, 1};
const Color SECOND{0, 1, 0, 1};
const Color BASE{0, 0, 1, 1};

/// The part with two stage colours over a base colour, hidden as the UI
/// controller keeps it until shown.
const char* const BAR_PART = R"({"name": "Bar", "active": false, "components": [
    {"type": "RectTransform", "sizeDelta": [1000, 400]},
    {"type": "CastleLootingBarUI", "_fillProgress": {"ref": "Fill", "type": "UIFillImage"},
     "_rewardItemsList": {"ref": "Rewards", "type": "LootingRewardItemsList"},
     "_progressBackground": {"ref": "Back", "type": "Image"}, "_progressForeground": {"ref": "Fill", "type": "Image"},
     "_progressColors": [[1, 0, 0, 1], [0, 1, 0, 1]], "_progressBackgroundColor": [0, 0, 1, 1],
     "_bricksMaster": {"ref": "Counter", "type": "WalletMasterBricks"}}],
  "children": [
    {"name": "Back", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal"},
      {"type": "UIFillImage", "_image": {"ref": "Fill", "type": "Image"}, "MinValue": 0, "MaxValue": 1}]},
    {"name": "Rewards", "components": [{"type": "RectTransform", "sizeDelta": [1000, 0]},
      {"type": "LootingRewardItemsList", "_contentParent": {"ref": "Rewards", "type": "RectTransform"}}]},
    {"name": "Counter", "components": [{"type": "RectTransform"},
      {"type": "WalletMasterBricks", "_walletIcon": {"ref": "Counter/Icon", "type": "RectTransform"}, "_walletCountText": {"ref": "Counter/Text", "type": "Text"}}],
     "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                  {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})";

class VictoryTexts : public ILocalisationService {
public:
    // Reports success for any id, so a text the test does not know comes out empty instead of
    // failing.
    bool TryGetLocalizedValue(const std::string& id, std::string& localized) override {
        localized = id == "FinishUI/Victory/VictoryText" ? "Victory!" : "";
        return true;
    }
    LanguageType GetLanguage() override { return LanguageType::English; }
};

/// The looting screen is current while `looting` is set; the bar is the one
/// filed part and the countdown the one popup.
class LootingUI : public TestSupport::UIControllerFake {
public:
    ::RectTransform* Container() override { return container; }
    UI::ScreenUI* GetCurrentScreen() override { return looting ? screen : nullptr; }
    // Finds nothing until Open has filed the bar, and afterwards answers just for the bar's own
    // kind.
    UI::ScreenPartUI* FindPart(PanelKind kind) override {
        return bar != nullptr && kind == bar->Kind() ? bar : nullptr;
    }

    ::RectTransform* container = nullptr;
    UI::ScreenUI* screen = nullptr;
    UI::ScreenPartUI* bar = nullptr;
    UI::Timer321UI* countdown = nullptr;
    // Clearing this makes the current screen null without hiding the bar, which separates the two
    // conditions.
    bool looting = true;

protected:
    // The callback is dropped, so nothing runs at the end of the countdown; tests read the texts
    // the popup was given.
    UI::PopupUI* ShowPopupByType(std::type_index type, std::function<void()>) override {
        return type == typeid(UI::Timer321UI) ? countdown : nullptr;
    }
};

class CastleLootingBarUITest : public LootingWorld {
protected:
    using Manager = Managers::CastleLootingManager;

    void SetUp() override {
        LootingWorld::SetUp();
        RegisterStorageTypes();
        // The fixture owns the returned league config and keeps it for the length of the test.
        leagues = TestSupport::InstallLootBarLeague(BAR_BRICKS);
        // A fixed seed makes whatever draws from Random repeat from run to run.
        Random::InitState(7);

        ui.container = FromText<::RectTransform>(R"({"name": "UI", "components": [{"type": "RectTransform"}]})", "UI");
        ui.screen = GameObject::Create("CastleLootingUI")->AddComponent<UI::CastleLootingUI>();
        ui.countdown = GameObject::Create("Timer321UI")->AddComponent<UI::Timer321UI>();
        Services::Provide<IUIController>(&ui);
        Services::Provide<ILocalisationService>(&texts);
    }

    void TearDown() override {
        // The services point at members of this fixture, so they are withdrawn before those
        // members are destroyed.
        Services::Provide<IUIController>(nullptr);
        Services::Provide<ILocalisationService>(nullptr);
        LootingWorld::TearDown();
    }

    /// The looting opens on `bars`, one after another, with the part shown.
    void Open(const std::vector<Bar>& bars) {
        // The bars have to be in the config before the manager is initialised and the part is
        // shown, since showing opens the first of them.
        config->TutorialLootDatas = bars;
        Manager::Init();
        Manager::OnInit();
        part = FromText<UI::CastleLootingBarUI>(BAR_PART, "Bar");
        ASSERT_NE(part, nullptr);
        part->transform()->SetParent(ui.container, false);
        part->Init();
        // Filed before Show, so that a lookup of the bar during the showing already finds it.
        ui.bar = part;
        part->Show(false);
    }

    // Counts the icons present under the part. Rewards still waiting in the queue have none yet
    // and do not count.
    int FlyIns() const {
        int shown = 0;
        for (auto* icon : part->GetComponentsInChildren<UI::LootingRewardsReceiveItem>(false)) shown += icon != nullptr;
        return shown;
    }

    // Gives the reward ids in the order of the markers on the bar, so comparisons cover order as
    // well as content.
    std::vector<int> MarkerIds() const {
        std::vector<int> ids;
        for (UI::LootingRewardsItem* item : part->GetRewardItemsList()->GetItems()) ids.push_back(item->GetBarReward().RewardId.Id);
        return ids;
    }

    Color FillColor() const { return part->transform()->Find("Fill")->GetComponent<::Image>()->color(); }
    Color BackColor() const { return part->transform()->Find("Back")->GetComponent<::Image>()->color(); }

    // Raises the collected event directly, without earning bricks or passing a marker. The id
    // doubles as the index into the config's rewards, and the event gets the address of a local
    // copy that is valid just while it is being raised.
    void CollectFromTheBar(int rewardId) {
        Configs::CastleLootRewardInfo info = config->Rewards[static_cast<std::size_t>(rewardId)];
        Raise(GameEvents::OnCastleLootingRewardCollected, &info);
    }

    std::unique_ptr<::LeaderboardConfig> leagues;
    LootingUI ui;
    VictoryTexts texts;
    UI::CastleLootingBarUI* part = nullptr;
};

}  // namespace

TEST_F(CastleLootingBarUITest, ShowingStartsTheLootingDrawsTheFirstBarAndCountsDownToVictory) {
    Open({MakeBar({{0.5f, SHIELD}})});
    // No test calls a start on the manager; the looting being in progress is the effect of Show
    // inside Open.
    EXPECT_TRUE(Manager::IsCastleLootingInProgress());
    EXPECT_EQ(MarkerIds(), std::vector<int>{SHIELD});
    EXPECT_EQ(FillColor(), FIRST);
    EXPECT_EQ(BackColor(), BASE);
    EXPECT_EQ(ui.countdown->FirstText, "Victory!");
    EXPECT_EQ(ui.countdown->LastText, "");
}

TEST_F(CastleLootingBarUITest, CollectedShieldsFlyInOneAfterAnotherAtLeastADelayApart) {
    Open({MakeBar({{0.5f, COINS}})});
    // Three shields and a coin reward collected in one frame.
    CollectFromTheBar(SHIELD);
    CollectFromTheBar(COINS);
    CollectFromTheBar(SHIELD);
    CollectFromTheBar(SHIELD);
    // Four rewards were raised and three are queued, as the coin reward among them is left out.
    EXPECT_EQ(part->QueuedRewardsCount(), 3) << "coins make no fly-in";
    EXPECT_EQ(FlyIns(), 0);

    // Frames are 0.125 s: the first flies in with the next update, the
    // others in the first frame 0.3 s or more after the one before.
    const std::vector<int> expected{1, 1, 1, 2, 2, 2, 3, 3};
    std::vector<int> shown;
    // 0.3 s is 2.4 frames of 0.125 s, so the wait is rounded up to three frames: the icons appear
    // in frames 1, 4 and 7.
    for (std::size_t frame = 0; frame < expected.size(); ++frame) {
        World::Step();
        shown.push_back(FlyIns());
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(part->QueuedRewardsCount(), 0);
}

TEST_F(CastleLootingBarUITest, EachStageIsFilledInTheNextColourOverTheLastOnes) {
    // Four equal bars: each new stage still gets fresh markers.
    const Bar bar = MakeBar({{0.5f, BRICKS}});
    // The bars are equal on purpose: a rebuild that compared bar data to detect a change would
    // keep the old, passed markers.
    Open({bar, bar, bar, bar});
    struct Stage {
        Color fill;
        Color back;
    };
    // The fill colour is the stage index modulo the two colours, and the background is the fill of
    // the stage before. Stage 2 takes colour 0 over colour 1; stage 0 has no predecessor and lies
    // over the base colour.
    const Stage stages[] = {{FIRST, BASE}, {SECOND, FIRST}, {FIRST, SECOND}, {SECOND, FIRST}};
    for (int stage = 0; stage < 4; ++stage) {
        // The step comes before the checks because the bar filled at the end of the last round is
        // replaced in the following frame.
        World::Step();
        EXPECT_EQ(part->GetProgressIndex(), stage);
        EXPECT_EQ(FillColor(), stages[stage].fill) << "stage " << stage;
        EXPECT_EQ(BackColor(), stages[stage].back) << "stage " << stage;
        // A marker carried over from the finished bar would already be passed, as its fill went
        // beyond 0.5.
        EXPECT_FALSE(part->GetRewardItemsList()->GetItem(0)->IsPassed()) << "stage " << stage;
        // Fills the bar in one go, which pays the marker at 0.5 and finishes the stage.
        Manager::EarnBricks(nullptr, static_cast<float>(BAR_BRICKS));
    }
    // A bricks marker pays 7, so four stages give 28; a marker paid twice or missed would change
    // the sum.
    EXPECT_EQ(wallet.InLevelReward(RewardType::Bricks), 4 * 7) << "every stage's marker paid once";
}

TEST_F(CastleLootingBarUITest, ANewBarRebuildsTheMarkersInTheNextFrameAfterTheFullBarPaidItsEnd) {
    Open({MakeBar({{0.5f, COINS}, {1.0f, BRICKS}}), MakeBar({{0.3f, SHIELD}, {0.8f, PACK}})});
    // The fill reaches 0.6, which passes the coins at 0.5 and leaves the bricks at 1.0 unpaid.
    Manager::EarnBricks(nullptr, 6.0f);
    World::Step();
    EXPECT_EQ(Coins(), 40);
    EXPECT_EQ(wallet.InLevelReward(RewardType::Bricks), 0);

    // 6 and 4 make the full 10. The payment is checked without a step in between, so it must
    // happen inside EarnBricks.
    Manager::EarnBricks(nullptr, 4.0f);
    EXPECT_EQ(wallet.InLevelReward(RewardType::Bricks), 7) << "a reward at the end pays when the bar is full";
    EXPECT_EQ(MarkerIds(), (std::vector<int>{COINS, BRICKS})) << "the finished bar until the next frame";
    World::Step();
    EXPECT_EQ(MarkerIds(), (std::vector<int>{SHIELD, PACK}));
    // The new markers sit at 0.3 and 0.8. Measured against the old full bar both would be paid at
    // once, and the last event would no longer be the bricks.
    EXPECT_EQ(events.back(), "collected Bricks") << "the new bar's markers pay nothing at an empty fill";
}

TEST_F(CastleLootingBarUITest, TheBricksCounterIsTheBarsWhileTheLootingScreenShows) {
    Open({MakeBar({{0.5f, COINS}})});
    UI::WalletMaster* counter = Managers::WalletCounters::Find(WalletType::Bricks);
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter, part->GetBricksMaster());
    // No frame is stepped after this, so the lookup itself has to ask for the current screen each
    // time.
    ui.looting = false;
    EXPECT_NE(Managers::WalletCounters::Find(WalletType::Bricks), part->GetBricksMaster());
}
