/*
 * Shows rewards as rows and grants them once per Init. Init rebuilds the rows, picks the
 * background from the pack code and either claims at once or leaves the choice between claiming
 * and multiplying. Multiplying changes the stored counts and then goes through the same claim.
 * Each grant reports back when it lands, and a countdown shows the next button after the last one.
 * A claim number ties landings to their Init, so a reused popup ignores old ones.
 */
#include "screens/rewards/ItemsRewardScreenUI.h"

#include "core/config/Configs.h"
#include "core/config/UIConfig.h"
#include "core/managers/CardPacksHelper.h"
#include "core/services/localisation/Localized.h"
#include "meta/economy/RewardGrant.h"
#include "ui/framework/buttons/VAdsButton.h"
#include "ui/framework/buttons/VButton.h"
#include "ui/widgets/UIHelper.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/serialization/Instantiate.h>
#include <engine/ui/Image.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Text.h>

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(ItemsRewardScreenUI, PopupUI, _nextButton, _multiplyContainer, _claimButton, _multiplyButton,
                    _packContainers, _rowsParent, _rowTemplate)

namespace {

void SetObjectActive(GameObject* object, bool active) {
    // Skips objects already in the wanted state, so SetActive is called only on a real change.
    if (object != nullptr && object->activeSelf() != active) object->SetActive(active);
}
template <class T> void SetObjectActive(const Ref<T>& component, bool active) {
    if (T* live = component.Get()) SetObjectActive(live->gameObject(), active);
}

template <class T> T* ChildComponent(GameObject* row, const char* name) {
    Transform* child = row != nullptr ? row->transform()->Find(name) : nullptr;
    return child != nullptr ? child->gameObject()->GetComponent<T>() : nullptr;
}

// The reward kind's picture and description; blank for a kind the UI config lacks.
UIConfig::RewardInfo RewardInfoOf(RewardType type) {
    if (const UIConfig* config = Configs::Get<UIConfig>()) {
        for (const UIConfig::RewardInfo& info : config->RewardsData) {
            if (info.RewardType() == type) return info;
        }
    }
    return {};
}

int Tripled(int count) {
    // Multiplied in 64 bits and then clamped, so the result cannot overflow: 1,000,000,000 would
    // become 3,000,000,000 and is held at INT_MAX, 2,147,483,647.
    const long long tripled = static_cast<long long>(count) * ItemsRewardScreenUI::MULTIPLY_FACTOR;
    return static_cast<int>(std::clamp<long long>(tripled, INT_MIN, INT_MAX));
}

}  // namespace

void ItemsRewardScreenUI::Awake() {
    PopupUI::Awake();
    if (VButton* next = _nextButton.Get()) next->onClick.AddListener(HANDLER(this, ItemsRewardScreenUI::OnNextClicked));
    if (VButton* claim = _claimButton.Get()) claim->onClick.AddListener(HANDLER(this, ItemsRewardScreenUI::ClaimRewards));
    if (VAdsButton* multiply = _multiplyButton.Get()) {
        multiply->OnAdsShowOrSkipItUsedCallback.AddListener(HANDLER(this, ItemsRewardScreenUI::MultiplyRewards));
    }
}

// Set this before Init: when multiplying is not available, Init claims at once and would run past
// a callback set later.
void ItemsRewardScreenUI::SetOnGranted(std::function<void()> onGranted) { _onGranted = std::move(onGranted); }

void ItemsRewardScreenUI::Init(const RewardData& rewardsData, CurrencyFlowReason flowReason,
                               CurrencyFlowPlace flowPlace, int packCode, bool multiplyAvailable) {
    Init(std::vector<RewardData>{rewardsData}, flowReason, flowPlace, packCode, multiplyAvailable);
}

void ItemsRewardScreenUI::Init(const std::vector<RewardData>& rewardsDatas, CurrencyFlowReason flowReason,
                               CurrencyFlowPlace flowPlace, int packCode, bool multiplyAvailable) {
    ClearRows();
    _rewards = rewardsDatas;
    _flowReason = flowReason;
    _flowPlace = flowPlace;
    _claimed = false;
    // A new number makes landings still under way from the previous rewards fail the check in
    // OnLanded.
    ++_claim;
    int tier = 0;
    int packIndex = 0;
    Managers::CardPacksHelper::UnpackCardsCode(packCode, tier, packIndex);
    UpdateBG(tier, packIndex);
    SetObjectActive(_nextButton, false);
    // One entry is added per reward even when CreateRow returns null, so row i always belongs to
    // reward i.
    for (const RewardData& reward : _rewards) _rows.emplace_back(CreateRow(reward));
    SetObjectActive(_multiplyContainer.Get(), multiplyAvailable);
    // Comes last because the claim needs the rewards, the rows and the cleared claimed flag
    // already in place.
    if (!multiplyAvailable) ClaimRewards();
}

