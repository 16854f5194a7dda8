/*
 * Shows one chest and carries out what the player does with it. Init stores a raw pointer to the
 * chest, and the other methods reach it through GetChestData, which yields null once the chest is
 * no longer in the slots. UpdateScreen redraws pack, timer and buttons, while Update redraws only
 * the timer part when the clock's second changes. The actions that end a chest go through
 * CollectRewards, which drops the pointer, so times and state have to be read before it. When an
 * opening ends early, ReduceActiveChestsTime moves the chests queued behind it forward.
 */
#include "screens/chests/ChestDetailsUI.h"

#include "battle/screens/finish/RvTimer.h"
#include "core/app/IWalletService.h"
#include "core/app/Services.h"
#include "core/app/TimesManager.h"
#include "core/events/GameEvents.h"
#include "core/managers/RewardsManager.h"
#include "core/services/ui/IUIController.h"
#include "meta/progress/ChestContents.h"
#include "screens/chests/ChestRewardsList.h"
#include "screens/chests/ChestViews.h"
#include "ui/framework/buttons/VAdsButton.h"
#include "ui/framework/buttons/VButton.h"
#include "ui/popups/UniformInfoUI.h"
#include "ui/popups/UniformLoadscreenUI.h"
#include "ui/widgets/UIHelper.h"

#include <engine/serialization/FieldVisitor.h>
#include <engine/core/GameObject.h>
#include <engine/math/Color.h>
#include <engine/ui/Image.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Text.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace Vantu::UI {

// Lists the serialized fields only. _chestData and _shownSecond are left out because they are
// runtime state, set by Init and UpdateTimer.
VANTU_DEFINE_FIELDS(ChestDetailsUI, PopupUI, _closeButton, _startButton, _openButton, _oneSkipitButton, _skipitDisabledButton, _openNowButtons, _adsButton, _adsButtonContainer, _openNowButtonContainer, _anotherInProgressContainer, _chestRewardsList, _timerText, _packText, _packName, _adsCounterText, _packImage, _packGlowImage, _openNowCostTexts, _reduceTimeTexts, _glowSprites)


