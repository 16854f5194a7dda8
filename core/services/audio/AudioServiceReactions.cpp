// How the music and the mix follow the game: screens, popups, the return
// from match-making and scene loads pick the theme and the snapshot.

#include "core/services/audio/AudioService.h"

#include "core/app/ILocationsService.h"
#include "core/app/ISceneService.h"
#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/types/PanelKind.h"

namespace Vantu {
namespace {

/// Seconds after a non-battle scene load before the menu theme starts.
constexpr float MENU_THEME_AFTER_LOAD_DELAY = 0.025f;

bool InBattleScene() {
    const ISceneService* scene = Services::Scene();
    return scene != nullptr && scene->IsGameScene();
}

bool InTutorialLevels() {
    ILocationsService* locations = Services::Locations();
    return locations != nullptr && locations->IsTutorialLevels();
}

}  // namespace

void AudioService::Subscribe() {
    // The service lives for the whole run, so it never unsubscribes; a
    // rebuilt audio object must not subscribe a second time.
    if (_subscribed) return;
    _subscribed = true;
    GameEvents::OnMatchMakingReturnedToMenu =
        GameEvents::OnMatchMakingReturnedToMenu + HANDLER(this, AudioService::OnMatchMakingReturnedToMenu);
    GameEvents::OnPopupShowed = GameEvents::OnPopupShowed + HANDLER(this, AudioService::OnPopupShowed);
    GameEvents::OnPopupHided = GameEvents::OnPopupHided + HANDLER(this, AudioService::OnPopupHided);
    GameEvents::OnScreenChanged = GameEvents::OnScreenChanged + HANDLER(this, AudioService::OnScreenChanged);
    ServicesEvents::OnSceneLoaded = ServicesEvents::OnSceneLoaded + HANDLER(this, AudioService::OnSceneLoaded);
}

void AudioService::OnMatchMakingReturnedToMenu() {
    ChangeTheme(ThemeType::Menu, 0.0f);
    ChangeSnapshot(SnapshotType::Menu);
}

void AudioService::OnPopupShowed(UI::PopupUI* popup) {
    const PanelKind kind = KindOf(popup);
    if (kind == PanelKind::MatchMaking) {
        ChangeTheme(ThemeType::Battle, 0.0f);
        ChangeSnapshot(SnapshotType::Battle);
    } else if (kind == PanelKind::PowerupsSelect) {
        ChangeSnapshot(SnapshotType::BattleFreqCut);
    }
}

void AudioService::OnPopupHided(UI::PopupUI* popup) {
    if (KindOf(popup) == PanelKind::PowerupsSelect) ChangeSnapshot(SnapshotType::Battle);
}

void AudioService::OnScreenChanged(UI::ScreenUI* /*previous*/, UI::ScreenUI* next) {
    const PanelKind kind = KindOf(next);
    if (kind == PanelKind::Menu || kind == PanelKind::CastleBuilding) {
        ChangeSnapshot(SnapshotType::Menu);
    } else if (kind == PanelKind::CastleLooting || kind == PanelKind::Victory || kind == PanelKind::Defeat) {
        ChangeSnapshot(SnapshotType::BattleFreqCut);
    } else if (!InBattleScene()) {
        ChangeSnapshot(SnapshotType::MenuFreqCut);
    }
}

void AudioService::OnSceneLoaded() {
    if (InTutorialLevels()) {
        ChangeTheme(ThemeType::TutorialBattle, 0.0f);
        ChangeSnapshot(SnapshotType::Battle);
    } else if (!InBattleScene()) {
        ChangeTheme(ThemeType::Menu, MENU_THEME_AFTER_LOAD_DELAY);
    }
}

}  // namespace Vantu
