// What follows a finished castle: the unit it unlocks, the league and avatar
// popups, and the move to the next location.

#include "meta/castle/BuildingSequence.h"

#include "core/config/Configs.h"
#include "core/managers/AvatarsManager.h"
#include "core/managers/InventoryManager.h"
#include "core/services/ui/IUIController.h"
#include "core/app/Services.h"
#include "meta/castle/BuildingSequenceSupport.h"
#include "meta/castle/InvasionPresentationsContainer.h"
#include "meta/castle/ShieldPresentationsContainer.h"
#include "meta/config/LeaderboardConfig.h"
#include "meta/config/MetaConfig.h"
#include "ui/framework/panels/PopupUI.h"

#include <engine/animation/Animation.h>
#include <engine/core/Transform.h>

#include <optional>

namespace Vantu::BuildingMeta {
namespace {

using namespace SequenceSupport;

// Seconds the card popup gets to appear before UnlockUnit starts to wait for its end.
constexpr float UNLOCK_POPUP_DELAY = 0.5f;
// Used twice: before the rivals popup opens and after the last league popup has closed.
constexpr float LEAGUE_POPUP_DELAY = 0.3f;
// Seconds between the next castle's back animation and its becoming the active one.
constexpr float ACTIVE_CASTLE_DELAY = 0.5f;

// The unit a finished castle unlocks: among the first-step entries of the
// next castle whose unit is not yet available, the last one in table order.
std::optional<MortalEntityType> UnitToUnlock(int nextCastle) {
    const MetaConfig* config = Configs::Get<MetaConfig>();
    if (config == nullptr) return std::nullopt;
    std::optional<MortalEntityType> found;
    // The loop runs to the end on purpose of the order rule. For castle 3, two locked entries A
    // and B with step 0 give B; if B is already available, A is kept.
    for (const MetaConfig::UnitUnlockData& data : config->UnitUnlockDatas) {
        if (data.UnlockInfo.UnlockIndex != 0 || data.UnlockInfo.UnlockBase != nextCastle) continue;
        if (Managers::InventoryManager::IsUnitAvailable(data.EntityType)) continue;
        found = data.EntityType;
    }
    return found;
}

bool IsLeaderboardAvailable() {
    const LeaderboardConfig* config = Configs::Get<LeaderboardConfig>();
    return config != nullptr && config->IsLeaderboardAvailable();
}

}  // namespace

Routine BuildingSequence::UnlockUnit(int castleIndex) {
    // Finishing the castle with index 2 looks for entries whose unlock base is 3.
    const std::optional<MortalEntityType> unit = UnitToUnlock(castleIndex + 1);
    if (!unit) co_return;
    // Unlocked before any popup or wait, so the unit is already granted if the routine does not
    // run to its end.
    Managers::InventoryManager::UnlockUnit(*unit);
    // The card-open popup learns its unit once it takes one.
    ShowPopup(PanelKind::CardsOpen);
    Managers::InventoryManager::UnitPreviewShowed(*unit);
    co_await WaitForSeconds(UNLOCK_POPUP_DELAY);
    // Both popups share one condition, so going from the card to the unit preview does not end the
    // wait as long as one of them is active.
    WaitWhile cardPopups(
        [] { return IsPopupActive(PanelKind::CardsOpen) || IsPopupActive(PanelKind::UnitPreview); });
    co_await cardPopups;
    // Passes straight on when the deck popup was not opened.
    WaitWhile deckPopup([] { return IsPopupActive(PanelKind::CardsDeckOpen); });
    co_await deckPopup;
}

Routine BuildingSequence::ShowLeaguePopups() {
    if (!IsLeaderboardAvailable()) co_return;
    if (RivalsPopupHasChanges()) {
        co_await WaitForSeconds(LEAGUE_POPUP_DELAY);
        ShowPopup(PanelKind::LeaderboardRivalsPopup);
    }
    // Waits also when nothing was opened above, since the popup may be up already.
    WaitWhile rivals([] { return IsPopupActive(PanelKind::LeaderboardRivalsPopup); });
    co_await rivals;
    // The leagues popup is not opened here; the extra frame lets one that follows the rivals popup
    // become active before the check.
    co_await NextFrame{};
    WaitWhile leagues([] { return IsPopupActive(PanelKind::LeaderboardLeaguesPopup); });
    co_await leagues;
    co_await WaitForSeconds(LEAGUE_POPUP_DELAY);
}

Routine BuildingSequence::ShowNewAvatarPopup() {
    const PlayerAvatarInfo* avatar = Managers::AvatarsManager::GetNewAvatar();
    // The avatar is only tested for presence; the popup is not told which one it is.
    if (avatar == nullptr) co_return;
    IUIController* ui = Services::UI();
    UI::PopupUI* popup = ui == nullptr ? nullptr : ui->ShowPopup(PanelKind::AvatarUnlockPopup);
    if (popup == nullptr) co_return;
    co_await NextFrame{};
    // Moved a frame after opening, so it also comes after siblings added in that frame.
    popup->transform()->SetAsLastSibling();
    WaitWhile shown([] { return IsPopupActive(PanelKind::AvatarUnlockPopup); });
    co_await shown;
}

Routine BuildingSequence::ChangeLocation() {
    for (const Ref<::Animation>& animation : _completeAnimations) {
        if (::Animation* live = animation.Get()) {
            // Stopped first, so an animation that is still running starts over.
            live->Stop();
            live->Play();
        }
    }
    co_await WaitForSeconds(_backOutDelay);
    for (BuildHub* hub : {_currentHub.Get(), _nextHub.Get()}) {
        // Both castles play the same back animation here; only the next one gets the opposite call
        // after the swap.
        if (hub != nullptr) hub->PlayBackAnimation(false);
    }
    // Raiders and shields are refreshed while the next castle is still in its old place, before it
    // moves to the front.
    if (BuildHub* next = _nextHub.Get()) {
        if (Entities::InvasionPresentationsContainer* raiders = next->GetInvasionPresentationsContainer())
            raiders->UpdateInvasions();
        if (Entities::ShieldPresentationsContainer* shields = next->GetShieldPresentationsContainer())
            shields->UpdateItems();
    }
    co_await WaitForSeconds(_uiCompleteDelay);
    // The next castle takes the current one's place in front of the camera.
    Transform* current = _currentCastleParent.Get();
    Transform* next = _nextCastleParent.Get();
    if (current != nullptr && next != nullptr) {
        // Saved before the first write, which would otherwise lose it. With places 0 and 50, the
        // current parent ends at 50 and the next at 0.
        const Vector3 shown = current->localPosition();
        current->SetLocalPosition(next->localPosition());
        next->SetLocalPosition(shown);
    }
    ShowBackground(_nextHub.Get());
    if (BuildHub* hub = _nextHub.Get()) hub->PlayBackAnimation(true);
    co_await WaitForSeconds(ACTIVE_CASTLE_DELAY);
    // Only the active castle changes. The current and next hubs keep their roles until SetupHubs
    // makes new copies.
    _activeCastle = _nextHub;
}

}  // namespace Vantu::BuildingMeta
