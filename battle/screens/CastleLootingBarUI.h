#pragma once
#include "ui/framework/panels/ScreenPartUI.h"
#include "ui/widgets/looting/LootingRewardItemsList.h"

#include <engine/core/Ref.h>
#include <engine/math/Color.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <functional>
#include <vector>

class Image;
class RectTransform;
class Text;

namespace Vantu::UI {

class AvatarDataUI;
class UIFillBase;
class WalletMasterBricks;

/// The looting screen's part: the opponent's avatar, the bar of the current
/// loot stage with its rewards along it, the bricks counter that brick
/// flights land on while the looting shows, and the fly-ins of the card
/// packs and shields won, one at least REWARDS_DELAY game seconds after the
/// other. Each completed stage draws the next one in the next colour over
/// the last one's.
class CastleLootingBarUI : public ScreenPartUI {
public:
    static constexpr float REWARDS_DELAY = 0.3f;

    PanelKind Kind() const override { return PanelKind::CastleLootingBar; }

    /// Starts the looting: the opponent, the manager's looting, the first
    /// stage drawn at once and the victory countdown.
    void OnShowed() override;

    WalletMasterBricks* GetBricksMaster() const { return _bricksMaster.Get(); }
    /// The stages completed during this looting.
    int GetProgressIndex() const { return _progressIndex; }
    int QueuedRewardsCount() const { return static_cast<int>(_rewardsQueue.size()); }
    LootingRewardItemsList* GetRewardItemsList() const { return _rewardItemsList.Get(); }

    void Subscribe() override;
    void Unsubscribe() override;

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "CastleLootingBarUI"; }

protected:
    void Update() override;

private:
    void UpdateProgress(bool forced);
    void RebuildRewards();
    void UpdateColors();
    void UpdateRewardsQueue();
    void OnCastleLootingProgressPassed();
    void OnCastleLootingRewardCollected(Configs::CastleLootRewardInfo* rewardInfo);
    void ShowReceivedReward(const Configs::CastleLootRewardInfo& rewardInfo);

    Ref<AvatarDataUI> _enemyAvatarData;
    Ref<UIFillBase> _fillProgress;
    Ref<LootingRewardItemsList> _rewardItemsList;
    Ref<::Image> _progressBackground;
    Ref<::Image> _progressForeground;
    std::vector<Color> _progressColors;
    Color _progressBackgroundColor = Color(0.1f, 0.1f, 0.14f, 1.0f);
    Ref<WalletMasterBricks> _bricksMaster;
    // Layout only: the bar's frame and the counter's text.
    Ref<::RectTransform> _backgroundRect;
    Ref<::Text> _counterText;

    Configs::CastleLootBarData _currentLootData;
    // The stage the reward markers were built for: a new stage rebuilds
    // them even when its bar holds the same rewards as the last one.
    int _shownProgressIndex = -1;
    int _progressIndex = 0;
    float _rewardsTimer = 0.0f;
    std::vector<std::function<void()>> _rewardsQueue;
};

}  // namespace Vantu::UI
