// Debug builds: the cheat keys and gestures of the debug routine, and the
// popup-queue test on the M key.

#include "battle/flow/GameService.h"

#include "core/app/IWalletService.h"
#include "core/app/ISceneService.h"
#include "core/app/Services.h"
#include "core/managers/CardPacksHelper.h"
#include "core/managers/DrawEnergyManager.h"
#include "core/managers/MissionEnergyManager.h"
#include "core/services/tweens/TweenExtensions.h"
#include "core/services/tweens/TweensHost.h"
#include "core/services/ui/IMenuPanelsUI.h"
#include "core/services/ui/IUIController.h"
#include "meta/config/MetaConfig.h"
#include "ui/framework/panels/PopupUI.h"

#include <engine/input/Input.h>
#include <engine/input/KeyCode.h>
#include <engine/loop/Waits.h>

#include <cmath>

namespace Vantu {

namespace {

/// More touches than this open or close the debug popup.
constexpr int DEBUG_TOUCHES = 4;
/// A shake of the device around x faster than this does the same.
constexpr float DEBUG_GYRO_RATE = 10.0f;
// Seconds the coroutine rests after a toggle. The release wait below does not look at the gyro, so
// this pause is what keeps one shake from toggling the popup on several passes.
constexpr float DEBUG_TOGGLE_PAUSE = 0.5f;
// Added on each pass while E is held, since that key is not part of the release wait.
constexpr float ENERGY_CHEAT = 100.0f;
constexpr int MISSION_ENERGY_CHEAT = 5;
constexpr int CHEAT_CARD_PACK = 1;

/// Where the popup-queue test shows its tip, and for how long.
constexpr Vector3 TEST_TIP_POSITION{0.0f, 300.0f, 0.0f};
constexpr float TEST_TIP_TIME = 1.0f;

}  // namespace

// Runs until the routine is stopped from outside, as the loop has no exit of its own.
Routine GameService::DebugCoroutine() {
    while (true) {
        if (DebugStep()) {
            co_await WaitForSeconds{DEBUG_TOGGLE_PAUSE};
        }
        // Waits for the fingers, D and R to be released, so holding R for two seconds restarts
        // once. E and F are left out and act again on later passes.
        WaitWhile held([] {
            return Input::touchCount() > DEBUG_TOUCHES || Input::GetKey(KeyCode::D) || Input::GetKey(KeyCode::R);
        });
        co_await held;
        // S and Q are read with GetKeyDown, which stays true for a whole frame; giving up the
        // frame here keeps one press from being seen by two passes.
        co_await NextFrame{};
    }
}

// Four touches are not enough and five are. The absolute value lets a turn either way count, so a
// rate of -12 toggles just like 12.
bool GameService::DebugToggleAsked() {
    return Input::touchCount() > DEBUG_TOUCHES || Input::GetKey(KeyCode::D) ||
           std::fabs(Input::gyroRotationRate().x) > DEBUG_GYRO_RATE;
}

/// One pass of the debug keys; true when the debug popup was opened or closed.
bool GameService::DebugStep() {
    // The toggle is tested first and ends the pass, so D held together with R opens or closes the
    // popup without restarting.
    if (DebugToggleAsked()) {
        ToggleDebugPopup();
        return true;
    }
    if (Input::GetKey(KeyCode::R)) {
        Restart();
    } else if (IsGameScene()) {
        DebugBattleKeys();
    } else if (Input::GetKeyDown(KeyCode::Q)) {
        Managers::MissionEnergyManager::TryBuy(MISSION_ENERGY_CHEAT);
    }
    return false;
}

void GameService::DebugBattleKeys() {
    // S and F settle the battle, so they need one that is running; E works in the game scene at
    // any time.
    const bool fighting = _levelStarted && !_battleOver;
    if (Input::GetKeyDown(KeyCode::S) && fighting) {
        // Without a wallet only the coins are skipped; the card pack and the victory still follow.
        // Both rewards are added before Victory raises its events.
        if (IWalletService* wallet = Services::Wallet()) {
            wallet->AddLevelReward(RewardType::Coins, MetaConfig::LevelWinReward() + MetaConfig::SmallBunchReward() +
                                                          MetaConfig::BigBunchReward());
        }
        Managers::CardPacksHelper::AddLevelCardPack(CHEAT_CARD_PACK);
        Victory();
    } else if (Input::GetKey(KeyCode::F) && fighting) {
        // F is read as held, so this can be reached on several passes; the _gameOver check in
        // Defeat lets only the first one count.
        Defeat();
    } else if (Input::GetKey(KeyCode::E)) {
        Managers::DrawEnergyManager::AddEnergy(ArmyType::Player, ENERGY_CHEAT, false);
    }
}

void GameService::ToggleDebugPopup() {
    IUIController* ui = Services::UI();
    if (ui == nullptr) return;
    UI::PopupUI* popup = ui->FindPopup(PanelKind::Debug);
    if (popup != nullptr && popup->IsShowed()) {
        ui->HidePopup(PanelKind::Debug);
    } else {
        ui->ShowPopup(PanelKind::Debug);
    }
}

// The popups depend on their queue order: the choice made in the no-ads offer is stored in
// _noAdsTestResult, and the tip after it reads that field when its own turn comes.
void GameService::PopupQueueTest() {
    IUIController* ui = Services::UI();
    if (ui == nullptr) return;
    _noAdsTestResult.clear();
    // The callbacks run later, when the service may be gone, so they hold a Ref and ask it for the
    // live object before touching a field.
    Ref<GameService> self(this);
    ui->ShowPopupQueued(PanelKind::RateUs);
    ui->ShowPopupQueued(PanelKind::NoAdsOffer, nullptr, [self](UI::PopupUI* popup) {
        auto* offer = dynamic_cast<INoAdsOfferUI*>(popup);
        if (offer == nullptr) return;
        offer->Init(
            [self] {
                if (GameService* live = self.Get()) live->_noAdsTestResult = "play with ads";
            },
            [self] {
                if (GameService* live = self.Get()) live->_noAdsTestResult = "play without ads";
            });
    });
    ui->ShowPopupQueued(PanelKind::Tips, nullptr, [self](UI::PopupUI* popup) {
        GameService* live = self.Get();
        auto* tips = dynamic_cast<ITipsUI*>(popup);
        if (live == nullptr || tips == nullptr) return;
        // The text is built when the tip appears, not when it is queued. After the first choice it
        // ends in "play with ads"; with no choice made the result part is empty.
        tips->ShowOnPosition(TEST_TIP_POSITION, "Congratulations!! No ads Result = " + live->_noAdsTestResult);
        TweensHost* host = Services::TweensHost();
        if (host == nullptr) return;
        Ref<UI::PopupUI> shown(popup);
        TweenExtensions::TweenSequence(host, {TweenExtensions::TweenDelay(host, TEST_TIP_TIME),
                                              TweenExtensions::TweenCallback(host, [shown] {
                                                  if (UI::PopupUI* live = shown.Get()) live->Hide(false);
                                              })});
    });
    ui->ShowPopupQueued(PanelKind::ShopDescriptionPacks);
}

}  // namespace Vantu
