/*
 * Builds a raids screen that a test can step through in real time: it registers component types,
 * writes the castle and screen templates as JSON, loads the screen and provides fakes for the UI
 * controller, the game and the texts. A test then fills the batch, opens the menu and waits until
 * the castle sequence asks the fake UI for the raids screen. That switch stamps the time from
 * which later steps count. The helpers read the live storage, castle and buttons, so they show
 * what the screen has just done.
 */
#pragma once
// The raids screen over the menu castle's sequence: the current castle's
// template carries three raiders, a raids config with known costs, a game
// service that records the revenge battles it is asked for, and a UI that
// shows the real raids screen (from a small template of its own) and a
// plain menu screen, and says which one is current.

#include "core/events/GameEvents.h"
#include "core/app/TimesManager.h"
#include "core/managers/InvasionsManager.h"
#include "core/services/localisation/ILocalisationService.h"
#include "core/services/tweens/TweensHost.h"
#include "core/storage/InvasionsStorage.h"
#include "meta/MetaComponentTypes.h"
#include "meta/castle/InvasionPresentationItem.h"
#include "meta/castle/InvasionPresentationsContainer.h"
#include "meta/config/AvatarsConfig.h"
#include "meta/config/InvasionsConfig.h"
#include "screens/CastleInvasionsUI.h"
#include "screens/MenuUI.h"
#include "screens/ScreenTypes.h"
#include "ui/framework/buttons/UIFrameworkWidgetTypes.h"
#include "ui/framework/buttons/VButton.h"

#include "tests/meta/castle/BuildingSequenceWorld.h"
#include "tests/meta/castle/RaidRecord.h"

#include <engine/loop/Time.h>
#include <engine/ui/Text.h>
#include <engine/ui/UITypes.h>

#include <filesystem>
#include <fstream>
#include <typeinfo>

namespace Vantu::Testing {

// Keeps the name of each enemy it is asked to fight, so an empty list shows that a revenge the
// player could not pay for never reached the game.
class RevengeGame : public WalletGameFake {
public:
    void StartRevengeBattle(const EnemyAvatarInfo& enemyAvatar) override { revenges.push_back(enemyAvatar.Name); }
    std::vector<std::string> revenges;
};

/// Only the revenge label's format is known; every other id is itself.
class RevengeTexts : public ILocalisationService {
public:
    bool TryGetLocalizedValue(const std::string& id, std::string& localized) override {
        // The {0} stays in the text for the caller to fill with the price, which gives "Revenge
        // 100" or "Revenge 50".
        localized = id == "CastleInvasionsUI/Revenge" ? "Revenge {0}" : id;
        return true;
    }
    LanguageType GetLanguage() override { return LanguageType::English; }
};

/// The menu, as far as the raids screen sees it.
class MenuScreenStub : public UI::ScreenUI {
public:
    PanelKind Kind() const override { return PanelKind::Menu; }
};

/// Shows the raids screen and the menu stub; other screens count as none.
class RaidsUIFake : public SequenceUIFake {
public:
    UI::ScreenUI* GetCurrentScreen() override { return current; }

