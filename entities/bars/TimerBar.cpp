/*
 * Lets a tween run _progress from 1 to 0, which the bar's regular update then picks up as its
 * target.
 */
#include "entities/bars/TimerBar.h"

#include "core/services/tweens/TweenExtensions.h"
#include "entities/mortal/MortalEntity.h"
#include "ui/widgets/fills/UIFillBase.h"

namespace Vantu::Entities::Bars {

void TimerBar::Init(float time) {
    // An earlier countdown would otherwise go on writing the same _progress.
    if (_tween) _tween->Stop();
    _progress = 1.0f;
    _tween = TweenExtensions::TweenTo(this, 1.0f, 0.0f, time, [this](float value) { _progress = value; });
}

void TimerBar::OnReturnedToPool() {
    // The tween's callback holds this bar, so it must not run on into the bar's next use.
    if (_tween) _tween->Stop();
    _tween.reset();
    _progress = 0.0f;
    MortalEntityBar::OnReturnedToPool();
}

Vector3 TimerBar::GetBarPosition() const {
    const MortalEntity* owner = Owner();
    return owner != nullptr ? owner->Position() + owner->GetBarPosition() + Vector3::up() : Vector3();
}

bool TimerBar::ShouldShow() const {
    const MortalEntity* owner = Owner();
    return owner != nullptr && owner->IsAlive() && _progress > 0.0f;
}

void TimerBar2D::SetMortalEntity(MortalEntity* owner) {
    Bar2D<TimerBar>::SetMortalEntity(owner);
    // The base call has just set the range to the owner's health, say 0 .. 500, which would not
    // suit a progress of 0 .. 1.
    if (UI::UIFillBase* fill = FillBar()) fill->SetMinMaxValue(0.0f, 1.0f);
}

}  // namespace Vantu::Entities::Bars
