#pragma once
#include "battle/screens/finish/RewardsItem.h"
#include "core/managers/ChestsManager.h"
#include "meta/RewardData.h"
#include "ui/framework/lists/ItemsList.h"

namespace Vantu::UI {

/// The contents of one chest as reward lines: coins, cards, and the
/// boosters still undrawn, amounts of the player's league now.
class ChestRewardsList : public ItemsList<RewardsItem> {
public:
    void CreateList(const Managers::ChestData& chestData, bool animated);
    RewardsItem* CreateItem(const RewardData& chestReward, bool animated);

    const char* TypeName() const override { return "ChestRewardsList"; }
};

}  // namespace Vantu::UI