void ItemsRewardScreenUI::ClaimRewards() {
    if (_claimed) return;
    // Set before any grant, so a second click or a call made from within a grant or callback
    // returns early.
    _claimed = true;
    SetObjectActive(_multiplyContainer.Get(), false);
    // One landing more than rewards: the last is this call's own, so the next
    // button waits for every flight, however many land at once.
    _landingsLeft = static_cast<int>(_rewards.size()) + 1;
    // Landings may arrive after this method returns, so the callback holds a Ref and checks it,
    // and carries its own copy of the claim number.
    const Ref<ItemsRewardScreenUI> self(this);
    const int claim = _claim;
    for (std::size_t i = 0; i < _rewards.size(); ++i) {
        GameObject* row = i < _rows.size() ? _rows[i].Get() : nullptr;
        ::RectTransform* from = row != nullptr ? row->GetComponent<::RectTransform>() : nullptr;
        // The icon is the preferred starting point; the row itself serves when it has no icon, and
        // null is passed when there is no row.
        if (::Image* icon = ChildComponent<::Image>(row, "Icon")) from = icon->GetComponent<::RectTransform>();
        Managers::RewardGrant::Grant(_rewards[i], _flowReason, _flowPlace, from, [self, claim] {
            if (ItemsRewardScreenUI* popup = self.Get()) popup->OnLanded(claim);
        });
    }
    // The callback is emptied before it runs, so it is called once, and one that it sets for a
    // later claim is not wiped.
    if (std::function<void()> granted = std::exchange(_onGranted, nullptr)) granted();
    OnLanded(claim);
}

void ItemsRewardScreenUI::MultiplyRewards(bool rewarded) {
    // An unrewarded result changes nothing and leaves both choices open. After a claim the counts
    // must not change any more, since they have been granted.
    if (!rewarded || _claimed) return;
    for (std::size_t i = 0; i < _rewards.size(); ++i) {
        // The stored counts are tripled before the claim because ClaimRewards grants from them; a
        // reward of 50 is shown and granted as 150.
        _rewards[i].Count = Tripled(_rewards[i].Count);
        if (i < _rows.size()) ShowCount(_rows[i].Get(), _rewards[i].Count);
    }
    ClaimRewards();
}

void ItemsRewardScreenUI::UpdateBG(int tier, int packIndex) {
    for (const Ref<GameObject>& variant : _packContainers) SetObjectActive(variant.Get(), false);
    const std::size_t count = _packContainers.size();
    // With four variants, pack index 0 shows variant 0, and tier 2 with another index shows
    // variant 3. Tier 3 would need variant 4, so it falls back to variant 1. If the chosen variant
    // does not exist either, all stay hidden.
    std::size_t shown = 1;
    if (packIndex == 0) {
        shown = 0;
    } else if (tier >= 0 && static_cast<std::size_t>(tier) + 1 < count) {
        shown = static_cast<std::size_t>(tier) + 1;
    }
    if (shown < count) SetObjectActive(_packContainers[shown].Get(), true);
}

void ItemsRewardScreenUI::OnHidden() {
    PopupUI::OnHidden();
    // Rewards hidden before their claim are not granted: nobody is to hear so.
    _onGranted = nullptr;
}

void ItemsRewardScreenUI::OnNextClicked() { Hide(false); }

void ItemsRewardScreenUI::OnLanded(int claim) {
    // Drops landings from an earlier Init and any that arrive after the count has reached zero, so
    // the count never goes negative.
    if (claim != _claim || _landingsLeft <= 0) return;
    if (--_landingsLeft == 0) SetObjectActive(_nextButton, true);
}

void ItemsRewardScreenUI::ClearRows() {
    for (const Ref<GameObject>& row : _rows) {
        if (GameObject* live = row.Get()) {
            // Hidden before being destroyed, so old rows do not show beside the new ones if
            // destruction takes effect later.
            live->SetActive(false);
            Destroy(live);
        }
    }
    _rows.clear();
}

GameObject* ItemsRewardScreenUI::CreateRow(const RewardData& reward) {
    GameObject* prototype = _rowTemplate.Get();
    if (prototype == nullptr) return nullptr;
    Transform* parent = _rowsParent.Get() != nullptr ? _rowsParent.Get()->transform() : prototype->transform()->parent();
    GameObject* row = Instantiate(prototype, parent);
    row->SetActive(true);
    const UIConfig::RewardInfo info = RewardInfoOf(reward.RewardType);
    if (::Image* icon = ChildComponent<::Image>(row, "Icon")) icon->SetSprite(UIHelper::LoadSprite(info.Normal()));
    if (::Text* name = ChildComponent<::Text>(row, "Name")) {
        // A kind without a description falls back to the name of its enum value.
        name->SetText(info.Description().empty() ? std::string(ToString(reward.RewardType)) : Localized(info.Description()));
    }
    ShowCount(row, reward.Count);
    return row;
}

void ItemsRewardScreenUI::ShowCount(GameObject* row, int count) {
    if (::Text* text = ChildComponent<::Text>(row, "Count")) text->SetText("+" + UIHelper::NumberWithComa(count));
}

}  // namespace Vantu::UI
