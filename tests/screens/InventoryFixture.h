/*
 * Builds a running menu from JSON resources and lets tests drive it as a player would. SetUp
 * registers the types, writes the resources and puts the wallet into Services before it
 * instantiates the UI root, so that all of them are in place when the screens load. Tests write
 * unit records through Own and coins through the wallet, call OpenInventory, then find a card by
 * unit type and read or tap what lies at a path beneath it. Taps go through the fixture's input as
 * full hierarchy paths, and the wallet's counters show which purchases the screens tried.
 */
#pragma once
// The menu's inventory as the game builds it: the shipped inventory screen,
// inventory card and menu bar templates under a UI controller with the menu
// and inventory screens, real pools, small unit and meta configs of the
// tests' own, and a wallet that records what it is asked.

#include "tests/support/ShippedResource.h"
#include "battle/config/BattleConfigTypes.h"
#include "core/app/IWalletService.h"
#include "core/app/Services.h"
#include "core/config/UIConfig.h"
#include "core/managers/InventoryManager.h"
#include "core/services/localisation/LocalisationTypes.h"
#include "core/services/pools/PoolService.h"
#include "core/services/tweens/TweensHost.h"
#include "core/storage/CastlesStorage.h"
#include "core/storage/InventoryStorage.h"
#include "core/storage/StorageTypes.h"
#include "entities/units/StatsManager.h"
#include "entities/units/UnitsStatsTypes.h"
#include "meta/config/MetaConfigTypes.h"
#include "screens/InventoryUI.h"
#include "screens/MenuButtonsPanelUI.h"
#include "screens/MenuUI.h"
#include "screens/inventory/InventoryCard.h"
#include "ui/framework/UIController.h"
#include "ui/framework/panels/PanelTypes.h"
#include "ui/widgets/WidgetTypes.h"
#include "ui/widgets/cards/CardTypes.h"

#include "tests/ui/framework/buttons/WidgetFixture.h"

#include <engine/core/GameObject.h>
#include <engine/platform/Screen.h>
#include <engine/render/RenderTypes.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/Instantiate.h>
#include <engine/ui/Text.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace Vantu::Testing {

/// Coins and stars held as the test sets them; purchases go through when
/// the coins cover them, and every purchase and change is counted.
class RecordingWallet : public IWalletService {
public:
    int GetWallet(WalletType type, bool) override { return Amount(type); }
    void AddWallet(WalletType type, CurrencyFlowReason, CurrencyFlowPlace, int count, bool) override {
        Amount(type) += count;
        ++changes;
    }
    // Counts and records the attempt before looking at the balance, so a refused purchase still
    // raises `purchases`, and a count of 0 means the wallet was not asked at all. A price equal to
    // the balance is accepted: 100 coins pay for 100 and leave 0, while 99 are refused and stay
    // 99. Spending does not touch `changes`, which counts AddWallet calls alone.
    bool TryBuy(WalletType type, CurrencyFlowReason reason, CurrencyFlowPlace place, int price) override {
        ++purchases;
        lastReason = reason;
        lastPlace = place;
        if (Amount(type) < price) return false;
        Amount(type) -= price;
        return true;
    }
    std::map<RewardType, int>& InLevelRewards() override { return rewards; }
    WalletType RewardToWalletType(RewardType) override { return WalletType::Coins; }
    std::type_index GetObjectToBarType(WalletType) override { return typeid(void); }

    // The map creates a missing entry as 0, so a currency the test never set reads as empty. The
    // returned reference lets a test write the balance without raising a counter.
    int& Amount(WalletType type) { return wallets[type]; }

    std::map<WalletType, int> wallets;
    std::map<RewardType, int> rewards;
    int purchases = 0;
    int changes = 0;
    CurrencyFlowReason lastReason = CurrencyFlowReason::Other;
    CurrencyFlowPlace lastPlace = CurrencyFlowPlace::Other;
};

class InventoryFixture : public WidgetFixture {
protected:
    using T = MortalEntityType;

