/*
 * Draws the progress of a castle looting and plays the fly-ins of the rewards won. OnShowed resets
 * the counters, starts the manager's looting and draws the first bar; from then on Update reads
 * the manager every frame. Two game events feed the part between frames: a passed stage moves
 * _progressIndex on, which makes the next update rebuild the markers, and a collected reward joins
 * a queue. That queue is emptied one entry at a time, with REWARDS_DELAY between entries.
 */
#include "battle/screens/CastleLootingBarUI.h"

#include "battle/screens/Timer321UI.h"
#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/managers/CastleLootingManager.h"
#include "core/services/localisation/Localized.h"
#include "core/services/pools/IPoolService.h"
#include "core/services/ui/IUIController.h"
#include "ui/widgets/avatars/AvatarDataUI.h"
#include "ui/widgets/counters/WalletMasters.h"
#include "ui/widgets/fills/UIFillBase.h"
#include "ui/widgets/looting/LootingRewardsReceiveItem.h"

#include <engine/core/GameObject.h>
#include <engine/loop/Time.h>
#include <engine/ui/Image.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Text.h>

#include <algorithm>
#include <string>

namespace Vantu::UI {

namespace {

using Managers::CastleLootingManager;
using Bar = Configs::CastleLootBarData;

// Two bars are the same when they have equally many rewards with equal percentages and ids in the
// same order. The percentages are compared exactly, so any change rebuilds the markers.
bool SameRewards(const Bar& a, const Bar& b) {
    return std::equal(a.BarRewards.begin(), a.BarRewards.end(), b.BarRewards.begin(), b.BarRewards.end(),
                      [](const Bar::BarReward& x, const Bar::BarReward& y) {
                          return x.Percentage == y.Percentage && x.RewardId.Id == y.RewardId.Id;
                      });
}

// Wraps any index into the list, negative ones too: with 3 colours, 4 gives 1 and -1 gives 2. The
// list must not be empty, as the size is the divisor; UpdateColors checks this first.
const Color& Cyclic(const std::vector<Color>& colors, int index) {
    const int n = static_cast<int>(colors.size());
    return colors[static_cast<std::size_t>(((index % n) + n) % n)];
}

}  // namespace

VANTU_DEFINE_FIELDS(CastleLootingBarUI, ScreenPartUI, _enemyAvatarData, _fillProgress, _rewardItemsList,
                    _progressBackground, _progressForeground, _progressColors, _progressBackgroundColor,
                    _bricksMaster, _backgroundRect, _counterText)

void CastleLootingBarUI::OnShowed() {
    ScreenPartUI::OnShowed();
    // Starts full, so the first reward flies in on the next update without a wait.
    _rewardsTimer = REWARDS_DELAY;
    // Fly-ins left over from an earlier showing are dropped.
    _rewardsQueue.clear();
    if (AvatarDataUI* avatar = _enemyAvatarData.Get()) {
        IGameService* game = Services::Game();
        avatar->SetAvatar(game != nullptr ? game->GetEnemyAvatar() : nullptr);
    }
    _progressIndex = 0;
    _shownProgressIndex = -1;
    // Has to come before UpdateProgress, which reads the current bar and its progress from the
    // manager.
    CastleLootingManager::OnCastleLootingStarted();
    UpdateProgress(true);
    if (IUIController* ui = Services::UI()) {
        if (auto* countdown = dynamic_cast<Timer321UI*>(ui->ShowPopup<Timer321UI>())) {
            countdown->SetTexts(Localized("FinishUI/Victory/VictoryText"), "");
        }
    }
}

void CastleLootingBarUI::Update() {
    UpdateProgress(false);
    UpdateRewardsQueue();
}

void CastleLootingBarUI::UpdateProgress(bool forced) {
    if (!isActiveAndEnabled()) return;
    const Bar& bar = CastleLootingManager::GetCurrentLootBarData();
    if (forced || _shownProgressIndex != _progressIndex || !SameRewards(bar, _currentLootData)) {
        // Keeps a copy, so that the next update can compare the manager's bar with the one the
        // markers were built from.
        _currentLootData = bar;
        _shownProgressIndex = _progressIndex;
        RebuildRewards();
    }
    UpdateColors();
    const float progress = CastleLootingManager::GetCurrentLootingStageProgress();
    // Runs after a possible rebuild, so new markers get the current progress in the same frame.
    if (LootingRewardItemsList* list = _rewardItemsList.Get()) list->UpdateItems(progress);
    if (UIFillBase* fill = _fillProgress.Get()) fill->UpdateFill01(progress);
}

void CastleLootingBarUI::RebuildRewards() {
    LootingRewardItemsList* list = _rewardItemsList.Get();
    if (list == nullptr) return;
    list->ClearItems();
    for (const Bar::BarReward& reward : _currentLootData.BarRewards) list->CreateItem(reward);
}

void CastleLootingBarUI::UpdateColors() {
    if (_progressColors.empty()) return;
    if (::Image* back = _progressBackground.Get()) {
        // The back shows the finished stage's colour and the fill the current one. With 3 colours,
        // stage 0 has the plain background under colour 0, stage 1 has colour 0 under colour 1,
        // and stage 3 has colour 2 under colour 0 again.
        back->SetColor(_progressIndex <= 0 ? _progressBackgroundColor : Cyclic(_progressColors, _progressIndex - 1));
    }
    if (::Image* fill = _progressForeground.Get()) fill->SetColor(Cyclic(_progressColors, _progressIndex));
}

void CastleLootingBarUI::UpdateRewardsQueue() {
    // The timer also runs while the queue is empty, so a reward that comes after a quiet spell is
    // shown at once. At 0.25 seconds a frame, a second waiting reward is held at 0.25 and shown at
    // 0.5.
    _rewardsTimer += Time::deltaTime();
    if (_rewardsTimer < REWARDS_DELAY || _rewardsQueue.empty()) return;
    // The entry is taken out of the queue before it is called, so a call that adds a reward cannot
    // invalidate the function being run.
    std::function<void()> flyIn = std::move(_rewardsQueue.front());
    _rewardsQueue.erase(_rewardsQueue.begin());
    _rewardsTimer = 0.0f;
    if (flyIn) flyIn();
}

void CastleLootingBarUI::OnCastleLootingProgressPassed() {
    // Every marker of the finished bar pays before the next bar replaces them.
    if (LootingRewardItemsList* list = _rewardItemsList.Get()) list->UpdateItems(1.0f);
    // Only the number changes here; the next UpdateProgress sees that it differs from
    // _shownProgressIndex and rebuilds the markers.
    _progressIndex += 1;
}

void CastleLootingBarUI::OnCastleLootingRewardCollected(Configs::CastleLootRewardInfo* rewardInfo) {
    if (rewardInfo == nullptr) return;
    // Only shields and card packs get a fly-in from this part; other reward types are ignored
    // here.
    if (rewardInfo->RewardType != RewardType::Shield && rewardInfo->RewardType != RewardType::CardsPack) return;
    // Copied because the entry may run many frames later, when the event's pointer may no longer
    // be valid.
    const Configs::CastleLootRewardInfo info = *rewardInfo;
    const Ref<CastleLootingBarUI> self(this);
    _rewardsQueue.emplace_back([self, info] {
        if (CastleLootingBarUI* live = self.Get()) live->ShowReceivedReward(info);
    });
}

void CastleLootingBarUI::ShowReceivedReward(const Configs::CastleLootRewardInfo& rewardInfo) {
    IPoolService* pools = Services::Pools();
    if (pools == nullptr) return;
    auto* icon = pools->TakeElement<LootingRewardsReceiveItem>([this](LootingRewardsReceiveItem* taken) {
        taken->transform()->SetParent(transform(), false);
    });
    // Init comes after the icon has been taken from the pool, and is skipped when the pool gives
    // none.
    if (icon != nullptr) icon->Init(rewardInfo);
}

void CastleLootingBarUI::Subscribe() {
    ScreenPartUI::Subscribe();
    GameEvents::OnCastleLootingProgressPassed =
        GameEvents::OnCastleLootingProgressPassed + HANDLER(this, CastleLootingBarUI::OnCastleLootingProgressPassed);
    GameEvents::OnCastleLootingRewardCollected =
        GameEvents::OnCastleLootingRewardCollected + HANDLER(this, CastleLootingBarUI::OnCastleLootingRewardCollected);
}

void CastleLootingBarUI::Unsubscribe() {
    ScreenPartUI::Unsubscribe();
    // The handlers are spelled as in Subscribe, so that the removal matches what was added.
    GameEvents::OnCastleLootingProgressPassed =
        GameEvents::OnCastleLootingProgressPassed - HANDLER(this, CastleLootingBarUI::OnCastleLootingProgressPassed);
    GameEvents::OnCastleLootingRewardCollected =
        GameEvents::OnCastleLootingRewardCollected - HANDLER(this, CastleLootingBarUI::OnCastleLootingRewardCollected);
}

}  // namespace Vantu::UI
