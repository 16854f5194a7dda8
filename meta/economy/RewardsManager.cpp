// The rewards queue: one reward popup at a time, the rewards not yet
// granted kept in the shop save until their popup has granted them.

#include "core/managers/RewardsManager.h"

#include "core/app/Services.h"
#include "core/managers/ChestsManager.h"
#include "core/managers/InventoryManager.h"
#include "core/managers/PurchasesManager.h"
#include "core/services/ui/IUIController.h"
#include "core/storage/ShopStorage.h"
#include "core/storage/Storages.h"
#include "core/util/Debug.h"
#include "meta/economy/IItemsRewardScreenUI.h"
#include "meta/economy/RewardGrant.h"
#include "ui/framework/panels/PopupUI.h"

#include <engine/core/Ref.h>
#include <engine/core/StaticSlot.h>

#include <algorithm>
#include <climits>
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace Vantu::Managers {

namespace {

using Callback = std::function<void()>;

// The background of a random booster set.
constexpr int SOME_BOOSTER_PACK_CODE = 21;

struct State {
    std::deque<GlobalRewardData> queue;
    // The reward whose turn has come (or the boosters shown with it) until
    // its popup has granted it: saved in front of the queue meanwhile.
    std::vector<GlobalRewardData> inHand;
    // Rewards whose popup closed before granting them: still saved, shown
    // again when the menu next asks for the missing rewards.
    std::vector<GlobalRewardData> deferred;
    // A chain of reward popups is under way, from its first reward until
    // the queue has run empty.
    bool running = false;
    // Numbers the turns, so a grant reported for an earlier turn changes nothing.
    int turn = 0;
    // The callbacks of every batch the chain shows, in the order they came.
    std::vector<Callback> completions;
    Ref<UI::PopupUI> lastShowedPopup;
};

StaticSlot<State> g_state("RewardsManager");

void ApplyNextReward();

// The menu shows the preview of a unit that has just become available.
// STAND-IN: menu screens
void TryShowNewUnitPreviewScreen() {}

void MarkGranted(int turn) {
    State& state = *g_state;
    if (turn != state.turn || state.inHand.empty()) return;
    state.inHand.clear();
    RewardsManager::SaveNotAppliedRewards();
}

// A continuation that runs at most once, whoever calls it.
Callback Once(Callback callback) {
    auto pending = std::make_shared<Callback>(std::move(callback));
    return [pending] {
        Callback run = std::exchange(*pending, nullptr);
        if (run) run();
    };
}

// Every reward of the batch offers the multiplier or none does; the batch
// shares the look of the last pack named explicitly.
void PrepareBatch(std::vector<GlobalRewardData>& rewards, bool multiplyAvailable) {
    std::optional<int> sharedCode;
    for (GlobalRewardData& reward : rewards) {
        reward.CanBeMultiplied = multiplyAvailable;
        if (reward.PackCodeSetted()) sharedCode = reward.CardPackCode;
    }
    if (!sharedCode) return;
    for (GlobalRewardData& reward : rewards) {
        if (!reward.PackCodeSetted()) reward.SetCardPackCode(*sharedCode);
    }
}

// A waiting reward put back in front of new ones: its multiplier offer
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
    RewardsManager::SaveNotAppliedRewards();
}

void Submit(std::vector<GlobalRewardData> rewards, const Callback& onCompleted, bool multiplyAvailable) {
    PrepareBatch(rewards, multiplyAvailable);
    State& state = *g_state;
    if (state.running) {
        // One chain of popups at a time: the batch waits its turn with the others.
        AddRewardsToQueue(std::move(rewards));
        state.completions.push_back(onCompleted);
        return;
    }
    state.running = true;
    state.completions = {onCompleted};
    state.queue.clear();
    AddRewardsToQueue(std::move(rewards));
    ApplyNextReward();
}

// A popup the chain left open must not call into a later turn.
void RemoveRewardPopupsCallbacks() {
    IUIController* ui = Services::UI();
    if (ui == nullptr) return;
    for (PanelKind kind : {PanelKind::CardsReward, PanelKind::ItemsRewardScreen}) {
        if (UI::PopupUI* popup = ui->FindPopup(kind)) popup->RemoveOnCloseEvents();
    }
}

void NoteCardsRewardPopup() {
    IUIController* ui = Services::UI();
    if (UI::PopupUI* popup = ui != nullptr ? ui->FindPopup(PanelKind::CardsReward) : nullptr) {
        g_state->lastShowedPopup = Ref<UI::PopupUI>(popup);
    }
}

std::vector<RewardData> AsRewardDatas(const std::vector<GlobalRewardData>& rewards) {
    std::vector<RewardData> datas;
    datas.reserve(rewards.size());
    for (const GlobalRewardData& reward : rewards) datas.push_back({reward.RewardType, reward.Count});
    return datas;
}

// The items popup grants the rewards when the player claims them; without
// one they are granted here, at once.
void ShowItems(const std::vector<RewardData>& rewards, const GlobalRewardData& source, int packCode,
               bool multiplyAvailable, int turn, const Callback& onCompleted) {
    IUIController* ui = Services::UI();
    UI::PopupUI* popup = ui != nullptr ? ui->FindPopup(PanelKind::ItemsRewardScreen) : nullptr;
    auto* items = dynamic_cast<IItemsRewardScreenUI*>(popup);
    if (items == nullptr || ui->ShowPopup(PanelKind::ItemsRewardScreen, onCompleted) != popup) {
        for (const RewardData& reward : rewards) {
            RewardGrant::Grant(reward, source.FlowReason, source.FlowPlace, nullptr, nullptr);
        }
        MarkGranted(turn);
        onCompleted();
        return;
    }
    g_state->lastShowedPopup = Ref<UI::PopupUI>(popup);
    items->SetOnGranted([turn] { MarkGranted(turn); });
    items->Init(rewards, source.FlowReason, source.FlowPlace, packCode, multiplyAvailable);
}

// Boosters sort last, so when one comes up the rest of the queue are the
// batch's other boosters: all of them show in one popup.
void ShowBoosters(const GlobalRewardData& reward, int turn, const Callback& onCompleted) {
    State& state = *g_state;
    std::vector<GlobalRewardData> shown(state.queue.begin(), state.queue.end());
    shown.push_back(reward);
    state.queue.clear();
    // They all stay saved until the popup has granted them.
    state.inHand = shown;
    RewardsManager::SaveNotAppliedRewards();
    ShowItems(AsRewardDatas(shown), reward, reward.CardPackCode, false, turn, onCompleted);
}

// A chest gives way to its contents in the same save: behind other rewards
// they join them in key order; alone they are a batch of their own.
void OpenChest(const GlobalRewardData& chest, const Callback& onCompleted) {
    State& state = *g_state;
    const bool othersWait = !state.queue.empty();
    std::vector<GlobalRewardData> contents = RewardsManager::UnpackChest(chest);
    if (!othersWait) PrepareBatch(contents, false);
    state.inHand.clear();
    AddRewardsToQueue(std::move(contents));
    onCompleted();
}

// Cards, unit unlocks and the no-ads period are granted at once (the cards
// before their popup shows), so they leave the saved list with the grant.
void ApplyTurn(const GlobalRewardData& reward, int turn, const Callback& onCompleted) {
    RemoveRewardPopupsCallbacks();
    switch (reward.RewardType) {
        case RewardType::CardsPack:
            MarkGranted(turn);
            NoteCardsRewardPopup();
            InventoryManager::AddCardsPack(std::vector<int>(static_cast<std::size_t>(std::max(reward.Count, 0)),
                                                            reward.CardPackCode),
                                           reward.FlowReason, reward.FlowPlace, onCompleted);
            return;
        case RewardType::Cards:
            MarkGranted(turn);
            NoteCardsRewardPopup();
            InventoryManager::AddAndOpenCards(reward.Count, reward.CardPackCode, reward.FlowReason, reward.FlowPlace,
                                              onCompleted);
            return;
        case RewardType::Chest: OpenChest(reward, onCompleted); return;
        case RewardType::SomeBooster: {
            std::vector<RewardData> boosters = AsRewardDatas(ChestsManager::GetRandomBoosters(reward.Count));
            ShowItems(boosters, reward, SOME_BOOSTER_PACK_CODE, false, turn, onCompleted);
            return;
        }
        case RewardType::NoAds:
            MarkGranted(turn);
            PurchasesManager::PurchaseNOADS();
            onCompleted();
            return;
        case RewardType::UnitUnlock: {
            MarkGranted(turn);
            const auto unit = static_cast<MortalEntityType>(reward.Count);
            if (!InventoryManager::IsUnitUnlocked(unit)) InventoryManager::UnlockUnit(unit);
            onCompleted();
            return;
        }
        default: break;
    }
    if (RewardsManager::IsBooster(reward.RewardType) && !g_state->queue.empty()) {
        ShowBoosters(reward, turn, onCompleted);
        return;
    }
    ShowItems({RewardData{reward.RewardType, reward.Count}}, reward, reward.CardPackCode, reward.CanBeMultiplied,
              turn, onCompleted);
}

void FinishChain() {
    State& state = *g_state;
    state.running = false;
    // A callback may start the next batch; the list it would join is a new one.
    const std::vector<Callback> completions = std::exchange(state.completions, {});
    for (const Callback& onCompleted : completions) {
        if (onCompleted) onCompleted();
    }
    TryShowNewUnitPreviewScreen();
}

void ApplyNextReward() {
    State& state = *g_state;
    if (!state.inHand.empty()) {
        Debug::LogWarning("Rewards: a reward popup closed before granting; the reward waits for the menu");
        state.deferred.insert(state.deferred.end(), state.inHand.begin(), state.inHand.end());
        state.inHand.clear();
    }
    if (state.queue.empty()) {
        RewardsManager::SaveNotAppliedRewards();
        FinishChain();
        return;
    }
    const GlobalRewardData reward = state.queue.front();
    state.queue.pop_front();
    state.inHand = {reward};
    const int turn = ++state.turn;
    RewardsManager::SaveNotAppliedRewards();
    const Callback next = Once([] { ApplyNextReward(); });
    try {
        ApplyTurn(reward, turn, next);
    } catch (const std::exception& e) {
        // A reward that cannot be handed out (a pack the config lacks) must
        // not hold up the chain, nor come back after every restart.
        Debug::LogException(e);
        if (turn == state.turn) state.inHand.clear();
        RewardsManager::SaveNotAppliedRewards();
        next();
    }
}

}  // namespace

