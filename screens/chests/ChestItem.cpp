/*
 * Draws one chest slot and answers its presses. Init switches all looks off, then turns on the one
 * that fits the chest's state, or the slot's index when it has no chest. From then on Update
 * refreshes the time and price whenever the clock's second changes. The chest is a raw pointer
 * into the manager's list, so later reads go through GetChestData, which gives null once that
 * address has left the list. The new-chest step and the speed-up tip wait in _pending, which Init
 * and OnDisable stop so that they cannot act for a reused slot.
 */
#include "screens/chests/ChestItem.h"

#include "core/app/Services.h"
#include "core/app/TimesManager.h"
#include "core/config/Configs.h"
#include "core/events/GameEvents.h"
#include "core/services/tweens/TweenExtensions.h"
#include "core/services/ui/IUIController.h"
#include "meta/config/ChestsConfig.h"
#include "meta/progress/ChestContents.h"
#include "screens/chests/ChestDetailsUI.h"
#include "screens/chests/ChestViews.h"
#include "screens/stubs/TipsUI.h"
#include "ui/framework/buttons/VButton.h"
#include "ui/widgets/UIHelper.h"

#include <engine/serialization/FieldVisitor.h>
#include <engine/core/GameObject.h>
#include <engine/math/Vector3.h>
#include <engine/text/Format.h>
#include <engine/ui/Image.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Text.h>

#include <string>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(ChestItem, UIElement, _emptyContainer, _streakContainer, _inQueueContainer, _inProgressContainer, _readyContainer, _startLabel, _packImages, _packTexts, _timeTexts, _openNowCostText, _streakProgressText)


namespace {

using Managers::ChestsManager;
using Managers::ChestState;

constexpr const char* IN_QUEUE_KEY = "ChestDetailsUI/InQueue";
constexpr const char* SPEED_UP_TIP_KEY = "ChestPanelUI/SpeedUpTip";
constexpr const char* WIN_STREAK_TIP_KEY = "ChestPanelUI/WinStreakTip";
constexpr float TIP_HEIGHT = 120.0f;

void SetObjectActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* live = object.Get()) live->SetActive(active);
}

}  // namespace

void ChestItem::Awake() {
    UIElement::Awake();
    _button = gameObject()->GetComponent<VButton>();
    // Added here and not in Init, which runs on every reuse and would stack another listener each
    // time.
    if (VButton* button = _button.Get()) button->onClick.AddListener(HANDLER(this, ChestItem::OnClicked));
}

void ChestItem::OnDisable() {
    StopPending();
    UIElement::OnDisable();
}

void ChestItem::StopPending() {
    // Nothing else takes entries out, so this also drops tweens that have already finished.
    for (const TweenPtr& tween : _pending) {
        if (tween) tween->Stop();
    }
    _pending.clear();
}

Managers::ChestData* ChestItem::GetChestData() const {
    // The stored pointer is only compared by address until it is found in the list, so a stale one
    // is not read.
    return ChestViews::IsInSlots(_chestData) ? _chestData : nullptr;
}

