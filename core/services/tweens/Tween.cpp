#include "core/services/tweens/Tween.h"

#include "core/services/tweens/TweenExtensions.h"
#include "core/util/Debug.h"

#include <engine/core/Behaviour.h>
#include <engine/core/GameObject.h>
#include <engine/loop/Time.h>
#include <engine/platform/Application.h>

#include <utility>

namespace Vantu {
namespace {

// Outside play mode a pass must not wait on frames that never come: each
// step jumps far past any duration, so the pass ends at its next step.
constexpr float EDITOR_STEP = 999.0f;
// The step of `Constant` tweens when the app leaves the frame rate to the
// platform, which runs at this rate headless.
constexpr int DEFAULT_FRAME_RATE = 60;

}  // namespace

TweenPtr Tween::Create(ITweenable* tweenable, float start, float target, float duration, ValueCallback value) {
    auto tween = std::make_shared<Tween>(Key{}, tweenable, start, target, duration, std::move(value));
    tween->Play();
    return tween;
}

TweenPtr Tween::Create(ITweenable* tweenable, std::vector<TweenPtr> tweens) {
    // Each child started its own run when it was built; the sequence runs them instead.
    for (const TweenPtr& child : tweens) {
        if (child) child->Stop();
    }
    auto tween = std::make_shared<Tween>(Key{}, tweenable, std::move(tweens));
    tween->Play();
    return tween;
}

Tween::Tween(Key, ITweenable* tweenable, float start, float target, float duration, ValueCallback value)
    : _start(start), _target(target), _duration(duration), _value(std::move(value)) {
    const TweenableData& data = TweenExtensions::GetData(tweenable);
    _host = data.Host;
    _updateType = data.UpdateType;
}

Tween::Tween(Key, ITweenable* tweenable, std::vector<TweenPtr> tweens) : _tweens(std::move(tweens)) {
    const TweenableData& data = TweenExtensions::GetData(tweenable);
    _host = data.Host;
    _updateType = data.UpdateType;
}

void Tween::Play() {
    Behaviour* host = _host.Get();
    if (host != nullptr && host->gameObject() != nullptr && !host->gameObject()->activeInHierarchy()) {
        Debug::LogWarning("Trying to play tween on disabled object " + host->gameObject()->name());
        return;
    }
    _tweenCoroutine = StartTween();
}

void Tween::Stop() {
    if (Behaviour* host = _host.Get()) host->StopRoutine(_tweenCoroutine);
    if (!_tweens) return;
    for (const TweenPtr& child : *_tweens) {
        if (child) child->Stop();
    }
}

TweenPtr Tween::SetEase(Ease ease) {
    _ease = ease;
    return shared_from_this();
}

TweenPtr Tween::SetEase(const AnimationCurve& curve) {
    _animationCurve = curve;
    return shared_from_this();
}

TweenPtr Tween::SetLoops(int loopsCount, LoopType loopType) {
    _loopsCount = loopsCount;
    _loopType = loopType;
    return shared_from_this();
}

TweenPtr Tween::SetUpdate(UpdateType updateType) {
    _updateType = updateType;
    if (_tweens) {
        for (const TweenPtr& child : *_tweens) {
            if (child) child->SetUpdate(updateType);
        }
    }
    return shared_from_this();
}

TweenPtr Tween::OnStart(Callback callback) {
    _onStart.push_back(std::move(callback));
    return shared_from_this();
}

TweenPtr Tween::OnComplete(Callback callback) {
    _onComplete.push_back(std::move(callback));
    return shared_from_this();
}

RoutineHandle Tween::StartTween() {
    Behaviour* host = _host.Get();
    if (host == nullptr) {
        Debug::LogError("Tween has no host to run on");
        return {};
    }
    _isPlaying = true;
    if (_tweens) return host->StartRoutine(SequenceRoutine(shared_from_this()));
    return host->StartRoutine(ValueRoutine(shared_from_this()));
}

Routine Tween::ValueRoutine(TweenPtr self) {
    Tween& tween = *self;
    co_await NextFrame{};
    for (;;) {
        const int passFrame = Time::frameCount();
        // A repetition of a Restart loop keeps the start state captured by
        // its first pass: the timer still holds that pass's end time.
        if (tween._loopType == LoopType::Increment || tween._timer <= tween._duration * 0.5f) {
            tween._isPlaying = true;
            Call(tween._onStart);
        }
        tween._timer = 0.0f;
        for (;;) {
            if (tween._timer >= tween._duration) {
                if (tween._value) tween._value(tween._target);
                break;
            }
            if (tween._value) tween._value(tween.Evaluate(tween._timer));
            tween._timer += tween.Step();
            co_await WaitForEndOfFrame{};
        }
        if (!tween.NextPass()) break;
        // An endless loop of passes that take no time would never yield.
        if (tween._loopsCount < 0 && Time::frameCount() == passFrame) co_await NextFrame{};
    }
    tween._isPlaying = false;
    Call(tween._onComplete);
    co_await NextFrame{};
}

Routine Tween::SequenceRoutine(TweenPtr self) {
    Tween& tween = *self;
    for (;;) {
        const int passFrame = Time::frameCount();
        tween._isPlaying = true;
        Call(tween._onStart);
        for (std::size_t i = 0; i < tween._tweens->size(); ++i) {
            TweenPtr child = (*tween._tweens)[i];
            if (!child) continue;
            child->SetUpdate(tween._updateType);
            child->_loopType = tween._loopType;
            // The child runs as a routine of its own, so stopping the
            // sequence lets a started child finish its pass.
            RoutineHandle childRun = child->StartTween();
            co_await childRun;
        }
        if (!tween.NextPass()) break;
        if (tween._loopsCount < 0 && Time::frameCount() == passFrame) co_await NextFrame{};
    }
    tween._isPlaying = false;
    Call(tween._onComplete);
}

float Tween::Evaluate(float time) const {
    const float fraction = time / _duration;
    if (_animationCurve) return _animationCurve->Evaluate(fraction);
    return Easing::Evaluate(_ease, _start, _target, fraction);
}

float Tween::Step() const {
    float step;
    switch (_updateType) {
        case UpdateType::Constant: {
            const int frameRate = Application::targetFrameRate();
            step = 1.0f / static_cast<float>(frameRate > 0 ? frameRate : DEFAULT_FRAME_RATE);
            break;
        }
        case UpdateType::Unscaled:
            step = Time::unscaledDeltaTime();
            break;
        default:
            step = Time::deltaTime();
            break;
    }
    if (!Application::isPlaying()) step += EDITOR_STEP;
    return step;
}

bool Tween::NextPass() {
    if (_loopsCount == 0) return false;
    // An endless count is not run down: it would overflow after enough passes.
    if (_loopsCount < 0) return true;
    --_loopsCount;
    return _loopsCount != 0;
}

void Tween::Call(std::vector<Callback> callbacks) {
    // A copy: a callback may add further callbacks to the tween it belongs to.
    for (const Callback& callback : callbacks) {
        if (callback) callback();
    }
}

}  // namespace Vantu
