/*
 * Shows both sides' powers before a battle and runs a caller's action when the player presses
 * start. The caller shows the popup and then calls Init, which stores the action, picks the layout
 * and fills in the figures. Each button handler hides the popup before doing anything further. PvP
 * mode is tied to the popup: Init turns it on for the PvP layout, and Hide turns it off and
 * recomputes the deck powers.
 */
#include "battle/screens/PreBattleInfoUI.h"

#include "battle/flow/LevelData.h"
#include "battle/screens/PreBattlePowers.h"
#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/managers/InventoryManager.h"
#include "core/managers/LevelsManager.h"
#include "core/managers/PvPManager.h"
#include "core/services/ui/IMenuPanelsUI.h"
#include "core/services/ui/IUIController.h"
#include "core/util/Debug.h"
#include "core/util/ExtensionMethods.h"
#include "ui/framework/buttons/VButton.h"
#include "ui/framework/panels/ScreenPartUI.h"
#include "ui/widgets/UIHelper.h"
#include "ui/widgets/avatars/AvatarDataUI.h"

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Text.h>

#include <utility>

namespace Vantu::UI {

using Managers::InventoryManager;

namespace {

void SetObjectActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* live = object.Get()) live->SetActive(active);
}

// Several layouts can carry the same kind of button, so one handler goes to every button in the
// list; empty references are skipped.
template <class Handler>
void Wire(const std::vector<Ref<VButton>>& buttons, const Handler& handler) {
    for (const Ref<VButton>& button : buttons) {
        if (VButton* live = button.Get()) live->onClick.AddListener(handler);
    }
}

}  // namespace

VANTU_DEFINE_FIELDS(PreBattleInfoUI, PopupUI, _closeButton, _startButtons, _upgradeButtons, _inventoryButtons,
                    _defaultContainer, _pvpContainer, _enoughContainer, _powerText, _levelTexts, _neededPowerText,
                    _opponentAvatarDataUIs, _playerAvatarDataUIs, _easyColor, _mediumColor, _hardColor)

void PreBattleInfoUI::Awake() {
    PopupUI::Awake();
    if (VButton* close = _closeButton.Get()) close->onClick.AddListener(HANDLER(this, PreBattleInfoUI::OnCloseClicked));
    Wire(_startButtons, HANDLER(this, PreBattleInfoUI::OnStartClicked));
    Wire(_upgradeButtons, HANDLER(this, PreBattleInfoUI::OnUpgradeClicked));
    Wire(_inventoryButtons, HANDLER(this, PreBattleInfoUI::OnInventoryClicked));
}

void PreBattleInfoUI::OnShowed() {
    PopupUI::OnShowed();
    // Drops an action left from an earlier showing. Init must therefore run after this point, or
    // the action it stores is lost and start merely hides the popup.
    _onStartButtonClick = nullptr;
}

void PreBattleInfoUI::Init(std::function<void()> onStartButtonClick, PreBattleInfoType type) {
    _onStartButtonClick = std::move(onStartButtonClick);
    // At most one container is active: each is compared with the same `type`, and the others are
    // switched off.
    SetObjectActive(_defaultContainer, type == PreBattleInfoType::Default);
    SetObjectActive(_pvpContainer, type == PreBattleInfoType::PVP);
    SetObjectActive(_enoughContainer, type == PreBattleInfoType::EnoughPower);

    if (type == PreBattleInfoType::PVP) {
        // Comes before FillPowers, so the deck powers are recomputed with the mode already on.
        Managers::PvPManager::SetPvPMode(true);
        // A player back from a PvP battle with an upgrade to make in the
        // deck is shown the way to it.
        // STAND-IN: tutorials
    }
    FillPowers();
}