    void SetUp() override {
        WidgetFixture::SetUp();
        RegisterEngineRenderTypes();
        RegisterStorageTypes();
        RegisterUnitsStatsTypes();
        RegisterLocalisationTypes();
        Configs::RegisterBattleConfigTypes();
        Configs::RegisterMetaConfigTypes();
        UI::RegisterPanelTypes();
        UI::RegisterWidgetTypes();
        UI::RegisterCardTypes();
        Screen::SetResolution(1080, 1920);
        WriteData();
        Managers::StatsManager::Init();
        CastlesStorage::Data().CastleSaves = {CastlesStorage::CastleSave(0)};
        Services::Provide<IWalletService>(&wallet);
        GameObject::Create("TweensHost")->AddComponent<TweensHost>();
        GameObject::Create("Services")->AddComponent<PoolService>();
        ui = Instantiate(Resources::Load<GameObject>("UIRoot"))->GetComponent<UI::UIController>();
    }

    void TearDown() override {
        // The service was given a pointer to a member of this fixture, so it is cleared before the
        // base class takes its world down.
        Services::Provide<IWalletService>(nullptr);
        WidgetFixture::TearDown();
    }

    /// The unit's record, unlocked (or not) at `level` with `cards` cards.
    static InventoryStorage::MortalEntitySave& Own(T type, bool unlocked, int level, int cards) {
        // A reference to the stored record, so the writes below, and those a test makes through
        // the return value, change the inventory itself. Only three fields are set; a discount
        // from an earlier call stays until it is overwritten.
        InventoryStorage::MortalEntitySave& save = Managers::InventoryManager::GetEntitySave(type);
        save.IsUnlocked = unlocked;
        save.UpgradeLevel = level;
        save.CardsCount = cards;
        return save;
    }

    /// The menu with its bar, then the inventory opened from the bar.
    UI::InventoryUI* OpenInventory() {
        // Starting from the menu puts the bar on screen, and the step runs a frame before the tap.
        // The half second afterwards gives the change of screen time to settle before cards are
        // read.
        ui->ChangeScreen<UI::MenuUI>(true);
        World::Step();
        EXPECT_TRUE(TapButton(UI::MenuButtonType::Inventory));
        World::StepSeconds(0.5f);
        return ui->GetScreen<UI::InventoryUI>();
    }

    /// Taps the bar's button of that type.
    bool TapButton(UI::MenuButtonType type) {
        for (UI::MenuPanelButton* button : ui->GetPart<UI::MenuButtonsPanelUI>()->GetButtons()) {
            // Passes on whether the tap landed; a bar without a button of that type gives false.
            if (button->GetButtonType() == type) return input.TapElement(PathOf(button->gameObject()));
        }
        return false;
    }
    /// Taps an object under the card.
    bool TapOnCard(UI::UnitCard* card, const std::string& path) {
        GameObject* object = Child(card, path);
        return object != nullptr && input.TapElement(PathOf(object));
    }
    static std::string PathOf(GameObject* object) {
        // Built from the object up to the root, each parent's name put in front: C under B under A
        // becomes A/B/C.
        std::string path = object->name();
        for (Transform* t = object->transform()->parent(); t != nullptr; t = t->parent()) {
            path = t->gameObject()->name() + "/" + path;
        }
        return path;
    }

    UI::InventoryCard* CardOf(T type) {
        for (UI::UnitCard* card : ui->GetScreen<UI::InventoryUI>()->GetCards()) {
            // Null when the unit has no card or its card is of another class, so tests check the
            // result before using it.
            if (card->GetEntityType() == type) return dynamic_cast<UI::InventoryCard*>(card);
        }
        return nullptr;
    }

