#include "battle/flow/TimeScaleManager.h"

#include "core/app/Services.h"
#include "core/events/ServicesEvents.h"
#include "core/services/tweens/Tween.h"
#include "core/services/tweens/TweenExtensions.h"
#include "core/services/tweens/TweensHost.h"
#include "core/util/Debug.h"

#include <engine/core/Delegate.h>
#include <engine/core/StaticSlot.h>
#include <engine/loop/Time.h>

namespace Vantu::Managers {

namespace {

// The glide in progress, or the last one started.
StaticSlot<TweenPtr> g_timeScaleTween("TimeScaleManager.timeScaleTween");

void StopTween() {
    if (*g_timeScaleTween) (*g_timeScaleTween)->Stop();
}

void WriteTimeScale(float value) { Time::SetTimeScale(value); }

void OnSceneGameChanged() { TimeScaleManager::ResetTimeScale(); }

}  // namespace

void TimeScaleManager::Init() {
    const Handler<> reset = STATIC_HANDLER(OnSceneGameChanged);
    SubscribeOnce(ServicesEvents::OnInit, reset);
    SubscribeOnce(ServicesEvents::OnDeInit, reset);
}

void TimeScaleManager::SetTimeScale(float target) {
    StopTween();
    Time::SetTimeScale(target);
}

void TimeScaleManager::TweenTimeScale(float target, float duration) {
    StopTween();
    TweensHost* host = Services::TweensHost();
    if (host == nullptr) {
        // Nothing to glide on: the target is reached at once.
        Debug::LogWarning("TimeScaleManager: no tween host; the time scale is set at once");
        Time::SetTimeScale(target);
        return;
    }
    // Real time, so the glide keeps its speed whatever scale it sets.
    g_timeScaleTween = TweenExtensions::TweenTo(host, Time::timeScale(), target, duration, &WriteTimeScale)
                           ->SetUpdate(UpdateType::Unscaled);
}

void TimeScaleManager::ResetTimeScale() { SetTimeScale(1.0f); }

}  // namespace Vantu::Managers
