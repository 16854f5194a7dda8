#pragma once
#include "core/storage/GlobalRewardData.h"
#include "meta/config/PurchasesConfig.h"

#include <vector>

namespace Vantu::Managers {

/// What a product bought in the store puts in the rewards queue: a pack of
/// coins, skip tokens or gems its amount, a card-pack product its packs, a
/// starter pack or an offer its reward list. A subscription grants through
/// its own switch and other products nothing by themselves.
class PurchaseRewards {
public:
    static std::vector<GlobalRewardData> Of(const PurchasesConfig::PurchaseBase& purchase, int count);
    /// One reward of a config reward list: the amount is the count (the unit
    /// for a unit unlock), the custom property the pack code of packs and chests.
    static GlobalRewardData FromConfig(const PurchasesConfig::PurchasesDataReward& reward);
};

}  // namespace Vantu::Managers
