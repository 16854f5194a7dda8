/*
 * Turns the seconds reported by the level's countdown into text, colours, headings and short
 * notices. Show resets the state, the first entity created while the part is enabled starts the
 * countdown, and every tick then comes back through SetTime. `_timerStarted` ties these together:
 * it blocks a second start and tells OnDisable whether there is a countdown to stop.
 */
#include "battle/screens/LevelTimerUI.h"

#include "battle/flow/LevelTimer.h"
#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/managers/LevelsManager.h"
#include "core/services/localisation/Localized.h"
#include "core/services/tweens/TweenExtensions.h"

#include <engine/math/Mathf.h>
#include <engine/text/Format.h>

#include <string>

namespace Vantu::UI {

namespace {

constexpr int FIRST_TIMED_LEVEL = 3;
constexpr int BLINK_FROM = 30;
constexpr int BATTLE_END_HEADING_FROM = 20;
constexpr int FIRST_NOTICE = 30;
constexpr int LAST_NOTICE = 10;
constexpr Color BLINK_COLOR{1.0f, 0.0f, 0.0f, 1.0f};

void SetText(const Ref<::Text>& ref, const std::string& text) {
    if (::Text* live = ref.Get()) live->SetText(text);
}

}  // namespace

bool LevelTimerUI::IsShowAvailable() const {
    using Managers::LevelsManager;
    // Bonus levels pass before the level number, the duration or the game service is looked at.
    if (LevelsManager::IsBonusLevel()) return true;
    if (!LevelsManager::IsDefaultLevel() && !LevelsManager::IsPvPLevel()) return false;
    const IGameService* game = Services::Game();
    return game != nullptr && game->Level() >= FIRST_TIMED_LEVEL && LevelsManager::GetLevelDuration() > 0.0f;
}

void LevelTimerUI::Show(bool animated) {
    HideExtraNotifi();
    HideTimerPanel();
    _timerStarted = false;
    SetTimerColor(Color::white());
    ScreenPartUI::Show(animated);
}

void LevelTimerUI::StartTimer(float duration) {
    // Set before the early return below, so later entities do not try again even when no level
    // timer exists.
    _timerStarted = true;
    ShowTimerPanel();
    Flow::LevelTimer* timer = Flow::LevelTimer::Current();
    if (timer == nullptr) return;
    // The callback is handed to the timer, so it looks the part up again at each tick and does
    // nothing once the part is gone.
    const Ref<LevelTimerUI> self(this);
    timer->StartTimer(duration, [self](int time) {
        if (LevelTimerUI* live = self.Get()) live->SetTime(time);
    });
}

void LevelTimerUI::OnMortalEntityCreated(Entities::MortalEntity* entity) {
    (void)entity;
    if (!isActiveAndEnabled() || _timerStarted) return;
    // The duration is read once, when the countdown starts.
    StartTimer(Managers::LevelsManager::GetLevelDuration());
}

void LevelTimerUI::OnDisable() {
    ScreenPartUI::OnDisable();
    // A countdown that this showing did not start is left alone. The flag stays set here; Show is
    // what clears it.
    if (!_timerStarted) return;
    if (Flow::LevelTimer* timer = Flow::LevelTimer::Current()) timer->StopTimer();
}

void LevelTimerUI::SetTime(int time) {
    // The countdown never shows less than nothing left.
    const int shown = time > 0 ? time : 0;
    // 65 seconds read "1:05", and a negative time reads "0:00".
    SetText(_timerText, ::Format("{0}:{1:00}", shown / 60, shown % 60));
    if (Managers::LevelsManager::IsBonusLevel()) return;

    // From 30 down the even seconds are red and the odd ones white: 30 red, 29 white, 28 red.
    SetTimerColor(time % 2 == 0 && time <= BLINK_FROM ? BLINK_COLOR : Color::white());
    if (time == FIRST_NOTICE) {
        ActivateExtraNotifi(FIRST_NOTICE);
    } else if (time == LAST_NOTICE) {
        ActivateExtraNotifi(LAST_NOTICE);
    }
    // 21 seconds still carry the time-left heading; 20 is the first to carry the other.
    SetText(_timerHeaderText,
            Localized(time > BATTLE_END_HEADING_FROM ? "LevelTimerUI/TimeLeftText" : "LevelTimerUI/BattleEndIn"));
}

void LevelTimerUI::ActivateExtraNotifi(int time) {
    // Stops the previous notice's pending hide, which would otherwise switch the new notice off
    // too early.
    HideExtraNotifi();
    SetText(_extraNotifiText, ::Format(Localized("OtherUI/SecondsLeft"), time));
    GameObject* container = _extraNotifiContainer.Get();
    if (container == nullptr) return;
    container->SetActive(true);
    _extraNotifiHide = TweenExtensions::TweenDelay(this, _extraNotifiDuration)->OnComplete([this] {
        // Dropping the handle on completion leaves HideExtraNotifi with only unfinished delays to
        // stop.
        _extraNotifiHide.reset();
        if (GameObject* live = _extraNotifiContainer.Get()) live->SetActive(false);
    });
}

void LevelTimerUI::HideExtraNotifi() {
    if (_extraNotifiHide) {
        _extraNotifiHide->Stop();
        _extraNotifiHide.reset();
    }
    if (GameObject* container = _extraNotifiContainer.Get()) container->SetActive(false);
}

void LevelTimerUI::SetTimerColor(const Color& color) {
    if (::Text* header = _timerHeaderText.Get()) header->SetColor(color);
    if (::Text* time = _timerText.Get()) time->SetColor(color);
}

void LevelTimerUI::Subscribe() {
    ScreenPartUI::Subscribe();
    GameEvents::OnMortalEntityCreated =
        GameEvents::OnMortalEntityCreated + HANDLER(this, LevelTimerUI::OnMortalEntityCreated);
}

void LevelTimerUI::Unsubscribe() {
    ScreenPartUI::Unsubscribe();
    GameEvents::OnMortalEntityCreated =
        GameEvents::OnMortalEntityCreated - HANDLER(this, LevelTimerUI::OnMortalEntityCreated);
}

void LevelTimerUI::SetTimerPanelActive(bool active) {
    // Kept apart from the object, so IsTimerPanelShowed reports the last request even when no
    // panel is assigned.
    _timerPanelShowed = active;
    if (GameObject* panel = _timerPanel.Get()) panel->SetActive(active);
}

}  // namespace Vantu::UI
