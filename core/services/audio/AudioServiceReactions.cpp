// How the music and the mix follow the game: screens, popups, the return
// from match-making and scene loads pick the theme and the snapshot.

#include "core/services/audio/AudioService.h"

#include "battle/flow/ILocationsService.h"
#include "core/app/ISceneService.h"
#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "screens/CastleBuildingUI.h"
#include "screens/MenuUI.h"
#include "screens/stubs/CastleLootingUI.h"
#include "screens/stubs/DefeatUI.h"
#include "screens/stubs/MatchMakingUI.h"
#include "screens/stubs/PowerupsSelectUI.h"
#include "screens/stubs/VictoryUI.h"

namespace Vantu {
namespace {

/// Seconds after a non-battle scene load before the menu theme starts.
constexpr float MENU_THEME_AFTER_LOAD_DELAY = 0.025f;

template <class T, class P> bool Is(P* panel) { return dynamic_cast<T*>(panel) != nullptr; }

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
    if (Is<UI::MatchMakingUI>(popup)) {
        ChangeTheme(ThemeType::Battle, 0.0f);
        ChangeSnapshot(SnapshotType::Battle);
    } else if (Is<UI::PowerupsSelectUI>(popup)) {
        ChangeSnapshot(SnapshotType::BattleFreqCut);
    }
}

void AudioService::OnPopupHided(UI::PopupUI* popup) {
    if (Is<UI::PowerupsSelectUI>(popup)) ChangeSnapshot(SnapshotType::Battle);
}

void AudioService::OnScreenChanged(UI::ScreenUI* /*previous*/, UI::ScreenUI* next) {
    if (Is<UI::MenuUI>(next) || Is<UI::CastleBuildingUI>(next)) {
        ChangeSnapshot(SnapshotType::Menu);
    } else if (Is<UI::CastleLootingUI>(next) || Is<UI::VictoryUI>(next) || Is<UI::DefeatUI>(next)) {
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