    UI::CastleInvasionsUI* raids = nullptr;
    MenuScreenStub* menu = nullptr;
    UI::ScreenUI* current = nullptr;
    /// Real time at which the raids screen last showed.
    float raidsShownAt = -1.0f;

protected:
    void ChangeScreenByKind(PanelKind kind, bool) override {
        SwitchTo(kind, kind == PanelKind::CastleInvasions ? static_cast<UI::ScreenUI*>(raids)
                       : kind == PanelKind::Menu          ? menu
                                                          : nullptr);
    }
    // A type other than these two leaves the current screen as it is, while an unknown kind,
    // handled above, clears it.
    void ChangeScreenByType(std::type_index type, bool) override {
        if (type == typeid(UI::MenuUI)) SwitchTo(PanelKind::Menu, menu);
        else if (type == typeid(UI::CastleInvasionsUI)) SwitchTo(PanelKind::CastleInvasions, raids);
    }

private:
    void SwitchTo(PanelKind kind, UI::ScreenUI* next) {
        // Recorded before the early return, so asking again for the screen already shown still
        // counts as a request.
        screens.push_back(kind);
        UI::ScreenUI* previous = current;
        // Asking for the current screen neither hides nor shows it again, and raidsShownAt keeps
        // its time.
        if (previous == next && next != nullptr) return;
        // Set before Hide and Show, so code that runs inside them and asks for the current screen
        // already gets the new one. The event comes last, once both screens have switched.
        current = next;
        if (previous != nullptr) previous->Hide(false);
        // Stamped before Show, so whatever Show starts and the time StepToScreenTime counts from
        // share the same beginning.
        if (next == raids) raidsShownAt = Time::unscaledTime();
        if (next != nullptr) next->Show(true);
        ::Vantu::Raise(GameEvents::OnScreenChanged, previous, next);
    }
};

// Owns the fakes and configs whose addresses it hands to Services and Configs, so they must
// outlive their use there.
class CastleInvasionsWorld : public BuildingSequenceWorld {
protected:
    using Invasions = Managers::InvasionsManager;
    using InvasionData = Managers::InvasionData;
    using InvadeResult = Managers::InvadeResult;
    using InvasionState = Managers::InvasionState;
    static constexpr int BUILT = 600;
    // The two prices differ so that the label and the coins taken show which of them was picked.
    static constexpr int SUCCEED_COST = 100;
    static constexpr int FAIL_COST = 50;

    void SetUp() override {
        BuildingSequenceWorld::SetUp();
        RegisterEngineUITypes();
        RegisterMetaComponentTypes();
        UI::RegisterUIFrameworkWidgetTypes();
        UI::RegisterScreenTypes();
        GameObject::Create("TweensHost")->AddComponent<TweensHost>();

        _config = ScriptableObject::CreateInstance<InvasionsConfig>();
        // Matches the three raiders in the castle template below, so a full batch has one raider
        // for each raid.
        _config->MaxInvasionsCount = 3;
        _config->RevengeSucceedCost = SUCCEED_COST;
        _config->RevengeFailCost = FAIL_COST;
        _avatars = ScriptableObject::CreateInstance<AvatarsConfig>();
        _avatars->EnemyDefaultAvatar.Name = "Raider";
        Configs::Set<InvasionsConfig>(_config.get());
        Configs::Set<AvatarsConfig>(_avatars.get());
        Invasions::GetQueries().ManagersInitCompleted = [] { return true; };

        // The third castle, the first one raided, 600 bricks into its 1000.
        saves() = {CastlesStorage::CastleSave(0), CastlesStorage::CastleSave(1), CastlesStorage::CastleSave(2)};
        saves()[2].SpendedBricksCount = BUILT;
        Storages::Save<CastlesStorage>();

        WriteData("Castles/Current", R"({"name": "CurrentCastle", "components": [{"type": "BuildHub"}],
            "children": [{"name": "Raiders", "components": [{"type": "InvasionPresentationsContainer"}], "children": [
                {"name": "Raider0", "components": [{"type": "InvasionPresentationItem"}]},
                {"name": "Raider1", "components": [{"type": "InvasionPresentationItem"}]},
                {"name": "Raider2", "components": [{"type": "InvasionPresentationItem"}]}]}]})");
        // Starts inactive, so its buttons count as not shown until the screen is shown. The
        // helpers below look up the child names Next, Revenge and Revenge/Label, so a rename here
        // has to be made there too.
        WriteData("TestRaidsScreen", R"({"name": "CastleInvasionsUI", "active": false, "components": [
            {"type": "RectTransform"},
            {"type": "CastleInvasionsUI", "_nextButton": {"ref": "Next", "type": "VButton"},
             "_revengeButton": {"ref": "Revenge", "type": "VButton"},
             "_revengeLabel": {"ref": "Revenge/Label", "type": "Text"}}],
            "children": [{"name": "Next", "components": [{"type": "RectTransform"}, {"type": "VButton"}]},
                         {"name": "Revenge", "components": [{"type": "RectTransform"}, {"type": "VButton"}],
                          "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})");
        // Needs the template written and its component types registered first, since both are
        // found by name.
        raidsUi.raids = Instantiate(Resources::Load<GameObject>("TestRaidsScreen"))->GetComponent<UI::CastleInvasionsUI>();
        // A failed load ends SetUp here and the test body is skipped, so no helper runs on a null
        // screen.
        ASSERT_NE(raidsUi.raids, nullptr);
        raidsUi.raids->Init();
        GameObject* menuObject = GameObject::Create("MenuUI");
        // Hidden like the raids template, until SwitchTo shows it.
        menuObject->SetActive(false);
        raidsUi.menu = menuObject->AddComponent<MenuScreenStub>();

        Services::Provide<IUIController>(&raidsUi);
        Services::Provide<IGameService>(&revengeGame);
        Services::Provide<ILocalisationService>(&texts);
    }

