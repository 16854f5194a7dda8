#pragma once
#include "core/managers/ChestsManager.h"
#include "ui/framework/panels/PopupUI.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <cstdint>
#include <string>
#include <vector>

class GameObject;
class Image;
class Text;

namespace Vantu::UI {

class ChestRewardsList;
class VAdsButton;
class VButton;

/// The popup of one chest: its pack, contents and time left, and the
/// actions its state allows: start opening, collect a ready chest, open at
/// once for skip tokens, or take half an hour off with a rewarded ad or one
/// skip token. A ready chest is collected as soon as the popup is set up
/// for it. It keeps the chests waiting behind an opening in step when that
/// opening ends early. Chests change only through the chests manager, and
/// a chest is collected only through its OpenChest.
class ChestDetailsUI : public PopupUI {
public:
    /// The UI controller's set-up at creation.
    using PopupUI::Init;

    void Subscribe() override;
    void Unsubscribe() override;
    void OnInit() override;

    virtual void OnChestReady();
    /// Opens the chest and hands its contents to the rewards queue; the
    /// popup hides when they are granted. Nothing once the chest is gone.
    virtual void CollectRewards();
    virtual void Init(Managers::ChestData* chestData);
    virtual void UpdateScreen(bool animated);
    virtual void UpdateTimer();
    virtual void UpdatePackData(bool animated);
    virtual void UpdateButons();
    virtual void UpdateAdsButtons();

    void SetCloseButtonEnabled(bool isEnabled);
    VButton* GetStartButton() const { return _startButton.Get(); }
    /// Opening, but waiting behind another chest's timer.
    bool IsQueuedProgress() const;
    /// Takes `customReduceTime` off every chest waiting behind another.
    void ReduceActiveChestsTime(std::int64_t customReduceTime);
    /// Restarts the opening chests now, one after the other, each in full.
    void ResetActiveChestsTime();

    /// The chest shown, or null once it has left the slots.
    Managers::ChestData* GetChestData() const;

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "ChestDetailsUI"; }

protected:
    void Awake() override;
    /// The texts follow the game clock: refreshed when its second changes.
    void Update() override;

private:
    static constexpr float SKIPIT_BUTTON_SHIFT = 60.0f;

    void OnStartClicked();
    void OnOpenClicked();
    void OnOpenNowClicked();
    void OnOneSkipitClicked();
    void OnAdSpeedUp(bool rewarded);
    void OnAdCounted(bool rewarded);
    void OnCloseClicked();
    void OnChestOpened(Managers::ChestData* chest);
    void ShowSkipitsTip();
    /// After the chest lost its last seconds early: the chests behind it
    /// move up by what it had left.
    void CloseGap(Managers::ChestState stateBefore, int leftBefore, int leftNow);
    int OpenTime() const;

    Ref<VButton> _closeButton;
    Ref<VButton> _startButton;
    Ref<VButton> _openButton;
    Ref<VButton> _oneSkipitButton;
    Ref<VButton> _skipitDisabledButton;
    std::vector<Ref<VButton>> _openNowButtons;
    Ref<VAdsButton> _adsButton;
    Ref<GameObject> _adsButtonContainer;
    Ref<GameObject> _openNowButtonContainer;
    Ref<GameObject> _anotherInProgressContainer;
    Ref<ChestRewardsList> _chestRewardsList;
    Ref<::Text> _timerText;
    Ref<::Text> _packText;
    Ref<::Text> _packName;
    Ref<::Text> _adsCounterText;
    Ref<::Image> _packImage;
    Ref<::Image> _packGlowImage;
    std::vector<Ref<::Text>> _openNowCostTexts;
    std::vector<Ref<::Text>> _reduceTimeTexts;
    /// Glow pictures by the chest's rewards index + 1.
    std::vector<std::string> _glowSprites;

    Managers::ChestData* _chestData = nullptr;
    std::int64_t _shownSecond = -1;
};

}  // namespace Vantu::UI
