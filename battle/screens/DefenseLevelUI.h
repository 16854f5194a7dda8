#pragma once
#include "ui/framework/panels/ScreenPartUI.h"

#include <engine/core/GameObject.h>
#include <engine/core/Ref.h>

namespace Vantu::UI {

class UIFillBase;

/// The bar of a defence level's own timer: the time the player still has to
/// hold out. The defence sequence sets it up, shows it, moves it and hides
/// it; every showing of the part starts with the bar hidden.
class DefenseLevelUI : public ScreenPartUI {
public:
    /// On defence levels only.
    bool IsShowAvailable() const override;

    /// Hides the bar, then shows the part.
    void Show(bool animated) override;

    /// The bar's range becomes 0 to `maxTime`, and it shows `maxTime`.
    void SetupTime(float maxTime);
    /// The bar shows `time`.
    void UpdateTime(float time);
    void ShowTimerPanel() { SetTimerPanelActive(true); }
    void HideTimerPanel() { SetTimerPanelActive(false); }
    bool IsTimerPanelShowed() const;

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "DefenseLevelUI"; }

private:
    void SetTimerPanelActive(bool active);

    Ref<GameObject> _timerPanel;
    Ref<UIFillBase> _timerBar;
};

}  // namespace Vantu::UI
