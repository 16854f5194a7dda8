/*
 * Checks two side effects of switching menu tabs: the badge on a button, and the castle scenery in
 * the scene. Both tests boot the controller, open the inventory screen, which makes the bar select
 * its first button, and then call OnButtonClicked directly, with no frame step between a click and
 * its checks. The badge depends on global state, namely the config registry and the saved
 * inventory and coins, so MakeUpgradeAvailable() fills these before the UI is booted.
 */
#include "tests/ui/framework/tabs/TabsFixture.h"

#include "meta/config/MetaConfig.h"
#include "core/events/GameEvents.h"
#include "core/storage/CastlesStorage.h"
#include "core/storage/GameStorage.h"
#include "core/storage/InventoryStorage.h"
#include "core/storage/StorageTypes.h"
#include "meta/castle/BuildingSequence.h"
#include "core/managers/InventoryManager.h"
#include "screens/InventoryUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Vantu;
using namespace Vantu::Testing;
using UI::MenuPanelButton;

namespace {

class MenuPanelButtonTest : public TabsFixture {
protected:
    /// One unlocked knight with the cards and coins for its next level.
    void MakeUpgradeAvailable() {
        MetaConfig::UnitUpgradeData upgrade;
        upgrade.EntityType = MortalEntityType::Knight;
        // The knight set up below is at level 1 with 10 cards and 500 coins, against second
        // entries of 10 and 100 here. The cards match exactly, while the coins leave a margin that
        // a test can take away.
        upgrade.CostInCards = {0, 10};
        upgrade.CostInCoins = {0, 100};
        _meta->UnitUpgradeDatas = {upgrade};
        _meta->AllUnits = {MortalEntityType::Knight};
        MetaConfig::UnitUnlockData unlock;
        unlock.EntityType = MortalEntityType::Knight;
        unlock.UnlockInfo.ProgressionVariant = MetaConfig::UnlockVariant::ProgressionType::ByLevelsProgression;
        _meta->UnitUnlockDatas = {unlock};
        Configs::Set<MetaConfig>(_meta.get());
        CastlesStorage::Data().CastleSaves = {CastlesStorage::CastleSave(0)};
        // Bound as a reference, so the three assignments that follow change the stored save and
        // not a local copy.
        InventoryStorage::MortalEntitySave& knight = Managers::InventoryManager::GetEntitySave(MortalEntityType::Knight);
        knight.IsUnlocked = true;
        knight.UpgradeLevel = 1;
        knight.CardsCount = 10;
        GameStorage::Data().Coins = 500;
        // Confirms the setup through the manager, so a hidden badge later cannot be blamed on
        // missing data. ASSERT macros need a function returning void, which is why this helper
        // returns nothing.
        ASSERT_TRUE(Managers::InventoryManager::HasAnyAvailableUpgrade());
    }

    // The registry is handed a bare pointer, so the fixture owns the config and keeps it alive for
    // the whole test body.
    std::unique_ptr<MetaConfig> _meta = ScriptableObject::CreateInstance<MetaConfig>();
};

TEST_F(MenuPanelButtonTest, TheInventoryBadgeHidesWhileItsTabIsSelectedAndFollowsTheCoins) {
    MakeUpgradeAvailable();
    UI::UIController* ui = BootUI();
    TestMenuBar* bar = ui->GetPart<TestMenuBar>();
    ui->ChangeScreen<UI::InventoryUI>(true);
    std::vector<MenuPanelButton*> buttons = bar->GetButtons();
    GameObject* badge = Child(buttons[1], "Badge");
    // The Battle tab is selected at this point, so nothing holds the inventory badge back.
    EXPECT_TRUE(badge->activeSelf());

    EXPECT_TRUE(bar->IsShowed());
    bar->OnButtonClicked(buttons[1]);
    EXPECT_TRUE(ui->IsScreen<UI::InventoryUI>());
    EXPECT_FALSE(badge->activeSelf());

    bar->OnButtonClicked(buttons[0]);
    EXPECT_TRUE(badge->activeSelf());
    // 50 coins no longer cover the cost of 100. The event is raised by hand after the write, and
    // the badge must be up to date once Invoke returns.
    GameStorage::Data().Coins = 50;
    GameEvents::OnWalletCoinsCountChanged->Invoke();
    EXPECT_FALSE(badge->activeSelf());
    // Shop and season badges have nothing to show yet.
    EXPECT_FALSE(Child(buttons[3], "Badge")->activeSelf());
    EXPECT_FALSE(Child(buttons[4], "Badge")->activeSelf());
}

TEST_F(MenuPanelButtonTest, TheMenuCastleShowsOnlyBehindTheBattleTab) {
    TypeRegistry::RegisterComponent<BuildingMeta::BuildingSequence>("BuildingSequence");
    WriteResource("MenuCastle", R"({"name": "Castle", "components": [{"type": "BuildingSequence",
        "_backSphere": {"ref": "Sphere", "type": "MeshRenderer"},
        "_currentCastleParent": {"ref": "Current", "type": "Transform"}}],
        "children": [{"name": "Sphere", "components": [{"type": "MeshRenderer"}]}, {"name": "Current"}]})");
    GameObject* castle = Instantiate(Resources::Load<GameObject>("MenuCastle"));
    // Nothing below hands the castle to the UI, so the test relies on this static instance being
    // set by the instantiation.
    ASSERT_NE(BuildingMeta::BuildingSequence::Instance(), nullptr);
    UI::UIController* ui = BootUI();
    TestMenuBar* bar = ui->GetPart<TestMenuBar>();
    ui->ChangeScreen<UI::InventoryUI>(true);
    std::vector<MenuPanelButton*> buttons = bar->GetButtons();
    // True only while both parts are active. The hidden state is therefore checked part by part,
    // since a negated call would also accept just one of them being hidden.
    const auto scenery = [castle] {
        return castle->transform()->Find("Sphere")->gameObject()->activeSelf() &&
               castle->transform()->Find("Current")->gameObject()->activeSelf();
    };
    EXPECT_TRUE(scenery());

    bar->OnButtonClicked(buttons[2]);
    EXPECT_FALSE(castle->transform()->Find("Sphere")->gameObject()->activeSelf());
    EXPECT_FALSE(castle->transform()->Find("Current")->gameObject()->activeSelf());
    bar->OnButtonClicked(buttons[0]);
    EXPECT_TRUE(scenery());
}

}  // namespace
