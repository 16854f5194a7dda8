#pragma once
#include "ui/framework/panels/ScreenPartUI.h"

#include "core/services/tweens/Tween.h"

#include <engine/core/GameObject.h>
#include <engine/core/Ref.h>
#include <engine/math/Color.h>
#include <engine/ui/Text.h>

namespace Vantu::Entities {
class MortalEntity;
}

namespace Vantu::UI {

/// The battle's level timer part: on levels that have a timer it starts
/// the level's countdown at the first entity created after it shows (once
/// per showing), shows the time left as "m:ss" with its heading, blinks it
/// red in the last 30 seconds and notes the last 30 and 10 seconds. The
/// countdown itself is the level sequence's (Flow::LevelTimer), which
/// raises the level-timer events; hiding the part stops it.
class LevelTimerUI : public ScreenPartUI {
public:
    /// On bonus levels; from level 3 on default and PvP levels with a duration above 0.
    bool IsShowAvailable() const override;

    /// Resets the display and its countdown state before the part shows.
    void Show(bool animated) override;

    /// Marks this showing's countdown started, shows the panel and starts the
    /// level's countdown from `duration` seconds.
    void StartTimer(float duration);
    void ShowTimerPanel() { SetTimerPanelActive(true); }
    void HideTimerPanel() { SetTimerPanelActive(false); }
    bool IsTimerPanelShowed() const { return _timerPanelShowed; }
    bool IsTimerStarted() const { return _timerStarted; }

    /// Shows "{time} seconds left" for `_extraNotifiDuration` seconds.
    void ActivateExtraNotifi(int time);
    /// The colour of the heading and of the time.
    void SetTimerColor(const Color& color);
    /// Shows `time` seconds: the text, and off bonus levels the colour, the
    /// 30- and 10-seconds notices and the heading.
    void SetTime(int time);

    void Subscribe() override;
    void Unsubscribe() override;

    VANTU_FIELDS(ScreenPartUI, _timerPanel, _timerText, _timerHeaderText, _extraNotifiContainer, _extraNotifiText,
                 _extraNotifiDuration)
    const char* TypeName() const override { return "LevelTimerUI"; }

protected:
    /// The countdown runs only while the part is up.
    void OnDisable() override;

private:
    void OnMortalEntityCreated(Entities::MortalEntity* entity);
    void SetTimerPanelActive(bool active);
    void HideExtraNotifi();

    Ref<GameObject> _timerPanel;
    Ref<::Text> _timerText;
    Ref<::Text> _timerHeaderText;
    Ref<GameObject> _extraNotifiContainer;
    Ref<::Text> _extraNotifiText;
    float _extraNotifiDuration = 1.5f;

    bool _timerStarted = false;
    bool _timerPanelShowed = true;
    TweenPtr _extraNotifiHide;
};

}  // namespace Vantu::UI