void RewardsManager::ApplyRewards(const std::vector<GlobalRewardData>& rewards, const std::function<void()>& onCompleted,
                                  bool multiplyAvailable) {
    Submit(rewards, onCompleted, multiplyAvailable);
}

void RewardsManager::ApplyReward(const GlobalRewardData& reward, const std::function<void()>& onCompleted) {
    Submit({reward}, onCompleted, reward.CanBeMultiplied);
}

void RewardsManager::TryApplyMissingRewards(const std::function<void()>& onCompleted) {
    State& state = *g_state;
    if (state.running) {
        state.completions.push_back(onCompleted);
        return;
    }
    const std::vector<GlobalRewardData> saved = ShopStorage::Data().SavedRewardsQueue;
    if (saved.empty()) {
        if (onCompleted) onCompleted();
        return;
    }
    // The saved list already holds the rewards put off earlier in this run.
    state.deferred.clear();
    Submit(saved, onCompleted, false);
}

std::vector<GlobalRewardData> RewardsManager::UnpackChest(const GlobalRewardData& chestData) {
    return ChestsManager::GetChestRewards(chestData.CardPackCode);
}

bool RewardsManager::HasRewardsInQueue() { return !g_state->queue.empty(); }

UI::PopupUI* RewardsManager::LastShowedPopup() { return g_state->lastShowedPopup.Get(); }

