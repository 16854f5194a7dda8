#pragma once
#include "core/types/MetaTypes.h"
#include "meta/RewardData.h"

#include <functional>
#include <vector>

namespace Vantu {

/// The items reward popup as the rewards queue reaches it: shown by its kind
/// (PanelKind::ItemsRewardScreen), told whom to tell once it has granted,
/// then given the rewards. It grants them itself when the player claims
/// them (at once when they cannot be multiplied).
class IItemsRewardScreenUI {
public:
    virtual ~IItemsRewardScreenUI() = default;
    /// Runs once, right after the rewards of the next Init have been granted;
    /// forgotten when the popup hides. Set before Init: rewards that cannot
    /// be multiplied are granted inside it.
    virtual void SetOnGranted(std::function<void()> onGranted) = 0;
    virtual void Init(const RewardData& rewardsData, CurrencyFlowReason flowReason, CurrencyFlowPlace flowPlace,
                      int packCode, bool multiplyAvailable) = 0;
    /// Several rewards at once, one row each, with one reason, place and background.
    virtual void Init(const std::vector<RewardData>& rewardsDatas, CurrencyFlowReason flowReason,
                      CurrencyFlowPlace flowPlace, int packCode, bool multiplyAvailable) = 0;
};

}  // namespace Vantu
