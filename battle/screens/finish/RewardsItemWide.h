#pragma once
#include "battle/screens/finish/RewardsItem.h"

#include <vector>

namespace Vantu::UI {

/// The one wide line of the finish loot list that folds the level's card
/// packs, new shields and boosters together: a picture per pack, per shield
/// and per booster. Twice as wide when a bricks line stands beside it.
class RewardsItemWide : public RewardsItem {
public:
    void Init(Vantu::RewardType rewardType, int count, bool animated) override;

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "RewardsItemWide"; }

private:
    void FitWidth();
    void ShowCards();
    void ShowShields();
    void ShowBoosters();

    Ref<::RectTransform> _content;
    std::vector<Ref<::Image>> _cardImages;
    std::vector<Ref<::Image>> _shieldImages;
    std::vector<Ref<::Image>> _boosterImages;
};

}  // namespace Vantu::UI
