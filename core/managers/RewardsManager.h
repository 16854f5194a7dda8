#pragma once
#include "core/storage/GlobalRewardData.h"

#include <functional>
#include <vector>

namespace Vantu::UI {
class PopupUI;
}

namespace Vantu::Managers {

/// The queue of rewards granted but not yet handed out. A batch is sorted by
/// kind (unit unlocks, chests, cards and card packs, the rest, boosters
/// last) and shown one reward popup at a time, the next reward starting when
/// the popup in front closes. Only one chain of popups runs: a batch that
/// arrives while one is showing joins its waiting rewards. Every reward not
/// yet granted stays in the shop save's queue, the one in front until its
/// popup has granted it, so a run that ends at any moment shows each reward
/// again until it has been granted, and never grants one twice.
/// Implemented in meta/economy/RewardsManager.cpp.
class RewardsManager {
public:
    using GlobalRewardData = Managers::GlobalRewardData;

    /// Starts showing the batch; while a batch is showing, the new one joins
    /// its waiting rewards instead. `onCompleted` (optional) runs once the
    /// queue has run empty.
    static void ApplyRewards(const std::vector<GlobalRewardData>& rewards, const std::function<void()>& onCompleted,
                             bool multiplyAvailable);
    /// One reward, as a batch of its own (its multiplier offer kept).
    static void ApplyReward(const GlobalRewardData& reward, const std::function<void()>& onCompleted);
    /// Shows again the rewards saved as not yet granted; without any,
    /// `onCompleted` runs at once. While a batch is showing, the saved
    /// rewards are its own: `onCompleted` waits for it to end.
    static void TryApplyMissingRewards(const std::function<void()>& onCompleted);
    /// The chest's contents as queue entries.
    static std::vector<GlobalRewardData> UnpackChest(const GlobalRewardData& chestData);
    /// Rewards wait behind the one in front.
    static bool HasRewardsInQueue();
    /// The reward popup shown last (kept after the batch ended); none before the first.
    static UI::PopupUI* LastShowedPopup();
    /// Meteor, arrows and rage.
    static bool IsBooster(RewardType rewardType);
    /// Card packs of one code become one entry, their counts added, in the
    /// place of the first of them.
    static void CombineRewards(std::vector<GlobalRewardData>& rewards);
    /// Writes the rewards not yet granted, in the order they will show.
    static void SaveNotAppliedRewards();
    /// The sort key of a reward kind in the queue: lower goes first.
    static int OrderKey(RewardType rewardType);
};

}  // namespace Vantu::Managers
