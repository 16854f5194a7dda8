#include "battle/screens/LevelTimerUI.h"

#include "battle/flow/LevelTimer.h"
#include "core/events/GameEvents.h"

#include <string>

namespace Vantu::UI {

bool LevelTimerUI::IsShowAvailable() const { return Flow::LevelTimer::LevelHasTimer(); }

void LevelTimerUI::SetTime(int seconds) {
    ::Text* text = _timerText.Get();
    if (text == nullptr) return;
    const int shown = seconds > 0 ? seconds : 0;
    const int rest = shown % 60;
    text->SetText(std::to_string(shown / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest));
}

void LevelTimerUI::Subscribe() {
    ScreenPartUI::Subscribe();
    GameEvents::OnLevelTimerTick = GameEvents::OnLevelTimerTick + HANDLER(this, LevelTimerUI::OnLevelTimerTick);
}

void LevelTimerUI::Unsubscribe() {
    ScreenPartUI::Unsubscribe();
    GameEvents::OnLevelTimerTick = GameEvents::OnLevelTimerTick - HANDLER(this, LevelTimerUI::OnLevelTimerTick);
}

void LevelTimerUI::SetTimerPanelActive(bool active) {
    _timerPanelShowed = active;
    if (GameObject* panel = _timerPanel.Get()) panel->SetActive(active);
}

}  // namespace Vantu::UI