    void TearDown() override {
        // The texts are a member and die with the fixture, so their pointer is withdrawn first.
        Services::Provide<ILocalisationService>(nullptr);
        BuildingSequenceWorld::TearDown();
    }

    static InvasionData Raid(int seed, InvadeResult result, int steal, InvasionState state = InvasionState::Ready) {
        return RaidRecord(seed, result, steal, state);
    }

    /// A batch rolled today, as the save holds it.
    void SetBatch(std::vector<InvasionData> raids) {
        InvasionsStorage::Data().Invasions = std::move(raids);
        InvasionsStorage::Data().InvasionsStarted = true;
        InvasionsStorage::Data().LastUpdateTime = Managers::TimesManager::TotalSecondsNow();
        Storages::Save<InvasionsStorage>();
    }

    /// The menu opens; its castle sequence switches to the raids screen.
    bool OpenMenuOnRaids() {
        OpenMenu();
        // False if the raids screen has not come up within 300 frames, so callers assert on it
        // before they count screen time.
        return StepUntil([this] { return raidsUi.current == raidsUi.raids; }, 60 * 5);
    }

    /// Steps frames until `seconds` of real time have passed since the raids screen showed.
    void StepToScreenTime(float seconds) const {
        while (Time::unscaledTime() - raidsUi.raidsShownAt < seconds) World::Step();
    }

    // Null while no castle is active, as when the screen is shown without the menu.
    Entities::InvasionPresentationsContainer* raiders() {
        BuildingMeta::BuildHub* castle = Sequence::Instance()->GetActiveCastle();
        return castle != nullptr ? castle->GetInvasionPresentationsContainer() : nullptr;
    }
    int standingRaiders() {
        int standing = 0;
        // Counts by each raider's own object, so one that has left drops out though it stays in
        // the list. Needs an active castle.
        for (const auto& item : raiders()->Items()) standing += item.Get()->gameObject()->activeSelf() ? 1 : 0;
        return standing;
    }
    // Looks at the parents too: a button left active under a hidden screen is not shown. A missing
    // button also gives false.
    static bool Shown(UI::VButton* button) { return button != nullptr && button->gameObject()->activeInHierarchy(); }
    UI::VButton* nextButton() { return ButtonOf("Next"); }
    UI::VButton* revengeButton() { return ButtonOf("Revenge"); }
    std::string revengeLabel() { return raidsUi.raids->transform()->Find("Revenge/Label")->GetComponent<::Text>()->text(); }
    void SetCoins(int coins) {
        const int held = wallet->GetWallet(WalletType::Coins, false);
        // Adds the difference, negative when coins must go: from 99 held to 105 it adds 6.
        wallet->AddWallet(WalletType::Coins, CurrencyFlowReason::Silent, CurrencyFlowPlace::Invasion, coins - held, true);
    }
    // A reference into the live storage, so a test reads the states as the screen last wrote them.
    std::vector<InvasionData>& raids() { return InvasionsStorage::Data().Invasions; }

    RaidsUIFake raidsUi;
    RevengeGame revengeGame;
    RevengeTexts texts;

private:
    UI::VButton* ButtonOf(const char* name) {
        Transform* child = raidsUi.raids->transform()->Find(name);
        return child != nullptr ? child->GetComponent<UI::VButton>() : nullptr;
    }

    static void WriteData(const std::string& path, const std::string& json) {
        const std::filesystem::path file = std::filesystem::path(Resources::dataRoot()) / "resources" / (path + ".json");
        // For "Castles/Current" this makes the Castles folder, as an output stream creates no
        // folders. The temporary stream closes at the end of its statement, so the file is
        // complete before a template is loaded from it.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }

    std::unique_ptr<InvasionsConfig> _config;
    std::unique_ptr<AvatarsConfig> _avatars;
};

}  // namespace Vantu::Testing
