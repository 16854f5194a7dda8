#pragma once
#include "ui/framework/panels/ScreenPartUI.h"

#include <engine/core/GameObject.h>
#include <engine/core/Ref.h>
#include <engine/ui/Text.h>

namespace Vantu::UI {

/// The battle's level timer part: the time left, shown on levels that have
/// a timer. The countdown itself runs on the level's timer (the battle
/// runs it without the UI scene); the part shows its ticks, and the battle
/// sequence hides its panel in the last seconds.
// STAND-IN: battle screens (no colours, notices or headings)
class LevelTimerUI : public ScreenPartUI {
public:
    /// On bonus levels; from level 3 on default and PvP levels with a duration above 0.
    bool IsShowAvailable() const override;

    void ShowTimerPanel() { SetTimerPanelActive(true); }
    void HideTimerPanel() { SetTimerPanelActive(false); }
    bool IsTimerPanelShowed() const { return _timerPanelShowed; }
    /// Shows `seconds` as "m:ss".
    void SetTime(int seconds);

    void Subscribe() override;
    void Unsubscribe() override;

    VANTU_FIELDS(ScreenPartUI, _timerPanel, _timerText)
    const char* TypeName() const override { return "LevelTimerUI"; }

private:
    void OnLevelTimerTick(int time) { SetTime(time); }
    void SetTimerPanelActive(bool active);

    Ref<GameObject> _timerPanel;
    Ref<::Text> _timerText;
    bool _timerPanelShowed = true;
};

}  // namespace Vantu::UI
