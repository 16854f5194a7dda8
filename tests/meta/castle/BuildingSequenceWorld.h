#pragma once
// The menu castle's sequence over the castles world: a menu object built from
// a template (two castle parents and a background sphere), castle templates
// for the current and the next location, a UI that records the screens it is
// asked for and files popups the test opens and closes, an advertisement
// service that counts the building interstitials, and the building events
// written to `sequenceEvents`.

#include "core/app/ILocationsService.h"
#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/services/ads/IAdsService.h"
#include "entities/units/StatsManager.h"
#include "entities/units/UnitsStatsTypes.h"
#include "meta/castle/BuildingSequence.h"
#include "meta/config/MetaConfig.h"
#include "ui/framework/panels/PopupUI.h"

#include "tests/meta/castle/CastlesWorld.h"
#include "tests/support/TempDataRoot.h"
#include "tests/support/UIControllerFake.h"

#include <engine/core/GameObject.h>
#include <engine/loop/World.h>
#include <engine/resources/Resources.h>
#include <engine/resources/ScriptableObject.h>
#include <engine/serialization/Instantiate.h>
#include <engine/serialization/TypeRegistry.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vantu::Testing {

class SequenceLocationsFake : public WalletLocationsFake {
public:
    SequenceLocationsFake() {
        current.Castle = AssetRef<GameObject>("Castles/Current");
        next.Castle = AssetRef<GameObject>("Castles/Next");
    }
    const LocationSettings& GetCurrentLocationSettings() override { return current; }
    const LocationSettings& GetNextLocationSettings() override { return next; }

    LocationSettings current;
    LocationSettings next;
};

/// Records the screens asked for and shows the popups the test filed.
class SequenceUIFake : public TestSupport::UIControllerFake {
public:
    UI::PopupUI* FindPopup(PanelKind kind) override {
        auto found = popups.find(kind);
        return found == popups.end() ? nullptr : found->second;
    }

    std::vector<PanelKind> screens;
    std::vector<PanelKind> shownPopups;
    std::map<PanelKind, UI::PopupUI*> popups;

protected:
    void ChangeScreenByKind(PanelKind kind, bool) override { screens.push_back(kind); }
    UI::PopupUI* ShowPopupByKind(PanelKind kind, std::function<void()>) override {
        shownPopups.push_back(kind);
        UI::PopupUI* popup = FindPopup(kind);
        if (popup != nullptr) popup->gameObject()->SetActive(true);
        return popup;
    }
};

class BuildingAdsFake : public IAdsService {
public:
    AdsPlace GetWalletAdsPlace(WalletType) override { return AdsPlace::None; }
    bool SubscribeOnAdsUpdateStatus(AdsPlace, const Handler<bool>&) override { return false; }
    void UnSubscribeOnAdsUpdateStatus(AdsPlace, const Handler<bool>&) override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    std::string GetAdsPlaceId(AdsPlace) override { return {}; }
    bool ShowRewarded(AdsPlace, const Handler<bool>&) override { return false; }
    int64_t GetRewardedCooldown() override { return 0; }
    AdsConfig::RvLimitData GetRvLimitData(AdsConfig::RvLimitType) override { return {}; }
    void ShowAfterVictoryIntersitial() override {}
    void ShowAfterBuildingIntersitial() override { ++buildingInterstitials; }

    int buildingInterstitials = 0;
};

class BuildingSequenceWorld : public CastlesWorld {
protected:
    using Sequence = BuildingMeta::BuildingSequence;
    static constexpr int COST = 1000;
    // Long enough for any run here: a full build at a quarter a second and
    // the location change's delays.
    static constexpr int MAX_FRAMES = 60 * 30;

