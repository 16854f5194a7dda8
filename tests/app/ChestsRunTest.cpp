// A returning player one victory short of a streak chest, through the
// screens: the battle is won, the victory row grants a chest, the menu's slot
// starts its timer, the game quits and comes back after the timer has run
// out, the slot opens the chest (coins and cards), the inventory upgrades a
// unit the cards cover, and the next battle's pre-game hands over the picks;
// the upgraded unit then fights with its new level's stats.

#include "tests/support/ScreenRunTest.h"
#include "tests/screens/rewards/RewardPopupsTaps.h"

#include "core/managers/ChestsManager.h"
#include "core/managers/InventoryManager.h"
#include "core/storage/ChestsStorage.h"
#include "core/storage/Storages.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyExtensions.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/units/StatsExtensions.h"
#include "entities/units/StatsManager.h"
#include "screens/InventoryUI.h"
#include "screens/MenuUI.h"
#include "screens/MenuButtonsPanelUI.h"
#include "screens/chests/ChestDetailsUI.h"
#include "screens/chests/ChestItem.h"
#include "screens/chests/ChestsPanelUI.h"
#include "screens/inventory/InventoryCard.h"

#include "tests/support/ReturningPlayerSave.h"

#include <engine/platform/FileSystem.h>
#include <engine/platform/WallClock.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

using namespace Vantu;
using Managers::ChestsManager;
using Managers::ChestState;
using Managers::InventoryManager;
using TestSupport::PathOf;

namespace {

class ChestsRunTest : public TestSupport::ScreenRunTest {
protected:
    /// The menu's slot that holds a chest, once the slots are shown.
    UI::ChestItem* ChestSlot() {
        auto* panel = Ui()->GetPart<UI::ChestsPanelUI>();
        if (panel == nullptr) return nullptr;
        for (UI::ChestItem* item : panel->GetComponentsInChildren<UI::ChestItem>())
            if (item->GetChestData() != nullptr) return item;
        return nullptr;
    }

    void TapChestSlot() {
        UI::ChestItem* slot = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (slot = ChestSlot()) != nullptr && TestSupport::IsTappable(slot->transform()); }, 300));
        ASSERT_TRUE(input.TapElement(PathOf(slot->GetButton()->transform())));
        World::StepFrames(2);
    }

    /// Quits as the app does (the save queue written), then starts again on
    /// the same save folder `awaySeconds` later.
    void RestartAfter(double awaySeconds) {
        Storages::WriteSaveQueue();
        World::Reset();
        clock().Advance(awaySeconds);
        WallClock::SetSource(&clock());
        FileSystem::SetPersistentDataPath(saveDir().string());
        PublisherSdk::SetInstance(&sdk);
        App::RegisterGameTypes();
        ASSERT_TRUE(EngineData::Mount(std::string(VANTU_SOURCE_DIR) + "/data"));
        ASSERT_TRUE(Startup::Run(App::GameEntryPoints()));
    }

    static std::map<MortalEntityType, int> CardsByUnit() {
        std::map<MortalEntityType, int> cards;
        for (MortalEntityType unit : InventoryManager::AllUnits())
            cards[unit] = InventoryManager::GetUnitCardsCurrentCount(unit);
        return cards;
    }

    /// The kind's hit points at the player's level, as a unit drawn now has them.
    static float LevelledHitPoints(MortalEntityType type) {
        return StatsExtensions::ApplyUpgradeLevel(Managers::StatsManager::GetStats(type, ArmyType::Player)).MaxHitPoints;
    }

    /// A player unit of that kind, if one is on the field.
    static Entities::MortalEntity* PlayerUnitOf(MortalEntityType type) {
        Entities::ArmyController* army = Entities::ArmyExtensions::GetArmyController(ArmyType::Player);
        if (army == nullptr) return nullptr;
        for (const Ref<Entities::MortalEntity>& entity : army->AllEntities())
            if (entity.Get() != nullptr && entity.Get()->GetMortalEntityType() == type) return entity.Get();
        return nullptr;
    }
};