    static GameObject* Child(UI::UnitCard* card, const std::string& path) {
        Transform* found = card->transform()->Find(path);
        return found != nullptr ? found->gameObject() : nullptr;
    }
    static bool Shown(UI::UnitCard* card, const std::string& path) {
        GameObject* object = Child(card, path);
        // activeInHierarchy takes the parents into account, so an active object under a hidden
        // panel counts as not shown. A path that finds nothing gives false as well.
        return object != nullptr && object->activeInHierarchy();
    }
    static std::string TextOf(UI::UnitCard* card, const std::string& path) {
        GameObject* object = Child(card, path);
        Text* text = object != nullptr ? object->GetComponent<Text>() : nullptr;
        // A marker text instead of a null dereference: a wrong path, or an object without a Text,
        // fails the comparison with a readable message.
        return text != nullptr ? text->text() : "<none>";
    }

    RecordingWallet wallet;
    UI::UIController* ui = nullptr;

private:
    void WriteData() {
        // Copied unchanged, so the paths the tests look up under a card are those of the shipped
        // templates.
        for (const char* shipped : {"Poolable/InventoryCard", "UI/Screens/InventoryUI", "UI/Parts/MenuButtonsPanelUI",
                                    "Materials/UIGrayscale"}) {
            WriteResource(shipped, TestSupport::ReadShippedResource(shipped));
        }
        for (const auto& [type, path] : Managers::StatsManager::SettingsPaths()) {
            WriteResource(path, R"({"$class": "MortalEntitySettings", "Stats": {"MaxHitPoints": 100, "EnergyCost": 3}})");
        }
        // Knight and archer from the start; the mammoth from the 16th level.
        WriteResource("MetaConfig", R"({"$class": "MetaConfig", "AllUnits": [16, 2, 1],
            "UnitUnlockDatas": [
              {"EntityType": 1, "UnlockInfo": {"ProgressionVariant": 1, "UnlockIndex": 0, "UnlockBase": 0}},
              {"EntityType": 2, "UnlockInfo": {"ProgressionVariant": 1, "UnlockIndex": 1, "UnlockBase": 0}},
              {"EntityType": 16, "UnlockInfo": {"ProgressionVariant": 1, "UnlockIndex": 15, "UnlockBase": 0}}],
            "UnitUpgradeDatas": [
              {"EntityType": 1, "CostInCards": [0, 10, 20], "CostInCoins": [0, 100, 200]},
              {"EntityType": 2, "CostInCards": [0, 10, 20], "CostInCoins": [0, 100, 200]},
              {"EntityType": 16, "CostInCards": [0, 10, 20], "CostInCoins": [0, 100, 200]}]})");
        WriteResource("UIConfig", R"({"$class": "UIConfig",
            "UiScreens": ["UI/Screens/MenuUI", "UI/Screens/InventoryUI"], "UiPopups": [], "DataUI": "DataUI"})");
        WriteResource("UI/Screens/MenuUI", R"({"name": "MenuUI", "components": [{"type": "RectTransform",
            "anchorMin": [0, 0], "anchorMax": [1, 1]}, {"type": "MenuUI"}]})");
        // Both screens link the menu bar, so TapButton finds it whichever of the two is open.
        WriteResource("DataUI", R"({"$class": "DataUI", "_screensData": [
            {"PanelUi": {"asset": "UI/Screens/MenuUI"}, "PanelUiLinkedParts": [{"asset": "UI/Parts/MenuButtonsPanelUI"}]},
            {"PanelUi": {"asset": "UI/Screens/InventoryUI"}, "PanelUiLinkedParts": [{"asset": "UI/Parts/MenuButtonsPanelUI"}]}],
            "_popupsData": []})");
        // The canvas measures 1080 by 1920, the same as the resolution set in SetUp, so layout and
        // taps share one scale.
        WriteResource("UIRoot", R"({"name": "UI", "components": [{"type": "UIController",
              "_container": {"ref": "Canvas/Container", "type": "RectTransform"},
              "_canvasGroup": {"ref": "Canvas", "type": "CanvasGroup"}}],
            "children": [{"name": "Canvas", "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]},
                {"type": "Canvas"}, {"type": "GraphicRaycaster"}, {"type": "CanvasGroup"}],
              "children": [{"name": "Container", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
                "anchorMax": [1, 1]}]}]}]})");
    }
};

}  // namespace Vantu::Testing