void PreBattleInfoUI::FillPowers() {
    // The powers read below are the manager's stored results, so they are brought up to date
    // first.
    InventoryManager::UpdateDeckPowers();
    const int user = InventoryManager::GetUserDeckPower();
    const int bot = InventoryManager::GetBotDeckPower();
    const LevelData* level = Managers::LevelsManager::GetCurrentLevelData(false);
    // Without level data the calculation goes on with a difference of 0.
    const int difference = level != nullptr ? level->DifficultyData.PowerDifference : 0;
    const PreBattlePowers powers =
        PreBattlePowers::Calculate(user, bot, difference, InventoryManager::IsBotPowerGreaterThanUser());

    auto colorOf = [this](PreBattlePowers::Look look) {
        switch (look) {
            case PreBattlePowers::Look::Easy: return _easyColor;
            case PreBattlePowers::Look::Medium: return _mediumColor;
            case PreBattlePowers::Look::Hard: return _hardColor;
            // Neutral has no colour field of its own; it leaves the switch and ends as white.
            case PreBattlePowers::Look::Neutral: break;
        }
        return Color::white();
    };

    for (const Ref<OpponentAvatarDataUI>& panel : _opponentAvatarDataUIs) {
        OpponentAvatarDataUI* live = panel.Get();
        if (live == nullptr) continue;
        live->UpdateBattleInfo();
        live->DisableArmyContainer();
        live->EnableCardsPower();
        live->SetPowerColor(colorOf(powers.OpponentLook));
        // The opponent's figure comes from the calculation, not from the raw bot power, and is set
        // after UpdateBattleInfo so that the refresh cannot replace it.
        live->SetPower(powers.OpponentPower);
    }
    for (const Ref<PlayerAvatarDataUI>& panel : _playerAvatarDataUIs) {
        PlayerAvatarDataUI* live = panel.Get();
        if (live == nullptr) continue;
        live->UpdateBattleInfo();
        live->EnableCardsPower();
    }

    IGameService* game = Services::Game();
    // Without a game service the texts read "Level 1".
    const int playerLevel = game != nullptr ? game->Level() : 1;
    for (const Ref<::Text>& text : _levelTexts) {
        if (::Text* live = text.Get()) live->SetText(ExtensionMethods::Format("Level {0}", playerLevel));
    }
    if (::Text* needed = _neededPowerText.Get()) needed->SetText(UIHelper::ShortenNumber(powers.NeededPower));
    if (::Text* range = _powerText.Get()) {
        range->SetText(powers.RangeText());
        range->SetColor(colorOf(powers.RangeLook));
    }
}

void PreBattleInfoUI::Hide(bool animated) {
    // Only a popup that is showing ends PvP mode, so hiding one that is already hidden does not
    // touch a mode set elsewhere. The mode goes off before the powers are recomputed. The start
    // action runs after the hide and so finds the mode off.
    if (IsShowed() && Managers::PvPManager::IsPvPMode()) {
        Managers::PvPManager::SetPvPMode(false);
        InventoryManager::UpdateDeckPowers();
    }
    PopupUI::Hide(animated);
}

void PreBattleInfoUI::OnCloseClicked() { Hide(false); }

void PreBattleInfoUI::OnStartClicked() {
    // Taken before the hide: the action may show the popup again.
    std::function<void()> action = std::move(_onStartButtonClick);
    // A moved-from std::function is not guaranteed to be empty, so it is cleared by hand; a second
    // click then finds no action to run.
    _onStartButtonClick = nullptr;
    Hide(false);
    if (action) action();
}

void PreBattleInfoUI::OnUpgradeClicked() {
    Hide(false);
    if (IUIController* ui = Services::UI()) ui->ShowPopup(PanelKind::UpgradeDeckGuide);
}

void PreBattleInfoUI::OnInventoryClicked() {
    Hide(false);
    IUIController* ui = Services::UI();
    // `bar` ends up null in three cases: no UI controller, no such part, or a part of another
    // type. All of them end in the logged error, with this popup already hidden.
    auto* bar = ui != nullptr ? dynamic_cast<IMenuButtonsPanelUI*>(ui->FindPart(PanelKind::MenuButtonsPanel)) : nullptr;
    if (bar == nullptr) {
        Debug::LogError("PreBattleInfoUI: no menu bar is there to open the inventory with");
        return;
    }
    bar->ShowMenuPanel(MenuButtonType::Inventory);
}

}  // namespace Vantu::UI
