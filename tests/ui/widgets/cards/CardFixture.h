/*
 * Prepares the data, the pool and the UI controller that the card tests run on. SetUp works in a
 * fixed order: types are registered, the JSON files that name those types are written, and then
 * the stats, the pool and the UI are started on top of them. A test then takes a card from the
 * pool, edits the saved entity through Save, and looks at the card's children by path with Part
 * and Shown.
 */
#pragma once
// A world for the unit cards: the shipped card template and grey material
// copied into a temporary data folder beside small stats, tiers and meta
// configs of the tests' own, real pools, and a UI controller with the
// battle, inventory and menu screens and the two popups the upgrade badge
// asks about.

#include "tests/support/ShippedResource.h"
#include "battle/screens/BattleScreenTypes.h"
#include "screens/ScreenTypes.h"
#include "core/managers/DifficultyManager.h"
#include "core/managers/DrawEnergyManager.h"
#include "battle/config/BattleConfigTypes.h"
#include "meta/config/MetaConfigTypes.h"
#include "core/services/pools/PoolService.h"
#include "core/storage/InventoryStorage.h"
#include "core/storage/StorageTypes.h"
#include "entities/units/StatsManager.h"
#include "entities/units/UnitsStatsTypes.h"
#include "core/app/IWalletService.h"
#include "core/managers/InventoryManager.h"
#include "screens/InventoryUI.h"
#include "screens/MenuUI.h"
#include "battle/screens/GameUI.h"
#include "battle/screens/PreBattleInfoUI.h"
#include "screens/stubs/UpgradeDeckGuideUI.h"
#include "ui/framework/UIController.h"
#include "ui/framework/panels/PanelTypes.h"
#include "ui/widgets/cards/CardTypes.h"
#include "ui/widgets/cards/UnitCard.h"

#include "tests/support/CoinsWallet.h"
#include "tests/ui/framework/buttons/WidgetFixture.h"

#include <engine/core/GameObject.h>
#include <engine/render/RenderTypes.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/Instantiate.h>
#include <engine/serialization/TypeRegistry.h>

#include <fstream>
#include <sstream>
#include <string>

namespace Vantu::Testing {

class CardFixture : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // Registration has to come before the first load, because the JSON refers to types by
        // name, such as "TiersConfig" or "UIController".
        RegisterEngineRenderTypes();
        RegisterStorageTypes();
        RegisterUnitsStatsTypes();
        Configs::RegisterBattleConfigTypes();
        Configs::RegisterMetaConfigTypes();
        UI::RegisterPanelTypes();
        UI::RegisterCardTypes();
        UI::RegisterScreenTypes();
        UI::RegisterBattleScreenTypes();
        TypeRegistry::RegisterComponent<UI::MenuUI>("MenuUI");
        WriteData();
        // Runs after WriteData so that the settings files exist. WriteData itself already asks for
        // SettingsPaths, so that call has to work before Init.
        Managers::StatsManager::Init();
        pools = GameObject::Create("Services")->AddComponent<PoolService>();
        ui = Instantiate(Resources::Load<GameObject>("UIRoot"))->GetComponent<UI::UIController>();
    }

    // The card counts as taken until it is returned, and a returned card may be handed out again
    // by a later call.
    UI::UnitCard* TakeCard() { return pools->TakeElement<UI::UnitCard>(); }

    /// A component of the object at `path` under the card (relative to its root).
    template <class T>
    static T* Part(UI::UnitCard* card, const std::string& path) {
        Transform* found = card->transform()->Find(path);
        // Null can mean that the object is missing or that it lacks the component, so a caller
        // that dereferences the result relies on both.
        return found != nullptr ? found->gameObject()->GetComponent<T>() : nullptr;
    }
    static bool Shown(UI::UnitCard* card, const std::string& path) {
        Transform* found = card->transform()->Find(path);
        // Looks at the part's own switch, so a part under a hidden parent can still count as
        // shown, while a path that leads nowhere counts as hidden.
        return found != nullptr && found->gameObject()->activeSelf();
    }
    // Gives a reference, so tests edit the save in place. Stats computed earlier do not follow
    // such an edit by themselves, as the level badge test shows.
    static InventoryStorage::MortalEntitySave& Save(MortalEntityType type) {
        return Managers::InventoryManager::GetEntitySave(type);
    }

    // Both pointers are null until the end of SetUp and do not own what they point to.
    PoolService* pools = nullptr;
    UI::UIController* ui = nullptr;

