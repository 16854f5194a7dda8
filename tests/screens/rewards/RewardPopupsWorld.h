#pragma once
// A world for the rewards queue and its two popups: the card-packs world
// (three units, one tier of packs, a seeded random source), the shipped data
// folder for the unit stats, the chests and the popups' templates, the two
// shipped reward popups filed under a small UI controller that shows them by
// kind and counts every show made while another reward popup was up, a
// wallet that keeps coins and gems in the game save and logs each grant, and
// scripted ads. The app can be restarted over the same save folder.

#include "tests/meta/economy/CardPacksWorld.h"

#include "core/app/IWalletService.h"
#include "core/app/Services.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/services/localisation/LocalisationTypes.h"
#include "core/services/tweens/TweensHost.h"
#include "core/storage/GameStorage.h"
#include "core/storage/ShopStorage.h"
#include "core/storage/Storages.h"
#include "entities/units/StatsManager.h"
#include "entities/units/UnitsStatsTypes.h"
#include "meta/config/MetaConfigTypes.h"
#include "screens/MenuUI.h"
#include "screens/ScreenTypes.h"
#include "screens/rewards/CardsRewardUI.h"
#include "screens/rewards/ItemsRewardScreenUI.h"
#include "ui/framework/buttons/UIFrameworkWidgetTypes.h"
#include "ui/framework/buttons/VButton.h"
#include "ui/framework/panels/PanelTypes.h"
#include "ui/widgets/WidgetTypes.h"

#include "tests/engine/ui/events/UITestScene.h"
#include "tests/support/LevelRewardData.h"
#include "tests/support/UIControllerFake.h"
#include "tests/ui/framework/buttons/VAdsButtonFixture.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/World.h>
#include <engine/platform/FileSystem.h>
#include <engine/platform/WallClock.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/Instantiate.h>
#include <engine/ui/Text.h>
#include <engine/ui/UITypes.h>

#include <map>
#include <string>
#include <vector>

namespace Vantu::Testing {

/// Coins and gems live in the game save, so they survive a restart as the
/// real wallet's do; other currencies are counted in memory. Each grant is
/// logged with how many rewards the shop save still listed at that moment.
class SavedWallet : public IWalletService {
public:
    explicit SavedWallet(std::vector<std::string>& log) : _log(log) {}
    int GetWallet(WalletType type, bool) override { return Amount(type); }
    void AddWallet(WalletType type, CurrencyFlowReason reason, CurrencyFlowPlace place, int count, bool) override {
        if (type == WalletType::Coins) {
            GameStorage::Data().Coins += count;
            Storages::Save<GameStorage>();
        } else if (type == WalletType::Gems) {
            GameStorage::Data().Gems += count;
            Storages::Save<GameStorage>();
        } else {
            _others[type] += count;
        }
        _log.push_back(std::string(ToString(type)) + " " + std::to_string(count));
        savedAtGrant.push_back(ShopStorage::Data().SavedRewardsQueue.size());
        lastReason = reason;
        lastPlace = place;
    }
    bool TryBuy(WalletType, CurrencyFlowReason, CurrencyFlowPlace, int) override { return false; }
    std::map<RewardType, int>& InLevelRewards() override { return _inLevel; }
    WalletType RewardToWalletType(RewardType type) override {
        switch (type) {
            case RewardType::Gems: return WalletType::Gems;
            case RewardType::Skipit: return WalletType::Skipit;
            case RewardType::Bricks: return WalletType::Bricks;
            default: return WalletType::Coins;
        }
    }
    std::type_index GetObjectToBarType(WalletType) override { return typeid(void); }

    int Amount(WalletType type) {
        if (type == WalletType::Coins) return GameStorage::Data().Coins;
        if (type == WalletType::Gems) return GameStorage::Data().Gems;
        return _others[type];
    }

    std::vector<std::size_t> savedAtGrant;
    CurrencyFlowReason lastReason = CurrencyFlowReason::Other;
    CurrencyFlowPlace lastPlace = CurrencyFlowPlace::Other;

private:
    std::vector<std::string>& _log;
    std::map<WalletType, int> _others;
    std::map<RewardType, int> _inLevel;
};

/// Files the reward popups and shows them by kind.
class RewardPopupsUI : public TestSupport::UIControllerFake {
public:
    UI::PopupUI* FindPopup(PanelKind kind) override {
        for (const Ref<UI::PopupUI>& popup : popups) {
            if (popup.Get() != nullptr && popup.Get()->Kind() == kind) return popup.Get();
        }
        return nullptr;
    }
    bool IsAnyPopupShowed() override { return Showing() != nullptr; }
    UI::PopupUI* Showing() {
        for (const Ref<UI::PopupUI>& popup : popups) {
            if (popup.Get() != nullptr && popup.Get()->IsShowed()) return popup.Get();
        }
        return nullptr;
    }

    std::vector<Ref<UI::PopupUI>> popups;
    int shows = 0;
    /// Shows made while a reward popup was still up.
    int overlaps = 0;

protected:
    UI::PopupUI* ShowPopupByKind(PanelKind kind, std::function<void()> onClosed) override {
        UI::PopupUI* popup = FindPopup(kind);
        if (popup == nullptr) return nullptr;
        if (Showing() != nullptr) ++overlaps;
        ++shows;
        popup->Show(std::move(onClosed), false);
        return popup;
    }
};

class RewardPopupsWorld : public CardPacksWorld {
protected:
    using T = MortalEntityType;
    using GlobalRewardData = Managers::GlobalRewardData;

