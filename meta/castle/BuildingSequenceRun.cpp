// The menu sequence and the build it runs.

#include "meta/castle/BuildingSequence.h"

#include "core/events/GameEvents.h"
#include "core/managers/InventoryManager.h"
#include "core/managers/InvasionsManager.h"
#include "meta/castle/BuildingSequenceSupport.h"
#include "meta/castle/CastlesManager.h"
#include "meta/shop/VIPManager.h"

#include <engine/animation/Animation.h>
#include <engine/math/Mathf.h>


namespace Vantu::BuildingMeta {
namespace {

using namespace SequenceSupport;

bool IsAnyCardPopupActive() {
    return IsPopupActive(PanelKind::UnitPreview) || IsPopupActive(PanelKind::CardsOpen) ||
           IsPopupActive(PanelKind::RateUs);
}

}  // namespace

// Runs the menu's steps strictly one after another: each popup or screen has to close before the
// next step begins, and the bricks are looked at last, when rewards and raids can no longer change
// them.
Routine BuildingSequence::ApplySkin() {
    SetIsInBuildingProcess(false);
    co_await WaitForEndOfFrame{};
    co_await WaitForEndOfFrame{};

    WaitWhile cardPopups([] { return IsAnyCardPopupActive(); });
    co_await cardPopups;

    UpdateProgression();
    SetupHubs();
    co_await WaitForEndOfFrame{};

    while (IsPopupActive(PanelKind::IAPOfferPopup)) {
        co_await WaitFrames(2);
    }

    // The reward screen gets a frame to become active; a wait begun at once could find it inactive
    // and end too early.
    if (Managers::VIPManager::TryApplyRewards()) {
        co_await NextFrame{};
        WaitWhile rewardScreen([] { return IsPopupActive(PanelKind::ItemsRewardScreen); });
        co_await rewardScreen;
    }

    if (Managers::InvasionsManager::TryShowNewShieldsPopup()) {
        ChangeScreen(PanelKind::CastleBuilding);
        // The building panel's target bubble goes off with the shields popup
        // once the panel offers it.
        co_await NextFrame{};
        WaitWhile shieldsPopup([] { return IsPopupActive(PanelKind::ShieldsCounter); });
        co_await shieldsPopup;
        co_await NextFrame{};
    }

    if (Managers::InvasionsManager::TryShowInvasionsScreen()) {
        co_await NextFrame{};
        WaitWhile invasionsScreen([] { return IsScreen(PanelKind::CastleInvasions); });
        co_await invasionsScreen;
        // The raids may have changed the castle and the wallet.
        InitProgression(0);
    }

    // A full castle goes to the build even with an empty wallet, since only Build completes it and
    // moves on. A negative count plays the decrease instead.
    const int bricks = WalletBricks();
    if (bricks > 0 || _currentProgression >= 1.0f) {
        co_await Build();
        ChangeScreen(PanelKind::Menu);
    } else if (bricks == 0) {
        if (::Animation* idle = _idleAnimation.Get()) idle->Play();
        ChangeScreen(PanelKind::Menu);
    } else {
        co_await DecreaseSequence(0.7f, 0);
    }
    SetIsInBuildingProcess(false);
}

// The castle index is read once, before anything is awaited, so every event of this run carries
// the castle the run began with.
Routine BuildingSequence::Build() {
    const int castle = Managers::CastlesManager::GetCurrentCastleIndex();
    ChangeScreen(PanelKind::CastleBuilding);
    co_await NextFrame{};

    const float cost = static_cast<float>(Managers::CastlesManager::GetCurrentCastleBricksCost());
    // This must be worked out before the current progression is overwritten below. Going from 0.5
    // to 0.75 of a castle costing 200 gives 50 bricks; if the parts already spent 45 of them,
    // SpendBricks charges the remaining 5 and counts no further attempt.
    const int bricks = Mathf::RoundToInt((_nextProgression - _currentProgression) * cost);
    int spentByParts = 0;
    if (_currentProgression < 1.0f) {
        Raise(GameEvents::OnBuildingStarted, castle);
        if (BuildHub* hub = _currentHub.Get()) {
            co_await hub->StartBuild(_currentProgression, _nextProgression);
            // The hub is fetched again because it may have gone away while the build was awaited.
            if (BuildHub* built = _currentHub.Get()) spentByParts = built->BricksSpentInBuild();
        }
        Raise(GameEvents::OnBuildingEnded, castle);
    }

    _currentProgression = _nextProgression;
    // The finished parts' bricks are in the castle already.
    Managers::CastlesManager::SpendBricks(bricks - spentByParts, spentByParts == 0);
    UpdateProgression();
    Raise(GameEvents::OnCastleBuildingCompleted, castle, _nextProgression);

    if (_nextProgression >= 1.0f || _currentProgression >= 1.0f) {
        // The unlock still refers to the finished castle, so it comes before the castle is marked
        // completed and the location changes.
        co_await UnlockUnit(castle);
        co_await ShowLeaguePopups();
        CurrentCastleCompleted();
        Raise(GameEvents::OnNextCastleReached);
        co_await ChangeLocation();
        co_await ShowNewAvatarPopup();
        co_await ShowLeaguePopups();
    } else {
        co_await ShowNewAvatarPopup();
        co_await ShowLeaguePopups();
    }

    ShowAfterBuildingInterstitial();
    Managers::InventoryManager::UpdateAvailableUnits();
    if (::Animation* idle = _idleAnimation.Get()) idle->Play();
}

}  // namespace Vantu::BuildingMeta
