#pragma once
#include "core/services/tweens/Tween.h"
#include "core/services/tweens/TweenableData.h"

#include <engine/math/Vector3.h>

#include <functional>
#include <vector>

class Behaviour;

namespace Vantu {

class ITweenable;

/// The catalogue through which game code builds tweens on any tweenable:
/// value tweens, delays, callbacks, sequences, and tweens of the position,
/// rotation and scale of the tweenable's host object. Every builder returns
/// the started tween; the caller sets ease, loops, time base and callbacks
/// on it in the same expression. Durations are in seconds of the tween's
/// time base.
///
/// Also keeps what it learns of each tweenable (its host and time base),
/// keyed by the tweenable's instance id, from its first use for the rest of
/// the run.
class TweenExtensions {
public:
    /// The tweenable's data, created on its first use. A tweenable that is no
    /// object logs an error and gets data without a host.
    static TweenableData& GetData(ITweenable* tweenable);
    /// The behaviour the tweenable's tweens run on.
    static Behaviour* GetHost(ITweenable* tweenable);

    static TweenPtr TweenTo(ITweenable* tweenable, float start, float target, float duration,
                            Tween::ValueCallback value);
    static TweenPtr TweenTo01(ITweenable* tweenable, float duration, Tween::ValueCallback value);
    static TweenPtr TweenTo10(ITweenable* tweenable, float duration, Tween::ValueCallback value);
    /// A pause: usually followed by completion callbacks or part of a sequence.
    static TweenPtr TweenDelay(ITweenable* tweenable, float duration);
    /// Calls `callback` when the tween completes: never during the build, and
    /// in a sequence only after the tweens before it have ended.
    static TweenPtr TweenCallback(ITweenable* tweenable, Tween::Callback callback);
    static TweenPtr TweenSequence(ITweenable* tweenable, std::vector<TweenPtr> tweens);

    // Absolute kinds start from the property's value at each pass start
    // (taken afresh for Increment loops); relative kinds add their motion to
    // whatever else moves the object meanwhile. Rotations are Euler angles in
    // degrees; a start angle above 180 is first folded below 0.
    static TweenPtr TweenMove(ITweenable* tweenable, Vector3 target, float duration);
    static TweenPtr TweenMoveLocal(ITweenable* tweenable, Vector3 target, float duration);
    static TweenPtr TweenMoveBy(ITweenable* tweenable, Vector3 additive, float duration);
    static TweenPtr TweenMoveByLocal(ITweenable* tweenable, Vector3 additive, float duration);
    static TweenPtr TweenRotate(ITweenable* tweenable, Vector3 target, float duration);
    static TweenPtr TweenRotateLocal(ITweenable* tweenable, Vector3 target, float duration);
    static TweenPtr TweenRotateBy(ITweenable* tweenable, Vector3 additive, float duration);
    static TweenPtr TweenRotateByLocal(ITweenable* tweenable, Vector3 additive, float duration);
    static TweenPtr TweenScale(ITweenable* tweenable, Vector3 target, float duration);
    static TweenPtr TweenScaleBy(ITweenable* tweenable, Vector3 additive, float duration);
};

}  // namespace Vantu