void ChestItem::Init(Managers::ChestData* chestData, int index) {
    StopPending();
    _chestData = chestData;
    _shownSecond = -1;
    for (const Ref<GameObject>* look :
         {&_emptyContainer, &_streakContainer, &_inQueueContainer, &_inProgressContainer, &_readyContainer}) {
        SetObjectActive(*look, false);
    }
    // Needs _chestData set above. For a free slot it only updates the start label.
    UpdateData();
    if (VButton* button = _button.Get()) button->SetInteractable(true);

    if (chestData == nullptr) {
        const int chests = static_cast<int>(ChestsManager::GetChestDatas().size());
        // The first slot after the chests shows the streak. With 1 chest in 3 slots, index 1 gets
        // the streak and index 2 the empty look.
        if (index == chests) {
            SetObjectActive(_streakContainer, true);
            if (::Text* streak = _streakProgressText.Get()) {
                streak->SetText(Format("{0}/{1}", ChestsManager::GetCupsWinStreak(), ChestsManager::GetWinStreakToChest()));
            }
        } else {
            SetObjectActive(_emptyContainer, true);
            // Only the empty look refuses presses; the streak look stays pressable because its
            // press shows a tip.
            if (VButton* button = _button.Get()) button->SetInteractable(false);
        }
        return;
    }

    // STAND-IN: menu screens (the slot's appear animation comes with the menu art)
    if (chestData->ChestState == ChestState::New) {
        // The chest appears once: the list rebuilt later shows it settled.
        _pending.push_back(TweenExtensions::TweenDelay(this, NEW_CHEST_DELAY)->OnComplete([this] {
            // Looked up again because the chest may have left the slots or changed state during
            // the delay.
            Managers::ChestData* chest = GetChestData();
            if (chest == nullptr || chest->ChestState != ChestState::New) return;
            chest->ChestState = ChestState::InQueue;
            // Raised after the state is written, so listeners already read InQueue.
            Raise(GameEvents::OnNewChestAppeared);
        }));
    }

    // New shares the InQueue look, so the delayed state change has no container to switch.
    switch (chestData->ChestState) {
        case ChestState::New:
        case ChestState::InQueue:
            SetObjectActive(_inQueueContainer, true);
            break;
        case ChestState::InProgress:
            SetObjectActive(_inProgressContainer, true);
            UpdateSpeedUpTip();
            break;
        case ChestState::Ready:
            SetObjectActive(_readyContainer, true);
            break;
        case ChestState::None:
            break;
    }
    // Fills the texts at once instead of leaving the previous chest's time until the next Update.
    UpdateTimer();
}

void ChestItem::UpdateData() {
    if (const Managers::ChestData* chest = GetChestData()) {
        const MetaConfig::CardsPackData pack = ChestViews::GetCardPack(*chest);
        // An empty path, as in the pack returned after a failed lookup, leaves the image's sprite
        // as it was.
        for (const Ref<::Image>& image : _packImages) ChestViews::SetSprite(image.Get(), pack.BigImage);
        SetText(_packTexts, pack.PackText);
    }
    SetObjectActive(_startLabel, ChestsManager::IsChestReadyToStart());
}

void ChestItem::Update() {
    UIElement::Update();
    const std::int64_t now = Managers::TimesManager::TotalSecondsNow();
    // Many frames fall within one second; only the first of them rebuilds the texts.
    if (now == _shownSecond) return;
    UpdateTimer();
}

void ChestItem::UpdateTimer() {
    const Managers::ChestData* chest = GetChestData();
    if (chest == nullptr) return;
    // Recorded only for a live chest, so a free slot keeps -1 and its updates end at the null
    // check above.
    _shownSecond = Managers::TimesManager::TotalSecondsNow();
    const int left = ChestsManager::GetOpenTime(*chest);
    const int openTime = Managers::GetChestSettings(*chest).OpenTime;
    // A queued chest shows its time in the other format, whatever the comparison below would give.
    // For a started one, an OpenTime of 3600 with 5400 left shows the in-queue text, and at
    // exactly 3600 the countdown begins.
    if (chest->ChestState == ChestState::InQueue) {
        SetText(_timeTexts, UIHelper::FormateTimeDominate(left));
    } else if (openTime < left) {
        // Started behind another chest's timer: it waits for that one.
        SetText(_timeTexts, ChestViews::Localised(IN_QUEUE_KEY));
    } else {
        SetText(_timeTexts, UIHelper::FormateTime(left));
    }
    if (::Text* cost = _openNowCostText.Get()) {
        cost->SetText(std::to_string(ChestsManager::GetOpenNowSkipitsCost(*chest)));
    }
}

void ChestItem::SetText(const std::vector<Ref<::Text>>& texts, const std::string& text) {
    for (const Ref<::Text>& label : texts) {
        // Labels that already show this text are not set again.
        if (::Text* live = label.Get(); live != nullptr && live->text() != text) live->SetText(text);
    }
}

