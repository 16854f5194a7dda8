// The rewards queue, granting each reward at once until the reward popups
// take over the showing (the card packs already go through theirs).

#include "core/managers/RewardsManager.h"

#include "core/app/IWalletService.h"
#include "core/app/Services.h"
#include "core/managers/ChestsManager.h"
#include "core/managers/InventoryManager.h"
#include "core/services/ui/IUIController.h"
#include "core/storage/ShopStorage.h"
#include "core/storage/Storages.h"
#include "ui/framework/panels/PopupUI.h"

#include <engine/core/Ref.h>
#include <engine/core/StaticSlot.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

namespace Vantu::Managers {

namespace {

using Callback = std::function<void()>;

struct State {
    std::deque<GlobalRewardData> queue;
    Ref<UI::PopupUI> lastShowedPopup;
};

StaticSlot<State> g_state("RewardsManager");

void SaveNotAppliedRewards() {
    const std::deque<GlobalRewardData>& queue = g_state->queue;
    ShopStorage::Data().SavedRewardsQueue.assign(queue.begin(), queue.end());
    Storages::Save<ShopStorage>();
}

// A waiting reward put back in front of a new batch: its multiplier offer
// stays behind, its code counts as set when it names a pack.
GlobalRewardData Requeued(const GlobalRewardData& waiting) {
    GlobalRewardData copy;
    copy.RewardType = waiting.RewardType;
    copy.FlowReason = waiting.FlowReason;
    copy.FlowPlace = waiting.FlowPlace;
    copy.Count = waiting.Count;
    copy.CardPackCode = waiting.CardPackCode;
    if (waiting.CardPackCode != 0) copy.SetCardPackCode(waiting.CardPackCode);
    return copy;
}

// The rewards still waiting end up before the new ones (in reverse order),
// then everything is sorted by kind, keeping the order within a kind.
void AddRewardsToQueue(std::vector<GlobalRewardData> rewards) {
    std::deque<GlobalRewardData>& queue = g_state->queue;
    while (!queue.empty()) {
        rewards.insert(rewards.begin(), Requeued(queue.front()));
        queue.pop_front();
    }
    std::stable_sort(rewards.begin(), rewards.end(), [](const GlobalRewardData& a, const GlobalRewardData& b) {
        return RewardsManager::OrderKey(a.RewardType) < RewardsManager::OrderKey(b.RewardType);
    });
    queue.assign(rewards.begin(), rewards.end());
    SaveNotAppliedRewards();
}

std::optional<MortalEntityType> BoosterSpell(RewardType type) {
    switch (type) {
        case RewardType::BoosterMeteor: return MortalEntityType::FireballConsumSpell;
        case RewardType::BoosterArrows: return MortalEntityType::ArrowsHeilSpell;
        case RewardType::BoosterRage: return MortalEntityType::RageSpell;
        default: return std::nullopt;
    }
}

void GrantBooster(const GlobalRewardData& booster) {
    if (const auto spell = BoosterSpell(booster.RewardType)) {
        InventoryManager::AddSpellUses(*spell, booster.FlowReason, booster.FlowPlace, booster.Count);
    }
}

void GrantToWallet(WalletType walletType, const GlobalRewardData& reward) {
    if (IWalletService* wallet = Services::Wallet()) {
        wallet->AddWallet(walletType, reward.FlowReason, reward.FlowPlace, reward.Count, false);
    }
}

// The card-reward popup when the packs were handed to it.
void NoteCardsRewardPopup() {
    IUIController* ui = Services::UI();
    UI::PopupUI* popup = ui != nullptr ? ui->FindPopup(PanelKind::CardsReward) : nullptr;
    if (popup != nullptr && popup->IsShowed()) g_state->lastShowedPopup = Ref<UI::PopupUI>(popup);
}

void ApplyRewardsNow(std::vector<GlobalRewardData> rewards, const Callback& onCompleted, bool multiplyAvailable);

// `onCompleted` runs when the reward's popup closes, or at once without one.
void ApplyReward(const GlobalRewardData& reward, const Callback& onCompleted) {
    switch (reward.RewardType) {
        case RewardType::CardsPack:
            InventoryManager::AddCardsPack(std::vector<int>(static_cast<std::size_t>(std::max(reward.Count, 0)),
                                                            reward.CardPackCode),
                                           reward.FlowReason, reward.FlowPlace, onCompleted);
            NoteCardsRewardPopup();
            return;
        case RewardType::Cards:
            InventoryManager::AddAndOpenCards(reward.Count, reward.CardPackCode, reward.FlowReason, reward.FlowPlace,
                                              onCompleted);
            NoteCardsRewardPopup();
            return;
        case RewardType::Chest: {
            // Behind other rewards the contents join them in key order;
            // alone they are a batch of their own.
            const bool othersWait = !g_state->queue.empty();
            std::vector<GlobalRewardData> contents = ChestsManager::GetChestRewards(reward.CardPackCode);
            if (othersWait) {
                AddRewardsToQueue(std::move(contents));
                if (onCompleted) onCompleted();
            } else {
                ApplyRewardsNow(std::move(contents), onCompleted, false);
            }
            return;
        }
        case RewardType::SomeBooster:
            for (const GlobalRewardData& booster : ChestsManager::GetRandomBoosters(reward.Count)) {
                GlobalRewardData granted = booster;
                granted.FlowReason = reward.FlowReason;
                granted.FlowPlace = reward.FlowPlace;
                GrantBooster(granted);
            }
            break;
        case RewardType::BoosterMeteor:
        case RewardType::BoosterArrows:
        case RewardType::BoosterRage: GrantBooster(reward); break;
        case RewardType::UnitUnlock: {
            const auto unit = static_cast<MortalEntityType>(reward.Count);
            if (!InventoryManager::IsUnitUnlocked(unit)) InventoryManager::UnlockUnit(unit);
            break;
        }
        case RewardType::Coins:
        case RewardType::Bricks:
        case RewardType::Skipit:
        case RewardType::Gems:
            if (IWalletService* wallet = Services::Wallet()) GrantToWallet(wallet->RewardToWalletType(reward.RewardType), reward);
            break;
        case RewardType::PvpTickets: GrantToWallet(WalletType::PvpTickets, reward); break;
        case RewardType::RaidPoint: GrantToWallet(WalletType::RaidPoint, reward); break;
        // Nothing grants these yet: coin bunches are worth what the reward
        // popup will make of them, shields and the no-ads purchase have no
        // operation to take them.
        default: break;
    }
    if (onCompleted) onCompleted();
}

void ApplyNextReward(const Callback& onCompleted) {
    std::deque<GlobalRewardData>& queue = g_state->queue;
    if (queue.empty()) {
        if (onCompleted) onCompleted();
        return;
    }
    const GlobalRewardData reward = queue.front();
    queue.pop_front();
    // Saved before it is granted: a reward in hand is never granted twice.
    SaveNotAppliedRewards();
    ApplyReward(reward, [onCompleted] { ApplyNextReward(onCompleted); });
}

void ApplyRewardsNow(std::vector<GlobalRewardData> rewards, const Callback& onCompleted, bool multiplyAvailable) {
    g_state->queue.clear();
    // The batch shares the look of the last pack named explicitly.
    std::optional<int> sharedCode;
    for (GlobalRewardData& reward : rewards) {
        reward.CanBeMultiplied = multiplyAvailable;
        if (reward.PackCodeSetted()) sharedCode = reward.CardPackCode;
    }
    if (sharedCode) {
        for (GlobalRewardData& reward : rewards) {
            if (!reward.PackCodeSetted()) reward.SetCardPackCode(*sharedCode);
        }
    }
    AddRewardsToQueue(std::move(rewards));
    ApplyNextReward(onCompleted);
}

}  // namespace

void RewardsManager::ApplyRewards(const std::vector<GlobalRewardData>& rewards, const std::function<void()>& onCompleted,
                                  bool multiplyAvailable) {
    ApplyRewardsNow(rewards, onCompleted, multiplyAvailable);
}

int RewardsManager::OrderKey(RewardType rewardType) {
    switch (rewardType) {
        case RewardType::UnitUnlock: return -300;
        case RewardType::Chest: return -200;
        case RewardType::CardsPack:
        case RewardType::Cards: return -100;
        case RewardType::BoosterMeteor:
        case RewardType::BoosterArrows:
        case RewardType::BoosterRage: return 100;
        default: return 0;
    }
}

UI::PopupUI* RewardsManager::LastShowedPopup() { return g_state->lastShowedPopup.Get(); }

}  // namespace Vantu::Managers
