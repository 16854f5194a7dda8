// The finish part's rewards: the coin multiplier after a rewarded ad, the
// counters that fly the extra coins into the loot lines, and the hand-over
// of the level's packs and boosters to the rewards queue.
#include "battle/screens/finish/FinishUI.h"

#include "battle/screens/finish/LevelCardPacks.h"
#include "core/managers/CardPacksHelper.h"
#include "battle/screens/finish/MultiplierBarUI.h"
#include "battle/screens/finish/RewardsContainer.h"
#include "battle/screens/finish/RewardsItem.h"
#include "core/app/IGameService.h"
#include "core/app/IWalletService.h"
#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/managers/ChestsManager.h"
#include "core/managers/FeedbackManager.h"
#include "core/managers/RewardsManager.h"
#include "core/services/tweens/TweenExtensions.h"
#include "core/services/ui/IUIController.h"
#include "core/util/RectExtensions.h"
#include "ui/framework/panels/PopupUI.h"
#include "ui/widgets/counters/WalletMultiplierUI.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/serialization/Instantiate.h>
#include <engine/ui/Image.h>
#include <engine/ui/RectTransform.h>

#include <vector>

namespace Vantu::UI {
namespace {

// Spacing between the starts of two flights: the first line starts at 0, the second at 0.5, the
// third at 1.0.
constexpr float FLIGHT_INTERVAL = 0.5f;
// Added to a line's own flight delay, so the badge of the second line appears at 0.5 + 0.3 = 0.8,
// shortly after its flight began.
constexpr float BADGE_DELAY = 0.3f;
constexpr float FLIGHT_OFFSET_FACTOR = 30.0f;
constexpr float INSANE_MULTIPLIER = 2.0f;
constexpr Color INSANE_MULTIPLIER_COLOR{0.35f, 0.8f, 0.95f, 1.0f};

// Without a wallet the amount reads as 0, which the callers here treat as a reward that was not
// earned.
int InLevelReward(RewardType type) {
    IWalletService* wallet = Services::Wallet();
    return wallet != nullptr ? wallet->InLevelReward(type) : 0;
}

MultiplierBarUI::ArrowPlayMode RestartMode(bool slowed) {
    return slowed ? MultiplierBarUI::ArrowPlayMode::SlowDown : MultiplierBarUI::ArrowPlayMode::Default;
}

}  // namespace

// ---- multiplier -------------------------------------------------------------------

void FinishUI::RequestReward(bool hasAds) {
    // The needle stops as soon as the ad is asked for, not when it ends, so the range the player
    // aimed at is the one kept in `_multiplier`. OnMultiplyUsed starts the swing again if the ad
    // gives no reward. With no ad to show, the needle keeps swinging.
    if (_nextPressed || _multiplyApplied || !hasAds) return;
    if (MultiplierBarUI* bar = _multiplierBar.Get()) bar->Claim(_multiplier);
}

void FinishUI::OnMultiplyUsed(bool rewarded) {
    if (rewarded) {
        MultiplyReward();
        return;
    }
    // An unrewarded report that comes after next was pressed or after the coins were multiplied
    // must not set the claimed needle moving again.
    if (_nextPressed || _multiplyApplied) return;
    if (MultiplierBarUI* bar = _multiplierBar.Get()) bar->Play(RestartMode(SlowDownMultiplyArrow()));
}

void FinishUI::MultiplyReward() {
    // Once per showing, and only while the level's rewards are still on the
    // screen: an ad that reports its reward twice, or closes after next
    // handed the level over, must not pay the extra coins again.
    if (_nextPressed || _multiplyApplied) return;
    // Set before any other step, so that a repeated call, or a new RequestReward, stops at its
    // guard and cannot change `_multiplier` again.
    _multiplyApplied = true;
    // Claim writes `_multiplier` through its reference parameter. Without a bar, the value stored
    // earlier is the one applied.
    if (MultiplierBarUI* bar = _multiplierBar.Get()) bar->Claim(_multiplier);
    // The wallet must be multiplied before RefreshItems, which reads the new in-level amounts back
    // as the targets of the flights.
    if (IWalletService* wallet = Services::Wallet()) wallet->MultiplyLevelReward(_multiplier);
    RefreshItems();
    UpdateAdButtons(false);
    RaiseClaimedEvents();
}

// Raises the general event first, then one for the band the multiplier falls in. The limits lie
// just under the whole numbers, so a value slightly below 2 still counts as 2: 1.5 raises
// Claimed1, 2.0 raises Claimed2 and 3.0 raises Claimed3. From 3.9 up only the general event is
// raised.
void FinishUI::RaiseClaimedEvents() {
    Raise(GameEvents::OnFinishMultiplierClaimed);
    if (_multiplier < 1.9f) {
        Raise(GameEvents::OnFinishMultiplierClaimed1);
    } else if (_multiplier < 2.9f) {
        Raise(GameEvents::OnFinishMultiplierClaimed2);
    } else if (_multiplier < 3.9f) {
        Raise(GameEvents::OnFinishMultiplierClaimed3);
    }
}

// Only puts the badge on the coin and brick lines; the amounts in the wallet are not touched here.
void FinishUI::EnableInsaneMultipliers() {
    RewardsContainer* container = _rewardsContainer.Get();
    if (container == nullptr) return;
    for (RewardsItem* item : container->GetItems()) {
        const RewardType type = item->GetRewardType();
        if (type == RewardType::Coins || type == RewardType::Bricks) {
            item->SetMultiply(INSANE_MULTIPLIER, INSANE_MULTIPLIER_COLOR);
        }
    }
}

// ---- flights into the loot lines --------------------------------------------------

void FinishUI::RefreshItems() {
    // Read once, before the delays, so that the badges of one claim share the same value and
    // colour however late they appear.
    float value = 0.0f;
    Color color;
    if (MultiplierBarUI* bar = _multiplierBar.Get()) bar->GetValue(value, color);
    _flightsStarted = 0;
    _flightsEnded = 0;

    RewardsContainer* container = _rewardsContainer.Get();
    const std::vector<RewardsItem*> items = container != nullptr ? container->GetItems() : std::vector<RewardsItem*>{};
    for (RewardsItem* item : items) {
        const RewardType type = item->GetRewardType();
        // Skipped lines get neither a flight nor a badge, and they use up no delay slot, so the
        // remaining flights stay evenly spaced.
        if (type == RewardType::CardsPack || type == RewardType::Bricks) continue;
        const float delay = static_cast<float>(_flightsStarted) * FLIGHT_INTERVAL;
        FlyIntoItem(item, InLevelReward(type), delay);
        const Ref<RewardsItem> line(item);
        // The callback holds the line through a Ref and looks it up when it fires, because the
        // line may be gone by then.
        _pending.push_back(TweenExtensions::TweenDelay(this, delay + BADGE_DELAY)->OnComplete([line, value, color] {
            RewardsItem* live = line.Get();
            if (live == nullptr) return;
            live->SetMultiply(value, color);
            live->PlayEffectAdditive();
            Raise(GameEvents::OnFinishMultiplierAppliedOnItem);
        }));
        // Raised after the delay was worked out, so the delay counts only the flights before this
        // one.
        ++_flightsStarted;
    }
    // With no flight there is no OnFlightEnded call to hide the bar, so it is hidden here.
    if (_flightsStarted == 0) SetShowParameterOfBar(false);
}

// Makes the counter at once but starts its flow after `delay`. CreateWallet can return null; the
// flight is still scheduled, because RefreshItems counts it either way.
void FinishUI::FlyIntoItem(RewardsItem* item, int target, float delay) {
    WalletMultiplierUI* counter = CreateWallet(item);
    const Ref<RewardsItem> line(item);
    const Ref<WalletMultiplierUI> wallet(counter);
    const Ref<MultiplierBarUI> bar(_multiplierBar.Get());
    _pending.push_back(TweenExtensions::TweenDelay(this, delay)->OnComplete([this, line, wallet, bar, target] {
        WalletMultiplierUI* live = wallet.Get();
        // A flight without a counter must still be reported as ended, or `_flightsEnded` would
        // never reach `_flightsStarted` and the bar would stay up.
        if (live == nullptr) {
            OnFlightEnded(line, wallet);
            return;
        }
        Vector3 from;
        if (MultiplierBarUI* source = bar.Get()) {
            // From the glow of the claimed range; from the bar itself when the needle is in none.
            const MultiplierBarUI::RangeContainer* range = source->GetContrainer();
            const GameObject* glow = range != nullptr ? range->SourceRangeGlow.Get() : nullptr;
            from = RectExtensions::GetAnchoredScreenPosition3D(glow != nullptr ? glow->transform()
                                                                                 : source->transform());
        }
        // Only the difference flies: a line showing 100 whose reward is now 300 receives 200.
        live->AnimatedWalletFlow(target - live->Count(), Vector2{from.x, from.y}, WalletMaster::FlowType::In,
                                 [this, line, wallet] { OnFlightEnded(line, wallet); }, FLIGHT_OFFSET_FACTOR, {}, 0);
    }));
}

// Runs once for each flight, whether or not its counter lived to fly. With two flights the first
// call compares 1 with 2 and leaves the bar; the second compares 2 with 2 and hides it.
void FinishUI::OnFlightEnded(const Ref<RewardsItem>& line, const Ref<WalletMultiplierUI>& wallet) {
    if (RewardsItem* live = line.Get()) live->StopEffectAdditive();
    if (WalletMultiplierUI* counter = wallet.Get()) Destroy(counter->gameObject());
    ++_flightsEnded;
    if (_flightsEnded >= _flightsStarted) SetShowParameterOfBar(false);
}

void FinishUI::SetShowParameterOfBar(bool show) { SetShowParameter(_multiplierBarAnimator.Get(), show); }

// Clones the master counter under the loot line and ties it to that line's own icon and count
// text. Returns null when the master, the line or the counter component is missing, which
// FlyIntoItem accepts.
WalletMultiplierUI* FinishUI::CreateWallet(RewardsItem* rewardsItem) {
    WalletMultiplierUI* master = _masterWallet.Get();
    if (master == nullptr || rewardsItem == nullptr) return nullptr;
    GameObject* copy = Instantiate(master->gameObject(), rewardsItem->transform());
    auto* counter = copy != nullptr ? copy->GetComponent<WalletMultiplierUI>() : nullptr;
    if (counter == nullptr) return nullptr;
    ::RectTransform* icon = rewardsItem->Icon() != nullptr ? rewardsItem->Icon()->rectTransform() : nullptr;
    counter->Init(rewardsItem->GetRewardType(), icon, rewardsItem->CountText());
    // Starts from the number the line shows now, before the multiplication, so that FlyIntoItem
    // can work out the extra amount.
    counter->UpdateCount(rewardsItem->Count);
    copy->SetActive(true);
    return counter;
}

// ---- hand-over --------------------------------------------------------------------

void FinishUI::ApplyRewardFinished() {
    // The hand-over ends in loading the next level, so a second call must do nothing.
    if (_rewardApplied) return;
    _rewardApplied = true;
    Managers::FeedbackManager::StopMoneySounds();

    using Managers::GlobalRewardData;
    std::vector<GlobalRewardData> rewards;
    // The amount only decides whether there are packs to unpack; the number of entries comes from
    // the unpacked codes. Each code becomes its own reward with a count of 1, since one entry
    // carries one pack code.
    if (InLevelReward(RewardType::CardsPack) > 0) {
        IWalletService* wallet = Services::Wallet();
        const CurrencyFlowPlace place =
            wallet != nullptr ? wallet->GetCurrentLevelFlowType() : CurrencyFlowPlace::Other;
        for (int code : Managers::CardPacksHelper::UnpackLevelCardPacks()) {
            GlobalRewardData pack;
            pack.RewardType = RewardType::CardsPack;
            pack.FlowReason = CurrencyFlowReason::Progression;
            pack.FlowPlace = place;
            pack.Count = 1;
            pack.SetCardPackCode(code);
            rewards.push_back(pack);
        }
    }
    if (const int boosters = InLevelReward(RewardType::SomeBooster); boosters > 0) {
        for (const GlobalRewardData& booster : Managers::ChestsManager::GetRandomBoosters(boosters)) {
            rewards.push_back(booster);
        }
    }

    IGameService* game = Services::Game();
    // Nothing to present: go straight to the next level without hiding the screen or using the
    // rewards queue.
    if (rewards.empty()) {
        if (game != nullptr) game->LoadNextLevel();
        return;
    }
    if (IUIController* ui = Services::UI()) ui->HideCurrentScreen();
    // Loading the next level is left to the callback. It looks up the popup and the game service
    // when it runs instead of keeping pointers taken now.
    Managers::RewardsManager::ApplyRewards(rewards, [] {
        if (PopupUI* popup = Managers::RewardsManager::LastShowedPopup()) popup->Show(false);
        if (IGameService* next = Services::Game()) next->LoadNextLevel();
    }, false);
}

}  // namespace Vantu::UI