private:
    void WriteSettings(MortalEntityType type, const std::string& path) {
        // The default for kinds not named below. A match replaces the whole text and does not add
        // to it, so the Knight's settings carry no hit points.
        std::string fields = R"("Stats": {"MaxHitPoints": 100, "EnergyCost": 3})";
        // The values are picked to show formatting: a power of 123 is displayed as 120, and the
        // Archer's 2.5 energy keeps its fraction.
        if (type == MortalEntityType::Knight) fields = R"("Stats": {"EnergyCost": 5, "PowerRating": 123})";
        if (type == MortalEntityType::Archer) fields = R"("Stats": {"EnergyCost": 2.5}, "Category": 1)";
        if (type == MortalEntityType::Mammoth) fields = R"("Stats": {"EnergyCost": 6}, "Category": 2)";
        WriteResource(path, R"({"$class": "MortalEntitySettings", )" + fields + "}");
    }

    void WriteData() {
        WriteResource("Poolable/UnitCard", TestSupport::ReadShippedResource("Poolable/UnitCard"));
        WriteResource("Materials/UIGrayscale", TestSupport::ReadShippedResource("Materials/UIGrayscale"));
        // Covers each path the stats manager knows, not just the three kinds the tests use.
        for (const auto& [type, path] : Managers::StatsManager::SettingsPaths()) WriteSettings(type, path);
        // Tier 1 from level 1, tier 2 from 5, tier 3 from 10.
        WriteResource("TiersConfig", R"({"$class": "TiersConfig", "TiersByCardUpgrades": [1, 5, 10]})");
        // One upgrade step is priced, at 2 cards and 100 coins. The badge tests use exactly these
        // numbers.
        WriteResource("MetaConfig", R"({"$class": "MetaConfig", "AllUnits": [1, 2],
            "UnitUpgradeDatas": [{"EntityType": 1, "CostInCards": [2], "CostInCoins": [100]}]})");
        WriteResource("GameConfig", R"({"$class": "GameConfig", "IsDebug": false})");
        // Of the sprites that the UI config names, just the second tier gets a file, so a
        // first-tier Knight has a null portrait.
        WriteResource("Cards/Knight_T2", R"({"$class": "Sprite"})");
        WriteResource("UIConfig", R"({"$class": "UIConfig",
            "UiScreens": ["UI/GameUI", "UI/InventoryUI", "UI/MenuUI"],
            "UiPopups": ["UI/PreBattleInfoUI", "UI/UpgradeDeckGuideUI"],
            "CardsData": [{"EntityType": 1, "NativeSprite": "Cards/Knight",
                           "PlayerTierSprites": ["Cards/Knight_T1", "Cards/Knight_T2", "Cards/Knight_T3"],
                           "_nameId": "Units/Knight/Name"}],
            "DataUI": "DataUI"})");
        // These five names must match the screens and popups listed in the UI config above, and
        // each one serves as both the file name and the component type.
        for (const char* panel : {"GameUI", "InventoryUI", "MenuUI", "PreBattleInfoUI", "UpgradeDeckGuideUI"}) {
            WriteResource(std::string("UI/") + panel, std::string(R"({"name": ")") + panel +
                                                          R"(", "components": [{"type": "RectTransform"}, {"type": ")" +
                                                          panel + R"("}]})");
        }
        WriteResource("DataUI", R"({"$class": "DataUI"})");
        WriteResource("UIRoot", R"({"name": "UI", "components": [{"type": "UIController",
              "_container": {"ref": "Canvas/Container", "type": "RectTransform"},
              "_canvasGroup": {"ref": "Canvas", "type": "CanvasGroup"}}],
            "children": [{"name": "Canvas", "components": [{"type": "CanvasGroup"}],
              "children": [{"name": "Container", "components": [{"type": "RectTransform"}]}]}]})");
    }
};

}  // namespace Vantu::Testing
