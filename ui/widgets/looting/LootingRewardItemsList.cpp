/*
 * Creates reward markers, places each along the list's width by its percentage, and passes later
 * progress on to all of them.
 */
#include "ui/widgets/looting/LootingRewardItemsList.h"

#include <engine/math/Mathf.h>
#include <engine/math/Vector2.h>
#include <engine/ui/RectTransform.h>

namespace Vantu::UI {

LootingRewardsItem* LootingRewardItemsList::CreateItem(const Configs::CastleLootBarData::BarReward& lootReward) {
    LootingRewardsItem* item = InstantiateItem();
    if (item == nullptr) return nullptr;
    item->Init(lootReward);
    ::RectTransform* list = RectTransform();
    const float width = list != nullptr ? list->rect().width : 0.0f;
    if (::RectTransform* marker = item->RectTransform()) {
        // At a width of 400, a percentage of 0.25 gives x 100. The width is read once, at
        // creation, and without a list rectangle the marker sits at 0.
        marker->SetAnchoredPosition(Vector2(Mathf::Clamp01(lootReward.Percentage) * width, 0.0f));
    }
    return item;
}

void LootingRewardItemsList::UpdateItems(float progress) {
    for (LootingRewardsItem* item : GetItems()) item->UpdateProgress(progress);
}

}  // namespace Vantu::UI
