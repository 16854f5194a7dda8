#pragma once
#include "meta/config/CastleLootingConfig.h"
#include "ui/framework/lists/ItemsList.h"
#include "ui/widgets/looting/LootingRewardsItem.h"

namespace Vantu::UI {

/// The reward markers of one loot bar, laid along the list's width at their
/// share of the bar. The looting bar clears and rebuilds it for each new
/// bar; it keeps its markers while hidden.
class LootingRewardItemsList : public ItemsList<LootingRewardsItem> {
public:
    bool AutoClearOnDisable() const override { return false; }

    /// A pooled marker for the reward, at x = its share (clamped to 0..1)
    /// of the list's width from the left edge, y = 0.
    LootingRewardsItem* CreateItem(const Configs::CastleLootBarData::BarReward& lootReward);
    /// Every marker whose reached state differs from the fill's changes
    /// (reaching one pays it), in list order.
    void UpdateItems(float progress);

    const char* TypeName() const override { return "LootingRewardItemsList"; }
};

}  // namespace Vantu::UI