void ChestItem::UpdateSpeedUpTip() {
    _pending.push_back(TweenExtensions::TweenDelay(this, SPEED_UP_TIP_DELAY)->OnComplete([this] {
        // The conditions are tested when the delay ends, not when the tip is scheduled, so they
        // reflect the slots at that moment.
        if (!ChestsManager::IsAllSlotsReserved()) return;
        const ChestsConfig* config = Configs::Get<ChestsConfig>();
        const std::int64_t delay = config != nullptr ? config->SpeedUpTipDelay : 0;
        // The gap must exceed the delay: with a delay of 600 and the last tip at 1000, 1600 is
        // still too early and 1601 passes. Without a config the delay is 0.
        if (Managers::TimesManager::TotalSecondsNow() - ChestsManager::GetLastSpeedUpTipShownAt() <= delay) return;
        IUIController* ui = Services::UI();
        TipsUI* tip = ui != nullptr ? ui->ShowPopup<TipsUI>() : nullptr;
        if (tip == nullptr) return;
        // STAND-IN: tutorial tips (the tip hides itself once tips can)
        tip->ShowOnPosition(transform()->position() + Vector3(0.0f, TIP_HEIGHT, 0.0f),
                            ChestViews::Localised(SPEED_UP_TIP_KEY));
        _tipsUI = tip;
        // Reached only once the tip is on screen, so a popup that failed to open does not use up
        // the waiting time.
        ChestsManager::UpdateLastSpeedUpTipShownAt(false);
    }));
}

void ChestItem::OnClicked() {
    if (Managers::ChestData* chest = GetChestData()) {
        IUIController* ui = Services::UI();
        if (ChestDetailsUI* details = ui != nullptr ? ui->ShowPopup<ChestDetailsUI>() : nullptr) details->Init(chest);
        return;
    }
    // Tests the raw pointer: a slot whose chest has gone has a non-null one and ignores the press,
    // while a slot set up without a chest goes on to the tip.
    if (_chestData == nullptr) ShowWinStreakTip();
}

void ChestItem::ShowWinStreakTip() {
    GameObject* streak = _streakContainer.Get();
    if (streak == nullptr || !streak->activeInHierarchy()) return;
    // A further press while this slot's tip is open does nothing.
    if (TipsUI* open = _tipsUI.Get(); open != nullptr && open->gameObject()->activeSelf()) return;
    // STAND-IN: menu screens (the tip waits for the chests tutorial once tutorials exist)
    IUIController* ui = Services::UI();
    TipsUI* tip = ui != nullptr ? ui->ShowPopup<TipsUI>() : nullptr;
    if (tip == nullptr) return;
    const float x = RectTransform() != nullptr ? RectTransform()->anchoredPosition().x : 0.0f;
    // Shifts the tip towards x 0: a slot at x 150 gets -20, one at -150 gets 20, and one at 0
    // stays centred.
    const float offset = x > 0.0f ? -20.0f : (x < 0.0f ? 20.0f : 0.0f);
    tip->ShowOnPosition(transform()->position() + Vector3(offset, TIP_HEIGHT, 0.0f),
                        Format(ChestViews::Localised(WIN_STREAK_TIP_KEY), ChestsManager::GetWinStreakToChest()));
    _tipsUI = tip;
    // On the tip: it closes in time even when this slot is rebuilt meanwhile.
    const Ref<TipsUI> shown(tip);
    // Both are held as Ref and tested when the time is up, since either may be gone by then.
    const Ref<ChestItem> self(this);
    TweenExtensions::TweenDelay(tip, WIN_STREAK_TIP_TIME)->OnComplete([shown, self] {
        if (TipsUI* live = shown.Get()) live->Hide(false);
        if (ChestItem* slot = self.Get()) slot->_tipsUI = Ref<TipsUI>();
    });
}

}  // namespace Vantu::UI
