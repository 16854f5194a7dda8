#pragma once
#include "core/storage/GlobalRewardData.h"
#include "core/storage/ShopStorage.h"
#include "core/storage/Storages.h"

#include <functional>
#include <vector>

namespace Vantu::UI {
class PopupUI;
}

namespace Vantu::Managers {

/// The queue of rewards granted but not yet handed out. Until the reward
/// popups exist a batch is only kept in the shop save's queue (where the
/// menu picks it up later) and the completion runs at once.
// STAND-IN: rewards queue
class RewardsManager {
public:
    using GlobalRewardData = Managers::GlobalRewardData;

    /// Replaces the waiting rewards by the batch, then `onCompleted`.
    static void ApplyRewards(const std::vector<GlobalRewardData>& rewards, const std::function<void()>& onCompleted,
                             bool multiplyAvailable) {
        (void)multiplyAvailable;
        ShopStorage::Data().SavedRewardsQueue = rewards;
        Storages::Save<ShopStorage>();
        if (onCompleted) onCompleted();
    }
    /// The reward popup shown last; none while no popup is shown.
    static UI::PopupUI* LastShowedPopup() { return nullptr; }
};

}  // namespace Vantu::Managers
