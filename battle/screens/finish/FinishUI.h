#pragma once
#include "core/services/tweens/Tween.h"
#include "ui/framework/panels/ScreenPartUI.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <string>
#include <vector>

class Animator;
class GameObject;
class Text;

namespace Vantu::UI {

class AvatarDataUI;
class MultiplierBarUI;
class RewardsContainer;
class RewardsItem;
class RvTimer;
class VAdsButton;
class VButton;
class WalletMultiplierUI;
class WinStreakCupsContainer;

/// The part shown on both finish screens: the result against the opponent,
/// the level's loot, the coin multiplier bar with its rewarded-ad button,
/// the win-streak cups, the defeat's rewarded-ad offers and the next,
/// restart and settings buttons. Showing it closes the battle; next hands
/// the level's packs and boosters to the rewards queue, once per showing,
/// and loads the next level.
class FinishUI : public ScreenPartUI {
public:
    void OnInit() override;
    void OnShowed() override;
    void Unsubscribe() override;

    /// The victory cups when they are showing, else the defeat cups (tutorials ask).
    WinStreakCupsContainer* GetWinStreakCupsContainer() const;
    /// The first next button that is active and enabled, or null.
    VButton* GetActiveNextButton() const;

    /// The multiply button's request, before its ad plays or its token is spent.
    void RequestReward(bool hasAds);
    /// The multiply ad or token finished.
    void OnMultiplyUsed(bool rewarded);
    void MultiplyReward();
    void RefreshItems();
    /// Hands the level's packs and boosters over, then loads the next level.
    void ApplyRewardFinished();
    void UpdateAdButtons(bool multiplyAvailable);
    bool SlowDownMultiplyArrow() const;
    /// A counter over a loot line that the multiplied amount flies into.
    WalletMultiplierUI* CreateWallet(RewardsItem* rewardsItem);
    /// Badges every coins and bricks line with "x2".
    void EnableInsaneMultipliers();

    /// What the multiply ad granted this showing (1 until it did).
    float Multiplier() const { return _multiplier; }
    bool RewardApplied() const { return _rewardApplied; }

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "FinishUI"; }

protected:
    void Update() override;

private:
    void WireButtons();
    void ShowResult(bool victory);
    void ShowChestsInfo(bool victory);
    void ShowLoot(bool hasLoot, bool multiplyAvailable);
    void CloseBattle();
    void SetNextButtonsInteractable(bool interactable);
    void SetShowParameter(Animator* animator, bool show);

    void OnNextClicked();
    void OnRestartClicked();
    void OnSettingsClicked();
    void OnNextMultiplierClicked();
    void OnSaveStreakUsed(bool rewarded);
    void OnBonusChestUsed(bool rewarded);
    void RaiseClaimedEvents();
    void FillLoot();
    void StartBar();
    void FlyIntoItem(RewardsItem* item, int target, float delay);
    void OnFlightEnded(const Ref<RewardsItem>& line, const Ref<WalletMultiplierUI>& wallet);
    void SetShowParameterOfBar(bool show);
    void ShowMultiplierOnButton();

    Ref<AvatarDataUI> _enemyDataUI;
    Ref<RewardsContainer> _rewardsContainer;
    Ref<::Text> _opponentResultText;
    Ref<VButton> _restartButton;
    Ref<VButton> _settingsButton;
    std::vector<Ref<VButton>> _nextButtons;
    Ref<VButton> _nextButtonMultiplier;
    Ref<VAdsButton> _multiplyButton;
    /// The multiply button's label; its authored text is the format, "{0}"
    /// the multiplier under the needle.
    Ref<::Text> _multiplyText;
    Ref<VAdsButton> _saveStreakButton;
    Ref<VAdsButton> _bonusChestButton;
    Ref<GameObject> _enemyLoseContainer;
    Ref<GameObject> _enemyWinContainer;
    Ref<GameObject> _onlyNextButtonContainer;
    Ref<GameObject> _nextAndMultButtonsContainer;
    Ref<GameObject> _nextAndAdButtonsContainer;
    Ref<WinStreakCupsContainer> _winStreakContainerWin;
    Ref<WinStreakCupsContainer> _winStreakContainerLose;
    Ref<GameObject> _rewardsLimitInfo;
    Ref<RvTimer> rvTimer;
    Ref<MultiplierBarUI> _multiplierBar;
    Ref<WalletMultiplierUI> _masterWallet;
    Ref<::Animator> _rewardContainerAnimator;
    Ref<::Animator> _multiplierBarAnimator;

    float _multiplier = 1.0f;
    bool _rewardApplied = false;
    /// The multiplied coins were paid this showing: a second rewarded close
    /// of the same ad must not pay them again.
    bool _multiplyApplied = false;
    /// Next was pressed this showing: a multiply ad that closes after it pays nothing.
    bool _nextPressed = false;
    std::string _multiplyTextFormat;
    float _shownMultiplier = -1.0f;
    int _flightsStarted = 0;
    int _flightsEnded = 0;
    std::vector<TweenPtr> _pending;
};

}  // namespace Vantu::UI
