/*
 * Drives a main menu button: which screen it opens, when its badge shows and when its extra badge
 * objects are active. Init hands the caller's callbacks to the base class, then installs a badge
 * rule chosen by button type, together with the game events that refresh it. On selection the
 * button switches screens and toggles the castle objects, then re-evaluates the extra badges. The
 * screen is reached through the UI service, and without that service the switch is skipped.
 */
#include "screens/menu/MenuPanelButton.h"

#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "meta/castle/BuildingSequence.h"
#include "core/managers/InventoryManager.h"
#include "meta/progress/PreludeSeasonConfig.h"
#include "screens/InventoryUI.h"
#include "screens/LeaderboardUI.h"
#include "screens/MenuUI.h"
#include "screens/PreludeSeasonUI.h"
#include "screens/ShopUI.h"
#include "core/services/ui/IUIController.h"
#include "screens/menu/MissionNotificationTracker.h"
#include "ui/framework/tabs/NotificationTracker.h"

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(MenuPanelButton, PanelButton, _buttonType, _extraNotifiContainers)

void MenuPanelButton::Init(std::function<void(PanelButton*)> onClick, std::function<bool()> notification) {
    PanelButton::Init(std::move(onClick), std::move(notification));
    // Init resets the extra check to a constant false, so a check set before Init is lost; call
    // SetExtraNotifiCheck afterwards.
    _extraNotifiCheck = [] { return false; };
    UpdateExtraNotification();
    SetTypeTracker();
}

void MenuPanelButton::SetTypeTracker() {
    // The badge rule is stored and run later, so it holds a Ref instead of a bare this. If the
    // button is gone, notSelected answers false and the badge stays off.
    Ref<MenuPanelButton> self(this);
    const auto notSelected = [self] { return self.Get() != nullptr && !self->IsSelected(); };
    switch (_buttonType) {
        case MenuButtonType::Inventory:
            SetTracker([notSelected] { return Managers::InventoryManager::HasAnyAvailableUpgrade() && notSelected(); });
            AddUpdateEvents({GameEvents::OnUnitUpgraded, GameEvents::OnWalletCoinsCountChanged});
            break;
        case MenuButtonType::Shop:
            // Unlike the inventory and season rules, this one ignores selection, so the shop badge
            // can stay lit while its own button is selected.
            SetTracker([] { return ShopUI::HasDailyNotify(); });
            AddUpdateEvents(
                {GameEvents::OnScreenChanged, GameEvents::OnDailyOfferPurchased, GameEvents::OnDailyOffersRefreshed});
            break;
        case MenuButtonType::PreludeSeason:
            // All three conditions must hold: at least one passed mission among those counted, the
            // button not selected, and the player at the season's level or above. Without a game
            // service the level reads 0.
            SetTracker([notSelected] {
                return MissionNotificationTracker::GetCompletedMissionsCount() > 0 && notSelected() &&
                       PlayerLevel() >= PreludeSeasonConfig::GetShowSeasonOnLevel();
            });
            AddUpdateEvents({GameEvents::OnMissionPassed, GameEvents::OnMissionRewarded});
            break;
        default:
            break;
    }
}

void MenuPanelButton::OnSelected() {
    // The selected state is checked first, so a call on an unselected button changes neither
    // screen nor castle and only refreshes the extra badges.
    if (IsSelected()) {
        ChangeScreen();
        if (BuildingMeta::BuildingSequence* castle = BuildingMeta::BuildingSequence::Instance()) {
            castle->SetObjectsActive(_buttonType == MenuButtonType::Battle);
        }
    }
    UpdateExtraNotification();
}

void MenuPanelButton::ChangeScreen() {
    IUIController* ui = Services::UI();
    if (ui == nullptr) return;
    switch (_buttonType) {
        case MenuButtonType::Battle:
            ui->ChangeScreen<MenuUI>(false);
            break;
        case MenuButtonType::Inventory:
            ui->ChangeScreen<InventoryUI>(false);
            break;
        case MenuButtonType::Leaderboard:
            ui->ChangeScreen<LeaderboardUI>(false);
            break;
        case MenuButtonType::Shop:
            ui->ChangeScreen<ShopUI>(false);
            // Scrolling comes after the switch because it needs the shop screen from the UI
            // controller; if none is returned, the scroll is skipped.
            if (ShopUI::HasDailyNotify()) {
                if (ShopUI* shop = ui->GetScreen<ShopUI>()) shop->ScrollToDailyOffers();
            }
            break;
        case MenuButtonType::PreludeSeason:
            ui->ChangeScreen<PreludeSeasonUI>(false);
            break;
        case MenuButtonType::None:
            break;
    }
}

void MenuPanelButton::UpdateExtraNotification() {
    // An empty std::function would throw when called, so a missing check counts as false.
    const bool show = _extraNotifiCheck && _extraNotifiCheck();
    for (const Ref<GameObject>& container : _extraNotifiContainers) {
        if (GameObject* live = container.Get()) live->SetActive(show);
    }
}

void MenuPanelButton::SetExtraNotifiCheck(std::function<bool()> check) {
    _extraNotifiCheck = std::move(check);
    UpdateExtraNotification();
}

int MenuPanelButton::PlayerLevel() {
    const IGameService* game = Services::Game();
    return game != nullptr ? game->Level() : 0;
}

}  // namespace Vantu::UI