TEST_F(ChestsRunTest, AWonStreakChestOpensAfterARestartAndItsCardsUpgradeTheUnitThatFightsNext) {
    TestSupport::UseReturningPlayerSave(4);
    ChestsStorage::Data().CurrentChestsWinStreak = 1;
    ASSERT_TRUE(Startup::Run(App::GameEntryPoints()));
    ASSERT_TRUE(StepUntil([] { return InTheMenu(); }, 900));

    // The second victory in a row earns a chest on the victory screen.
    PlayFromTheMenu();
    if (HasFatalFailure()) return;
    StartAndWinTheBattle();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(StepUntil([] { return IsCurrent<UI::VictoryUI>(); }, 60 * 20));
    ASSERT_TRUE(StepUntil([] { return !ChestsManager::GetChestDatas().empty(); }, 60 * 3));
    EXPECT_EQ(ChestsManager::GetChestDatas().size(), 1u);
    EXPECT_EQ(ChestsManager::GetCupsWinStreak(), 0);
    UI::VButton* next = Ui()->GetPart<UI::FinishUI>()->GetActiveNextButton();
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(StepUntil([&] { return TestSupport::IsTappable(next->transform()); }, 120));
    ASSERT_TRUE(input.TapElement(PathOf(next->transform())));
    TestSupport::TapRewardPopupsUntil(input, [] { return InTheMenu(); }, 900);

    // The menu's slot shows it; its popup starts the timer.
    ASSERT_TRUE(StepUntil([] { return InTheMenu(); }, 900));
    ASSERT_TRUE(StartTheCastleBuild()) << "the won bricks wait for a touch";
    ASSERT_TRUE(StepUntil([] { return IsCurrent<UI::MenuUI>(); }, 60 * 30));
    TapChestSlot();
    if (HasFatalFailure()) return;
    auto* details = Ui()->GetPopup<UI::ChestDetailsUI>();
    ASSERT_NE(details, nullptr);
    UI::VButton* start = details->GetStartButton();
    ASSERT_TRUE(StepUntil([&] { return TestSupport::IsTappable(start->transform()); }, 120));
    ASSERT_TRUE(input.TapElement(PathOf(start->transform())));
    World::StepFrames(2);
    ASSERT_EQ(ChestsManager::GetChestDatas().size(), 1u);
    EXPECT_EQ(ChestsManager::GetChestDatas()[0].ChestState, ChestState::InProgress);
    const int openTime = ChestsManager::GetOpenTime(ChestsManager::GetChestDatas()[0]);
    EXPECT_GT(openTime, 0);

    // Away for longer than the timer: the chest is ready when the game is back.
    RestartAfter(openTime + 5.0);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(StepUntil([] { return InTheMenu(); }, 900));
    ASSERT_TRUE(StepUntil([] {
        return ChestsManager::GetChestDatas().size() == 1 &&
               ChestsManager::GetChestDatas()[0].ChestState == ChestState::Ready;
    }, 60 * 3));
    const int coinsBeforeChest = GameStorage::Data().Coins;
    const std::map<MortalEntityType, int> cardsBeforeChest = CardsByUnit();
    TapChestSlot();
    if (HasFatalFailure()) return;
    EXPECT_GE(TestSupport::TapRewardPopupsUntil(input, [] { return !TestSupport::AnyRewardPopupUp(); }, 600), 2)
        << "the chest's cards and coins, one popup each";
    EXPECT_TRUE(ChestsManager::GetChestDatas().empty());
    EXPECT_GT(GameStorage::Data().Coins, coinsBeforeChest);
    int newCards = 0;
    for (const auto& [unit, cards] : CardsByUnit()) newCards += cards - cardsBeforeChest.at(unit);
    EXPECT_GT(newCards, 0);
    // Shown again, the popup finds nothing to pay.
    World::StepFrames(30);
    EXPECT_TRUE(ChestsManager::GetChestDatas().empty());

    // The inventory upgrades a unit the chest's cards cover, for coins.
    auto* bar = Ui()->GetPart<UI::MenuButtonsPanelUI>();
    ASSERT_NE(bar, nullptr);
    TapWhenShown(bar->transform(), "Inventory", 120);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(StepUntil([] { return IsCurrent<UI::InventoryUI>(); }, 120));
    World::StepFrames(10);
    UI::InventoryCard* upgradable = nullptr;
    for (UI::UnitCard* card : dynamic_cast<UI::InventoryUI*>(Ui()->GetCurrentScreen())->GetCards()) {
        auto* inventoryCard = dynamic_cast<UI::InventoryCard*>(card);
        UI::VButton* buy = inventoryCard != nullptr ? inventoryCard->GetActiveBuyButton() : nullptr;
        if (buy != nullptr && buy->gameObject()->activeInHierarchy()) {
            upgradable = inventoryCard;
            break;
        }
    }
    ASSERT_NE(upgradable, nullptr) << "no unit could be upgraded after the chest";
    const MortalEntityType unit = upgradable->GetEntityType();
    const int levelBefore = InventoryManager::GetUnitCurrentUpgradeLevel(unit);
    const float hitPointsBefore = LevelledHitPoints(unit);
    const int coinsBeforeUpgrade = GameStorage::Data().Coins;
    Transform* buy = upgradable->GetActiveBuyButton()->transform();
    ASSERT_TRUE(StepUntil([&] { return TestSupport::IsTappable(buy); }, 120));
    ASSERT_TRUE(input.TapElement(PathOf(buy)));
    World::StepFrames(5);
    EXPECT_EQ(InventoryManager::GetUnitCurrentUpgradeLevel(unit), levelBefore + 1);
    EXPECT_LT(GameStorage::Data().Coins, coinsBeforeUpgrade);
    const float hitPointsAfter = LevelledHitPoints(unit);
    EXPECT_GT(hitPointsAfter, hitPointsBefore) << ToString(unit);

    // Back to the menu and into the next battle: the hand holds the picks,
    // and the upgraded unit, picked and drawn, fights with its new stats.
    TapWhenShown(bar->transform(), "Battle", 120);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(StepUntil([] { return InTheMenu() && IsCurrent<UI::MenuUI>(); }, 120));
    preferredUnit = unit;
    picked.clear();
    PlayFromTheMenu();
    if (HasFatalFailure()) return;
    StartTheBattle();
    if (HasFatalFailure()) return;
    DrawRowsUntil([unit] { return PlayerUnitOf(unit) != nullptr; });
    if (HasFatalFailure()) return;
    Entities::MortalEntity* drawn = PlayerUnitOf(unit);
    ASSERT_NE(drawn, nullptr) << ToString(unit) << " was never drawn";
    EXPECT_EQ(drawn->EntityData.GetStats().GetUpgradeLevel(), levelBefore + 1);
    EXPECT_FLOAT_EQ(drawn->EntityData.MaxHitPoints(), hitPointsAfter);
    const std::vector<MortalEntityType>& hand = InventoryManager::GetPlayerHandUnits();
    for (MortalEntityType pick : picked) EXPECT_NE(std::find(hand.begin(), hand.end(), pick), hand.end()) << ToString(pick);
    ASSERT_NE(std::find(hand.begin(), hand.end(), unit), hand.end()) << "the upgraded unit was not in the hand";
}

}  // namespace