bool RewardsManager::IsBooster(RewardType rewardType) {
    const int type = static_cast<int>(rewardType);
    return type >= static_cast<int>(RewardType::BoosterMeteor) && type <= static_cast<int>(RewardType::BoosterRage);
}

void RewardsManager::CombineRewards(std::vector<GlobalRewardData>& rewards) {
    for (std::size_t first = 0; first < rewards.size(); ++first) {
        if (rewards[first].RewardType != RewardType::CardsPack) continue;
        for (std::size_t later = first + 1; later < rewards.size();) {
            const GlobalRewardData& other = rewards[later];
            if (other.RewardType != RewardType::CardsPack || other.CardPackCode != rewards[first].CardPackCode) {
                ++later;
                continue;
            }
            const long long sum = static_cast<long long>(rewards[first].Count) + other.Count;
            rewards[first].Count = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
            rewards.erase(rewards.begin() + static_cast<std::ptrdiff_t>(later));
        }
    }
}

void RewardsManager::SaveNotAppliedRewards() {
    const State& state = *g_state;
    std::vector<GlobalRewardData>& saved = ShopStorage::Data().SavedRewardsQueue;
    saved.assign(state.deferred.begin(), state.deferred.end());
    saved.insert(saved.end(), state.inHand.begin(), state.inHand.end());
    saved.insert(saved.end(), state.queue.begin(), state.queue.end());
    Storages::Save<ShopStorage>();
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

}  // namespace Vantu::Managers
