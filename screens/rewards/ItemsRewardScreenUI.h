#pragma once
#include "meta/economy/IItemsRewardScreenUI.h"
#include "ui/framework/panels/PopupUI.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <functional>
#include <vector>

class GameObject;
class RectTransform;

namespace Vantu::UI {

class VAdsButton;
class VButton;

/// The popup that grants rewards other than cards, one row each (icon,
/// count, what it is), on the background of a card pack. Rewards that cannot
/// be multiplied are granted as soon as they are shown; otherwise the player
/// claims them as they are, or for three times as much after a rewarded
/// advertisement. Each is granted exactly once; the next button, shown when
/// the last icons have landed, closes the popup and runs its close
/// callbacks. Shown by the rewards queue.
// STAND-IN: menu screens (the rows' count-up and their show)
class ItemsRewardScreenUI : public PopupUI, public IItemsRewardScreenUI {
public:
    static constexpr int MULTIPLY_FACTOR = 3;

    PanelKind Kind() const override { return PanelKind::ItemsRewardScreen; }

    void SetOnGranted(std::function<void()> onGranted) override;
    void Init(const RewardData& rewardsData, CurrencyFlowReason flowReason, CurrencyFlowPlace flowPlace, int packCode,
              bool multiplyAvailable) override;
    void Init(const std::vector<RewardData>& rewardsDatas, CurrencyFlowReason flowReason, CurrencyFlowPlace flowPlace,
              int packCode, bool multiplyAvailable) override;

    /// The claim button: grants the rewards as they are (once).
    virtual void ClaimRewards();
    /// The multiply button's outcome: a watched advertisement (or a spent
    /// skip token) triples the rewards and claims them; otherwise the
    /// choice stays open.
    virtual void MultiplyRewards(bool rewarded);
    /// Shows the background variant of the pack: the first for index 0, the
    /// tier's (tier + 1) when there is one, else the second.
    void UpdateBG(int tier, int packIndex);
    void OnHidden() override;

    /// The rewards shown, with their counts as granted or to be granted.
    const std::vector<RewardData>& Rewards() const { return _rewards; }
    bool IsClaimed() const { return _claimed; }

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "ItemsRewardScreenUI"; }

protected:
    void Awake() override;

private:
    void OnNextClicked();
    void ClearRows();
    GameObject* CreateRow(const RewardData& reward);
    static void ShowCount(GameObject* row, int count);
    void OnLanded(int claim);

    Ref<VButton> _nextButton;
    Ref<GameObject> _multiplyContainer;
    Ref<VButton> _claimButton;
    Ref<VAdsButton> _multiplyButton;
    std::vector<Ref<GameObject>> _packContainers;
    Ref<::RectTransform> _rowsParent;
    /// An inactive row copied for each reward: children Icon (image), Count and Name (texts).
    Ref<GameObject> _rowTemplate;

    std::vector<RewardData> _rewards;
    std::vector<Ref<GameObject>> _rows;
    CurrencyFlowReason _flowReason = CurrencyFlowReason::Other;
    CurrencyFlowPlace _flowPlace = CurrencyFlowPlace::Other;
    std::function<void()> _onGranted;
    bool _claimed = false;
    // Each claim is numbered, so icons of an earlier show landing late count for nothing.
    int _claim = 0;
    int _landingsLeft = 0;
};

}  // namespace Vantu::UI
