/*
 * Passes times handed in by the caller on to a fill bar; the part keeps no time and runs no clock
 * of its own.
 */
#include "battle/screens/DefenseLevelUI.h"

#include "core/managers/LevelsManager.h"
#include "ui/widgets/fills/UIFillBase.h"

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(DefenseLevelUI, ScreenPartUI, _timerPanel, _timerBar)

bool DefenseLevelUI::IsShowAvailable() const { return Managers::LevelsManager::IsDefenseLevel(); }

void DefenseLevelUI::Show(bool animated) {
    // ShowTimerPanel has to come after Show, or this line undoes it.
    HideTimerPanel();
    ScreenPartUI::Show(animated);
}

void DefenseLevelUI::SetupTime(float maxTime) {
    UIFillBase* bar = _timerBar.Get();
    if (bar == nullptr) return;
    // A `maxTime` of 60 gives a range of 0 to 60 with the bar standing at 60.
    bar->SetMinMaxValue(0.0f, maxTime);
    bar->UpdateFill(maxTime);
}

void DefenseLevelUI::UpdateTime(float time) {
    if (UIFillBase* bar = _timerBar.Get()) bar->UpdateFill(time);
}

bool DefenseLevelUI::IsTimerPanelShowed() const {
    const GameObject* panel = _timerPanel.Get();
    return panel != nullptr && panel->activeSelf();
}

void DefenseLevelUI::SetTimerPanelActive(bool active) {
    if (GameObject* panel = _timerPanel.Get()) panel->SetActive(active);
}

}  // namespace Vantu::UI