    void SetUp() override {
        CastlesWorld::SetUp();
        _data = std::make_unique<TestSupport::TempDataRoot>("building-sequence");
        _dataRoot = Resources::dataRoot();
        _data->WriteResource("Castles/Current", R"({"name": "CurrentCastle", "components": [{"type": "BuildHub"}]})");
        _data->WriteResource("Castles/Next", R"({"name": "NextCastle", "components": [{"type": "BuildHub"}]})");
        _data->WriteResource("TestMenu", R"({"name": "Menu", "components": [{"type": "BuildingSequence",
            "DebugFullBuild": false, "_backOutDelay": 0.5, "_uiCompleteDelay": 0.25,
            "_backSphere": {"ref": "Sphere", "type": "MeshRenderer"},
            "_currentCastleParent": {"ref": "Current", "type": "Transform"},
            "_nextCastleParent": {"ref": "Next", "type": "Transform"}}],
            "children": [{"name": "Sphere", "components": [{"type": "MeshRenderer"}]},
                         {"name": "Current"}, {"name": "Next", "position": [60, 0, 0]}]})");
        SetCastle(COST, {1, 1, 1, 1});
        _meta = ScriptableObject::CreateInstance<MetaConfig>();
        meta = _meta.get();
        InstallServices();
    }

    /// The app is killed after writing its saves and starts again, the save
    /// folder and the configs kept; the menu is gone with everything else.
    void Restart() {
        ui.popups.clear();
        menu = nullptr;
        RestartWithCastles();
        InstallServices();
    }

    void AddBricks(int count) {
        wallet->AddWallet(WalletType::Bricks, CurrencyFlowReason::Progression, CurrencyFlowPlace::BuildingPhase, count,
                          true);
    }

    /// A unit the first step of castle `unlockBase` unlocks. Unlocking
    /// reads the unit's start level, so the shipped stats are loaded.
    void AddUnlock(MortalEntityType unit, int unlockBase) {
        LoadShippedStats();
        meta->AllUnits.push_back(unit);
        MetaConfig::UnitUnlockData data;
        data.EntityType = unit;
        data.UnlockInfo.ProgressionVariant = MetaConfig::UnlockVariant::ProgressionType::ByCastlesProgression;
        data.UnlockInfo.UnlockBase = unlockBase;
        data.UnlockInfo.UnlockIndex = 0;
        meta->UnitUnlockDatas.push_back(data);
    }

    /// A popup of `kind` the UI files, inactive until shown.
    UI::PopupUI* FilePopup(PanelKind kind) {
        GameObject* object = GameObject::Create("Popup");
        object->SetActive(false);
        UI::PopupUI* popup = object->AddComponent<UI::PopupUI>();
        ui.popups[kind] = popup;
        return popup;
    }

    /// Opens the menu scene's castle: the sequence starts with it.
    Sequence* OpenMenu() {
        menu = Instantiate(Resources::Load<GameObject>("TestMenu"));
        return menu->GetComponent<Sequence>();
    }

    /// Steps frames until `done` holds; false when it never did.
    static bool StepUntil(const std::function<bool()>& done, int maxFrames = MAX_FRAMES) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            World::Step();
        }
        return done();
    }

    /// The sequence has ended with a screen switch, or ran `MAX_FRAMES` frames.
    bool StepToScreen(PanelKind kind) {
        return StepUntil([this, kind] { return !ui.screens.empty() && ui.screens.back() == kind; });
    }

    int spent() { return Castles::GetCurrentCastleSave().SpendedBricksCount; }
    /// Writes a template of the test's own beside the world's.
    void WriteResource(const std::string& path, const std::string& json) const { _data->WriteResource(path, json); }

    SequenceUIFake ui;
    SequenceLocationsFake sequenceLocations;
    BuildingAdsFake ads;
    MetaConfig* meta = nullptr;
    GameObject* menu = nullptr;
    std::vector<std::string> sequenceEvents;

private:
    void LoadShippedStats() {
        Resources::SetDataRoot(std::string(VANTU_SOURCE_DIR) + "/data");
        RegisterUnitsStatsTypes();
        Managers::StatsManager::Init();
        Resources::SetDataRoot(_dataRoot);
    }

    void InstallServices() {
        scene.gameScene = false;  // the menu: the wallet's own counts
        Resources::SetDataRoot(_dataRoot);
        TypeRegistry::RegisterComponent<BuildingMeta::BuildingSequence>("BuildingSequence");
        TypeRegistry::RegisterComponent<BuildingMeta::BuildHub>("BuildHub");
        Services::Provide<IUIController>(&ui);
        Services::Provide<ILocationsService>(&sequenceLocations);
        Services::Provide<IAdsService>(&ads);
        Configs::Set<MetaConfig>(meta);
        if (!meta->UnitUnlockDatas.empty()) LoadShippedStats();
        ListenToBuilding();
    }

    void ListenToBuilding() {
        auto note = [this](const char* name) {
            return [this, name](int castle) { sequenceEvents.push_back(std::string(name) + " " + std::to_string(castle)); };
        };
        GameEvents::OnBuildingStarted->Subscribe(Handler<int>::Closure(11, note("started"), "started"));
        GameEvents::OnBuildingEnded->Subscribe(Handler<int>::Closure(12, note("ended"), "ended"));
        GameEvents::OnCastleBuildingCompleted->Subscribe(Handler<int, float>::Closure(
            13,
            [this](int castle, float progress) {
                sequenceEvents.push_back("completed " + std::to_string(castle) + " " + std::to_string(progress));
            },
            "completed"));
        GameEvents::OnNextCastleReached->Subscribe(
            Handler<>::Closure(14, [this] { sequenceEvents.push_back("next castle"); }, "next castle"));
    }

    std::unique_ptr<TestSupport::TempDataRoot> _data;
    std::unique_ptr<MetaConfig> _meta;
    std::string _dataRoot;
};

}  // namespace Vantu::Testing
