/*
 * Turns one chest's rewards into one line each, clearing the earlier lines first so that a second
 * call replaces the list and does not add to it.
 */
#include "screens/chests/ChestRewardsList.h"

#include "meta/progress/ChestContents.h"

namespace Vantu::UI {

void ChestRewardsList::CreateList(const Managers::ChestData& chestData, bool animated) {
    ClearItems();
    for (const RewardData& reward : Managers::GetChestRewardData(chestData)) CreateItem(reward, animated);
    SetListSizeLikeContent();
}

RewardsItem* ChestRewardsList::CreateItem(const RewardData& chestReward, bool animated) {
    RewardsItem* item = InstantiateItem();
    if (item != nullptr) item->Init(chestReward.RewardType, chestReward.Count, animated);
    return item;
}

}  // namespace Vantu::UI