namespace {

using Managers::ChestData;
using Managers::ChestsManager;
using Managers::ChestState;

constexpr const char* IN_QUEUE_KEY = "ChestDetailsUI/InQueue";
constexpr const char* OPEN_NOW_KEY = "OtherUI/OpenNow";
constexpr const char* SKIPITS_TIP_TITLE_KEY = "ChestDetailsUI/SkipitsTip/Title";
constexpr const char* SKIPITS_TIP_DESCRIPTION_KEY = "ChestDetailsUI/SkipitsTip/Description";
constexpr const char* SKIPITS_TIP_BUTTON_KEY = "ChestDetailsUI/SkipitsTip/Button";

void SetObjectActive(GameObject* object, bool active) {
    // Compares with the object's own flag, not with its state in the hierarchy, so a call that
    // changes nothing never reaches SetActive. The timer path runs through here every second.
    if (object != nullptr && object->activeSelf() != active) object->SetActive(active);
}
void SetObjectActive(const Ref<GameObject>& object, bool active) { SetObjectActive(object.Get(), active); }
template <class T> void SetObjectActive(const Ref<T>& component, bool active) {
    // Accepts a reference to any component and switches the whole GameObject it sits on, not just
    // the component.
    if (T* live = component.Get()) SetObjectActive(live->gameObject(), active);
}

void SetText(::Text* label, const std::string& text) {
    // Skips labels that already show the text, since the timer pass rewrites every label each
    // second and most of them rarely change.
    if (label != nullptr && label->text() != text) label->SetText(text);
}

bool CanBuySkipits(int count) {
    // Without a wallet service nothing is affordable, so the cost is drawn red and the token
    // actions stop early.
    IWalletService* wallet = Services::Wallet();
    return wallet != nullptr && wallet->CanBuy(WalletType::Skipit, count);
}

bool BuySkipits(int count) {
    // This one spends the tokens. Callers must check the result before they touch the chest,
    // because a purchase can still fail after CanBuySkipits agreed.
    IWalletService* wallet = Services::Wallet();
    return wallet != nullptr &&
           wallet->TryBuy(WalletType::Skipit, CurrencyFlowReason::Other, CurrencyFlowPlace::Other, count);
}

int SkipitsHeld() {
    IWalletService* wallet = Services::Wallet();
    return wallet != nullptr ? wallet->GetWallet(WalletType::Skipit, true) : 0;
}

int SpeedUpCharges() {
    // No timer counts as no charges, which sends UpdateAdsButtons to the token buttons.
    const ChestsManager::RvTimer* timer = ChestsManager::ChestSpeedUpRvTimer();
    return timer != nullptr ? timer->GetAvailableRvCount() : 0;
}

std::string Upper(std::string text) {
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

// ---- creation ---------------------------------------------------------------------

void ChestDetailsUI::Awake() {
    PopupUI::Awake();
    if (VButton* button = _startButton.Get()) button->onClick.AddListener(HANDLER(this, ChestDetailsUI::OnStartClicked));
    if (VButton* button = _openButton.Get()) button->onClick.AddListener(HANDLER(this, ChestDetailsUI::OnOpenClicked));
    for (const Ref<VButton>& openNow : _openNowButtons) {
        if (VButton* button = openNow.Get()) button->onClick.AddListener(HANDLER(this, ChestDetailsUI::OnOpenNowClicked));
    }
    if (VButton* button = _oneSkipitButton.Get()) {
        button->onClick.AddListener(HANDLER(this, ChestDetailsUI::OnOneSkipitClicked));
    }
    if (VAdsButton* ads = _adsButton.Get()) {
        // Two callbacks with separate jobs: OnAdSpeedUp shortens the chest's time, OnAdCounted
        // uses up a charge of the speed-up timer. Neither relies on the other having run first.
        ads->OnAdsShowOrSkipItUsedCallback.AddListener(HANDLER(this, ChestDetailsUI::OnAdSpeedUp));
        ads->OnAdsShowCallback.AddListener(HANDLER(this, ChestDetailsUI::OnAdCounted));
    }
}

void ChestDetailsUI::Subscribe() {
    PopupUI::Subscribe();
    GameEvents::OnChestReady = GameEvents::OnChestReady + HANDLER(this, ChestDetailsUI::OnChestReady);
    GameEvents::OnChestOpened = GameEvents::OnChestOpened + HANDLER(this, ChestDetailsUI::OnChestOpened);
}

void ChestDetailsUI::Unsubscribe() {
    // Removes the same object and method pairs that Subscribe added, in front of the base call, so
    // the order mirrors Subscribe.
    GameEvents::OnChestReady = GameEvents::OnChestReady - HANDLER(this, ChestDetailsUI::OnChestReady);
    GameEvents::OnChestOpened = GameEvents::OnChestOpened - HANDLER(this, ChestDetailsUI::OnChestOpened);
    PopupUI::Unsubscribe();
}

void ChestDetailsUI::OnInit() {
    PopupUI::OnInit();
    if (VButton* button = _closeButton.Get()) button->onClick.AddListener(HANDLER(this, ChestDetailsUI::OnCloseClicked));
}

void ChestDetailsUI::OnCloseClicked() { Hide(false); }

// ---- the chest ----------------------------------------------------------------------

ChestData* ChestDetailsUI::GetChestData() const {
    // The pointer is looked up among the slots on each call, so callers must fetch the chest again
    // and not keep it across an action that may open it.
    return ChestViews::IsInSlots(_chestData) ? _chestData : nullptr;
}

void ChestDetailsUI::OnChestOpened(ChestData* chest) {
    // Whoever opened it, the pointer names no chest any more.
    if (chest == _chestData) _chestData = nullptr;
}

void ChestDetailsUI::OnChestReady() {
    // The event names no chest, so the popup redraws whenever it is visible and still has one,
    // whichever chest became ready.
    if (isActiveAndEnabled() && GetChestData() != nullptr) UpdateScreen(false);
}

int ChestDetailsUI::OpenTime() const {
    const ChestData* chest = GetChestData();
    return chest != nullptr ? Managers::GetChestSettings(*chest).OpenTime : 0;
}

bool ChestDetailsUI::IsQueuedProgress() const {
    const ChestData* chest = GetChestData();
    // A chest's remaining time includes its wait for those ahead. With a full time of 3600 and
    // 4200 left, 3600 < 4200 means it is still waiting; at 3600 or less it is running itself.
    return chest != nullptr && OpenTime() < ChestsManager::GetOpenTime(*chest);
}

void ChestDetailsUI::Init(ChestData* chestData) {
    _chestData = chestData;
    if (GetChestData() == nullptr) return;
    // Drawing has to come before the collection below: CollectRewards clears _chestData, and after
    // that the drawing methods return without doing anything.
    UpdateScreen(false);
    SetCloseButtonEnabled(true);
    if (_chestData->ChestState == ChestState::Ready) CollectRewards();
    // STAND-IN: menu screens (the glow's pulse comes with the menu animations)
}

void ChestDetailsUI::SetCloseButtonEnabled(bool isEnabled) { SetObjectActive(_closeButton, isEnabled); }

void ChestDetailsUI::CollectRewards() {
    ChestData* chest = GetChestData();
    if (chest == nullptr) return;
    // Cleared before OpenChest, so a second click or callback finds no chest and can't collect
    // twice. The local pointer carries the chest into the call.
    _chestData = nullptr;
    const std::vector<Managers::GlobalRewardData> contents = ChestsManager::OpenChest(*chest);
    // The callback may run after this popup is destroyed, so it holds a Ref and checks it instead
    // of capturing this.
    const Ref<ChestDetailsUI> self(this);
    Managers::RewardsManager::ApplyRewards(contents, [self] {
        if (ChestDetailsUI* popup = self.Get()) popup->Hide(false);
    }, false);
}

// ---- drawing ------------------------------------------------------------------------

void ChestDetailsUI::UpdateScreen(bool animated) {
    // Both later steps depend on the state at this moment. The button containers are chosen only
    // here, in UpdateButons, so code that changes a chest's state has to call UpdateScreen, not
    // just UpdateTimer.
    UpdatePackData(animated);
    UpdateTimer();
    UpdateButons();
}

void ChestDetailsUI::Update() {
    PopupUI::Update();
    // Limits the text work to once per clock second instead of once per frame. _shownSecond starts
    // at -1, so the first frame with a chest draws as well.
    if (Managers::TimesManager::TotalSecondsNow() != _shownSecond) UpdateTimer();
}

void ChestDetailsUI::UpdatePackData(bool animated) {
    const ChestData* chest = GetChestData();
    if (chest == nullptr) return;
    const MetaConfig::CardsPackData pack = ChestViews::GetCardPack(*chest);
    ChestViews::SetSprite(_packImage.Get(), pack.BigImage);
    SetText(_packText.Get(), pack.PackText);
    if (::Text* name = _packName.Get()) {
        SetText(name, Upper(ChestViews::Localised(pack.PackNameId)));
        name->SetColor(pack.PackColor);
    }
    // The shift by one gives index -1 the first picture: -1 selects entry 0 and 2 selects entry 3.
    // An index outside the list leaves the glow image unchanged.
    const int glow = Managers::GetChestSettings(*chest).RewardsIndex + 1;
    if (glow >= 0 && glow < static_cast<int>(_glowSprites.size())) {
        ChestViews::SetSprite(_packGlowImage.Get(), _glowSprites[static_cast<std::size_t>(glow)]);
    }
    if (ChestRewardsList* rewards = _chestRewardsList.Get()) rewards->CreateList(*chest, animated);
}

void ChestDetailsUI::UpdateTimer() {
    const ChestData* chest = GetChestData();
    if (chest == nullptr) return;
    // Stored after the null check, so without a chest the second isn't recorded and drawing
    // resumes on the first frame that has one.
    _shownSecond = Managers::TimesManager::TotalSecondsNow();
    // The same value feeds the state-dependent timer text and the choice of the reduction label
    // below, so both describe one moment.
    const int left = ChestsManager::GetOpenTime(*chest);
    if (chest->ChestState == ChestState::InQueue) {
        SetText(_timerText.Get(), UIHelper::FormateTimeDominate(left));
    } else if (IsQueuedProgress()) {
        SetText(_timerText.Get(), ChestViews::Localised(IN_QUEUE_KEY));
    } else {
        SetText(_timerText.Get(), UIHelper::FormateTime(left));
    }

    const int cost = ChestsManager::GetOpenNowSkipitsCost(*chest);
    const Color costColor = CanBuySkipits(cost) ? Color(1.0f, 1.0f, 1.0f, 1.0f) : Color(1.0f, 0.0f, 0.0f, 1.0f);
    for (const Ref<::Text>& text : _openNowCostTexts) {
        if (::Text* live = text.Get()) {
            SetText(live, std::to_string(cost));
            live->SetColor(costColor);
        }
    }
    const int reduce = ChestsManager::GetTimeReduceAmount();
    // The comparison is strict. With a reduction of 1800, a chest with 1801 left shows the time
    // taken off, while one with 1800 left shows the open-now text, because a single use finishes
    // it.
    const std::string reduceText =
        reduce < left ? "-" + UIHelper::FormateTimeDominate(reduce) : ChestViews::Localised(OPEN_NOW_KEY);
    for (const Ref<::Text>& text : _reduceTimeTexts) SetText(text.Get(), reduceText);

    if (const ChestsManager::RvTimer* timer = ChestsManager::ChestSpeedUpRvTimer()) {
        SetText(_adsCounterText.Get(), RvTimer::FormatCounter(*timer));
    }
    UpdateAdsButtons();
}

void ChestDetailsUI::UpdateButons() {
    const ChestData* chest = GetChestData();
    if (chest == nullptr) return;
    const ChestState state = chest->ChestState;
    const int cost = ChestsManager::GetOpenNowSkipitsCost(*chest);
    const int charges = SpeedUpCharges();
    const bool canStart = ChestsManager::IsChestReadyToStart();
    const bool queued = IsQueuedProgress();
    // Nothing cheaper is left: the price is at most one token, no charge remains and the chest
    // can't be started. This brings up the open-now container and overrides the ads container.
    const bool exhausted = cost <= 1 && charges <= 0 && !canStart;
    // A chest in the queue can be sped up by ads while others block its start. With 2 charges the
    // ads container shows; with 0 the condition fails and open-now takes its place.
    const bool adsQueued = state == ChestState::InQueue && charges >= 1 && !canStart;

    SetObjectActive(_openNowButtonContainer,
                    exhausted || queued || (state == ChestState::InQueue && !adsQueued && !canStart));
    SetObjectActive(_adsButtonContainer, !queued && (adsQueued || state == ChestState::InProgress) && !exhausted);
    SetObjectActive(_startButton, (state == ChestState::New || state == ChestState::InQueue) && canStart);
    SetObjectActive(_openButton, state == ChestState::Ready);
    SetObjectActive(_anotherInProgressContainer, state == ChestState::InQueue && !canStart);
    UpdateAdsButtons();
}

void ChestDetailsUI::UpdateAdsButtons() {
    // Exactly one of the three buttons is active. 2 charges give the ads button whatever the
    // tokens; 0 charges and 3 tokens give the token button; 0 and 0 give the disabled one.
    const int charges = SpeedUpCharges();
    const bool tokens = SkipitsHeld() > 0;
    SetObjectActive(_adsButton, charges > 0);
    SetObjectActive(_oneSkipitButton, charges <= 0 && tokens);
    SetObjectActive(_skipitDisabledButton, charges <= 0 && !tokens);
}

// ---- actions ------------------------------------------------------------------------

void ChestDetailsUI::OnStartClicked() {
    ChestData* chest = GetChestData();
    if (chest == nullptr) return;
    // Behind the chests already opening: it starts when they are done.
    ChestsManager::StartOpen(*chest, ChestsManager::GetTotalChestTimeLeft());
    UpdateScreen(false);
    Hide(false);
}

void ChestDetailsUI::OnOpenClicked() {
    ChestData* chest = GetChestData();
    if (chest == nullptr) return;
    // The chests behind are moved up first, while this chest can still be asked for its remaining
    // time. CollectRewards gives it up.
    ReduceActiveChestsTime(ChestsManager::GetOpenTime(*chest));
    CollectRewards();
}

void ChestDetailsUI::OnOpenNowClicked() {
    ChestData* chest = GetChestData();
    if (chest == nullptr) return;
    const int cost = ChestsManager::GetOpenNowSkipitsCost(*chest);
    if (!CanBuySkipits(cost)) {
        ShowSkipitsTip();
        return;
    }
    // Read before paying and collecting, because this is the amount the waiting chests move up by.
    const int left = ChestsManager::GetOpenTime(*chest);
    if (!BuySkipits(cost)) return;
    // Only a chest that was opening has others timed behind it; one opened straight from another
    // state leaves their times alone.
    if (chest->ChestState == ChestState::InProgress) ReduceActiveChestsTime(left);
    CollectRewards();
}

void ChestDetailsUI::ShowSkipitsTip() {
    IUIController* ui = Services::UI();
    if (ui == nullptr) return;
    ui->ShowPopup<UniformLoadscreenUI>();
    const Ref<ChestDetailsUI> self(this);
    UniformInfoUI* info = ui->ShowPopup<UniformInfoUI>([self] {
        // The controller is fetched again because this runs when the player closes the hint, long
        // after the outer pointer was read.
        IUIController* controller = Services::UI();
        if (controller != nullptr) controller->HidePopup<UniformLoadscreenUI>();
        if (ChestDetailsUI* popup = self.Get()) popup->Hide(false);
        // STAND-IN: menu screens (the hint then opens the shop at its skip tokens)
    });
    if (info == nullptr) return;
    info->Init(ChestViews::Localised(SKIPITS_TIP_TITLE_KEY), ChestViews::Localised(SKIPITS_TIP_DESCRIPTION_KEY));
    info->SetButtonText(ChestViews::Localised(SKIPITS_TIP_BUTTON_KEY));
}

void ChestDetailsUI::OnOneSkipitClicked() {
    ChestData* chest = GetChestData();
    if (chest == nullptr || !CanBuySkipits(1)) return;
    // State and time are captured before the purchase and the reduction, since CloseGap needs the
    // values from before the change.
    const ChestState stateBefore = chest->ChestState;
    const int before = ChestsManager::GetOpenTime(*chest);
    if (!BuySkipits(1)) return;
    // Runs only after the token is really spent, so a failed purchase gives no time away.
    ChestsManager::ReduceTime(*chest, -1);
    const int left = ChestsManager::GetOpenTime(*chest);
    if (left <= 0) {
        CloseGap(stateBefore, before, left);
        CollectRewards();
        return;
    }
    if (VButton* button = _oneSkipitButton.Get()) {
        UIHelper::PlaySkipitUseParticle(button->transform(), 1);
        // STAND-IN: menu screens (the spent token's particle drifts right once the effect is animated)
    }
    UpdateScreen(false);
}

void ChestDetailsUI::OnAdSpeedUp(bool rewarded) {
    ChestData* chest = GetChestData();
    // An ad that gave no reward changes nothing, and neither does one that finishes after the
    // chest has left the slots.
    if (!rewarded || chest == nullptr) return;
    const ChestState stateBefore = chest->ChestState;
    const int before = ChestsManager::GetOpenTime(*chest);
    ChestsManager::ReduceTime(*chest, -1);
    const int left = ChestsManager::GetOpenTime(*chest);
    if (left <= 0) {
        // Marked ready before CloseGap, so the loop there, which handles only chests in progress,
        // passes over this one. The earlier state was saved above for the same reason.
        chest->ChestState = ChestState::Ready;
        CloseGap(stateBefore, before, left);
        CollectRewards();
        return;
    }
    UpdateScreen(false);
}

void ChestDetailsUI::OnAdCounted(bool rewarded) {
    if (!rewarded) return;
    // The charge is used even when the chest is already collected; only the redraw needs a chest.
    if (ChestsManager::RvTimer* timer = ChestsManager::ChestSpeedUpRvTimer()) timer->RvShowed();
    if (GetChestData() != nullptr) UpdateScreen(false);
}

void ChestDetailsUI::CloseGap(ChestState stateBefore, int leftBefore, int leftNow) {
    // Only a chest that was opening holds others back; restarting them in
    // full would throw away the time they had already run.
    if (stateBefore != ChestState::InProgress) return;
    // With 600 left before and 0 now, each waiting chest loses 600. Widening first keeps the
    // subtraction out of int range limits.
    ReduceActiveChestsTime(static_cast<std::int64_t>(leftBefore) - leftNow);
}

void ChestDetailsUI::ReduceActiveChestsTime(std::int64_t customReduceTime) {
    for (ChestData& chest : ChestsManager::GetChestDatas()) {
        if (chest.ChestState != ChestState::InProgress) continue;
        // Picks the waiting chests by the test of IsQueuedProgress. If one with a full time of
        // 7200 has 7800 left and 600 is taken off, it lands on 7200 and starts its own run at
        // once. The chest at the front fails the test and keeps its time.
        if (Managers::GetChestSettings(chest).OpenTime < ChestsManager::GetOpenTime(chest)) {
            ChestsManager::ReduceTime(chest, customReduceTime);
        }
    }
}

void ChestDetailsUI::ResetActiveChestsTime() {
    std::int64_t offset = 0;
    for (ChestData& chest : ChestsManager::GetChestDatas()) {
        if (chest.ChestState != ChestState::InProgress) continue;
        // The offset is the sum of the full times before it: chests of 3600, 7200 and 1800 start
        // at offsets 0, 3600 and 10800. The order is that of the slots, and any progress already
        // made is discarded.
        ChestsManager::StartOpen(chest, offset);
        offset += Managers::GetChestSettings(chest).OpenTime;
    }
}

}  // namespace Vantu::UI