    void SetUp() override {
        CardPacksWorld::SetUp();
        Boot();
    }

    /// The app closed and started again over the same save folder; with
    /// `flush` the queued saves were written first, as at a normal quit.
    void Restart(bool flush) {
        if (flush) Storages::WriteSaveQueue();
        World::Reset();
        FileSystem::SetPersistentDataPath(saveDir().string());
        WallClock::SetSource(&clock());
        Application::SetIsPlaying(true);
        EventsService::CollectEvents();
        RegisterStorageTypes();
        Configs::Set<Remote::RemoteVersionConfigs>(_versions.get());
        Configs::Set<MetaConfig>(meta.get());
        Random::InitState(11);
        Boot();
    }

    /// The menu screen shows, as after start-up.
    void ShowMenu() {
        auto* menu = GameObject::Create("Menu")->AddComponent<UI::MenuUI>();
        menu->Show(false);
    }

    UI::ItemsRewardScreenUI* Items() { return static_cast<UI::ItemsRewardScreenUI*>(ui.FindPopup(PanelKind::ItemsRewardScreen)); }
    UI::CardsRewardUI* Cards() { return static_cast<UI::CardsRewardUI*>(ui.FindPopup(PanelKind::CardsReward)); }
    UI::PopupUI* Showing() { return ui.Showing(); }

    static GameObject* In(UI::PopupUI* popup, const std::string& path) {
        Transform* found = popup->transform()->Find(path);
        return found != nullptr ? found->gameObject() : nullptr;
    }
    static bool Active(UI::PopupUI* popup, const std::string& path) {
        GameObject* object = In(popup, path);
        return object != nullptr && object->activeInHierarchy();
    }
    /// Presses a button of the popup as a tap does; false when it is not shown.
    static bool Press(UI::PopupUI* popup, const std::string& path) {
        if (popup == nullptr || !Active(popup, path)) return false;
        In(popup, path)->GetComponent<UI::VButton>()->onClick.Invoke();
        return true;
    }
    /// Next on the reward popup that is up; false when none is, or it offers no next yet.
    bool PressNext() { return Press(Showing(), "Window/NextButton"); }
    /// Next on every reward popup until none is up; how many were pressed.
    int PressNextUntilClosed(int limit = 50) {
        int pressed = 0;
        while (pressed < limit && PressNext()) ++pressed;
        return pressed;
    }
    /// The rows the items popup shows, as "+count" texts in order.
    std::vector<std::string> ItemCounts() {
        std::vector<std::string> counts;
        Transform* rows = In(Items(), "Window/Rows")->transform();
        for (int i = 0; i < rows->childCount(); ++i) {
            GameObject* row = rows->GetChild(i)->gameObject();
            if (row->activeSelf()) counts.push_back(row->transform()->Find("Count")->gameObject()->GetComponent<::Text>()->text());
        }
        return counts;
    }

    static GlobalRewardData Reward(RewardType type, int count, int packCode = 0) {
        return TestSupport::LevelRewardData(type, count, packCode);
    }

    int CardsHeld() {
        int cards = 0;
        for (T type : {T::Knight, T::Archer, T::Wolf}) cards += Save(type).CardsCount;
        return cards;
    }
    static std::vector<GlobalRewardData>& Saved() { return ShopStorage::Data().SavedRewardsQueue; }

    std::vector<std::string> log;
    SavedWallet wallet{log};
    RewardPopupsUI ui;
    FakeAds ads;

private:
    void Boot() {
        Resources::SetDataRoot(std::string(VANTU_SOURCE_DIR) + "/data");
        RegisterEngineUITypes();
        RegisterLocalisationTypes();
        RegisterUnitsStatsTypes();
        Configs::RegisterMetaConfigTypes();
        UI::RegisterUIFrameworkWidgetTypes();
        UI::RegisterPanelTypes();
        UI::RegisterWidgetTypes();
        UI::RegisterScreenTypes();
        Managers::StatsManager::Init();
        SetUnits({T::Knight, T::Archer, T::Wolf});
        Services::Provide<IWalletService>(&wallet);
        Services::Provide<IAdsService>(&ads);
        Services::Provide<IUIController>(&ui);
        GameObject::Create("TweensHost")->AddComponent<TweensHost>();
        UITestScene::MakeEventSystem();
        Canvas* canvas = UITestScene::MakeCanvas("Canvas");
        ui.popups.clear();
        for (const char* path : {"UI/Popups/ItemsRewardScreenUI", "UI/Popups/CardsRewardUI"}) {
            GameObject* popup = Instantiate(Resources::Load<GameObject>(path), canvas->transform());
            popup->SetActive(false);
            auto* panel = popup->GetComponent<UI::PopupUI>();
            panel->Init();
            ui.popups.emplace_back(panel);
        }
        ui.shows = 0;
        ui.overlaps = 0;
    }

    std::unique_ptr<Remote::RemoteVersionConfigs> _versions =
        ScriptableObject::CreateInstance<Remote::RemoteVersionConfigs>();
};

}  // namespace Vantu::Testing
