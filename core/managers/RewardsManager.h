#pragma once
#include "core/storage/GlobalRewardData.h"

#include <functional>
#include <vector>

namespace Vantu::UI {
class PopupUI;
}

namespace Vantu::Managers {

/// The queue of rewards granted but not yet handed out. Until the reward
/// popups exist a batch is granted at once, reward by reward in the queue's
/// order (unit unlocks, chests, cards and card packs, the rest, boosters
/// last), while the rewards whose turn has not come stay in the shop save's
/// queue. Implemented in meta/economy/RewardsManager.cpp.
// STAND-IN: rewards queue
class RewardsManager {
public:
    using GlobalRewardData = Managers::GlobalRewardData;

    /// Replaces the waiting rewards by the batch and grants them one after
    /// another; `onCompleted` runs once the queue has run empty.
    static void ApplyRewards(const std::vector<GlobalRewardData>& rewards, const std::function<void()>& onCompleted,
                             bool multiplyAvailable);
    /// The sort key of a reward kind in the queue: lower goes first.
    static int OrderKey(RewardType rewardType);
    /// The reward popup shown last; none while no popup is shown.
    static UI::PopupUI* LastShowedPopup();
};

}  // namespace Vantu::Managers
