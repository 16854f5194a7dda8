#pragma once
#include "core/services/tweens/Ease.h"
#include "core/services/tweens/LoopType.h"
#include "core/services/tweens/UpdateType.h"

#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>
#include <engine/math/AnimationCurve.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Behaviour;

namespace Vantu {

class ITweenable;
class Tween;
using TweenPtr = std::shared_ptr<Tween>;

/// A value tween (a number driven from a start to a target over a duration
/// through an easing curve, handed to a callback at every step) or a
/// sequence (tweens played one after the other). A tween starts when it is
/// built and runs as a routine on its tweenable's host, so it ends when the
/// host's object is deactivated or destroyed. The fluent setters still land
/// before the first pass because a value tween waits one frame before it.
///
/// The running routine owns the tween; callers keep the pointer only to stop
/// it or read it later. A callback that captures its own tween's pointer
/// makes a cycle that outlives the run: capture something else.
class Tween : public std::enable_shared_from_this<Tween> {
    struct Key {
        explicit Key() = default;
    };

public:
    using ValueCallback = std::function<void(float)>;
    using Callback = std::function<void()>;

    /// A value tween on the tweenable's host and time base, playing.
    static TweenPtr Create(ITweenable* tweenable, float start, float target, float duration, ValueCallback value);
    /// A sequence of `tweens`: each child's own run is cancelled first; the
    /// sequence plays them in order on their own hosts. It starts at once, so
    /// start callbacks attached after this returns first run on its second pass.
    static TweenPtr Create(ITweenable* tweenable, std::vector<TweenPtr> tweens);

    Tween(Key, ITweenable* tweenable, float start, float target, float duration, ValueCallback value);
    Tween(Key, ITweenable* tweenable, std::vector<TweenPtr> tweens);
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    /// Starts the run, unless the host's object is inactive: that logs a
    /// warning and the tween never runs.
    void Play();
    /// Halts the run started by Play and stops every child. A child pass a
    /// sequence has already started runs to its end; nothing follows it.
    /// Leaves IsPlaying as it was.
    void Stop();

    TweenPtr SetEase(Ease ease);
    /// The curve, evaluated at the fraction of the pass, replaces the easing
    /// and the value range (the last step still delivers the target).
    TweenPtr SetEase(const AnimationCurve& curve);
    /// 0 and 1 play one pass, n > 1 n passes, a negative count without end.
    TweenPtr SetLoops(int loopsCount, LoopType loopType);
    /// Also on every child, recursively, including one that is running.
    TweenPtr SetUpdate(UpdateType updateType);
    /// Runs when a pass starts: always before a value tween's first pass,
    /// and again for `Increment` loops and for passes of no length; before
    /// every pass of a sequence.
    TweenPtr OnStart(Callback callback);
    /// Runs once, after the last pass.
    TweenPtr OnComplete(Callback callback);

    bool IsPlaying() const { return _isPlaying; }

private:
    /// Marks the tween playing and starts its routine on its host; answers
    /// the routine's handle (empty when there is no host to run on).
    RoutineHandle StartTween();
    static Routine ValueRoutine(TweenPtr self);
    static Routine SequenceRoutine(TweenPtr self);
    float Evaluate(float time) const;
    /// This frame's advance of the pass clock in the tween's time base.
    float Step() const;
    /// Counts a pass off; true when another one follows.
    bool NextPass();
    static void Call(std::vector<Callback> callbacks);

    Ref<Behaviour> _host;
    RoutineHandle _tweenCoroutine;
    Ease _ease = Ease::Linear;
    std::optional<AnimationCurve> _animationCurve;
    std::vector<Callback> _onStart;
    std::vector<Callback> _onComplete;
    float _start = 0.0f;
    float _target = 0.0f;
    float _duration = 0.0f;
    float _timer = 0.0f;
    bool _isPlaying = false;
    ValueCallback _value;
    int _loopsCount = 1;
    LoopType _loopType = LoopType::Restart;
    UpdateType _updateType = UpdateType::Normal;
    std::optional<std::vector<TweenPtr>> _tweens;
};

}  // namespace Vantu
