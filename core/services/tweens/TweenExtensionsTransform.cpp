// The builders that tween a property of the host object's transform.
#include "core/services/tweens/TweenExtensions.h"

#include "core/util/MathV.h"

#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/core/Transform.h>

#include <memory>

namespace Vantu {
namespace {

/// One tweened property of a transform.
struct Property {
    // Plain function pointers, so a Property can be copied into the tween callbacks without owning
    // anything.
    Vector3 (*get)(const Transform&);
    void (*set)(Transform&, const Vector3&);
    /// Euler angles: a start angle above 180 is folded below 0, so that a
    /// turn to 0 from 270 is a quarter turn up from -90.
    bool foldsAngles;
};

const Property WORLD_POSITION{[](const Transform& t) { return t.position(); },
                              [](Transform& t, const Vector3& v) { t.SetPosition(v); }, false};
const Property LOCAL_POSITION{[](const Transform& t) { return t.localPosition(); },
                              [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); }, false};
const Property WORLD_ROTATION{[](const Transform& t) { return t.eulerAngles(); },
                              [](Transform& t, const Vector3& v) { t.SetEulerAngles(v); }, true};
const Property LOCAL_ROTATION{[](const Transform& t) { return t.localEulerAngles(); },
                              [](Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); }, true};
const Property LOCAL_SCALE{[](const Transform& t) { return t.localScale(); },
                           [](Transform& t, const Vector3& v) { t.SetLocalScale(v); }, false};

// Resolved once, when the tween is built. Without a host the reference is empty and the step
// callbacks below skip the write.
Ref<Transform> HostTransform(ITweenable* tweenable) {
    Behaviour* host = TweenExtensions::GetHost(tweenable);
    return host != nullptr ? host->transform() : nullptr;
}

// A missing transform reads as zero; that value is not applied, because the step callback tests
// the transform again before writing.
Vector3 ReadStart(const Property& property, const Ref<Transform>& transform) {
    Transform* t = transform.Get();
    if (t == nullptr) return Vector3{};
    Vector3 value = property.get(*t);
    if (property.foldsAngles) {
        value = Vector3{MathV::RoundAngle(value.x), MathV::RoundAngle(value.y), MathV::RoundAngle(value.z)};
    }
    return value;
}

TweenPtr TweenAbsolute(ITweenable* tweenable, const Property& property, Vector3 target, float duration) {
    Ref<Transform> transform = HostTransform(tweenable);
    // Shared, because the start callback writes the value that the step callback reads.
    auto start = std::make_shared<Vector3>(ReadStart(property, transform));
    auto tween = TweenExtensions::TweenTo01(tweenable, duration, [transform, start, target, property](float v) {
        if (Transform* t = transform.Get()) property.set(*t, *start + (target - *start) * v);
    });
    // Read again at the pass start: whatever moved the object since the
    // build is where the motion starts from.
    return tween->OnStart([transform, start, property] { *start = ReadStart(property, transform); });
}

TweenPtr TweenRelative(ITweenable* tweenable, const Property& property, Vector3 additive, float duration) {
    Ref<Transform> transform = HostTransform(tweenable);
    auto previous = std::make_shared<float>(0.0f);
    auto tween = TweenExtensions::TweenTo01(tweenable, duration, [transform, previous, additive, property](float v) {
        if (Transform* t = transform.Get()) property.set(*t, property.get(*t) + additive * (v - *previous));
        *previous = v;
    });
    // Without the reset an Increment pass would begin with v = 0 against a previous 1 and take the
    // whole motion back. A Restart loop with a positive duration does not run this again, so its
    // next pass does just that and replays the motion.
    return tween->OnStart([previous] { *previous = 0.0f; });
}

}  // namespace

TweenPtr TweenExtensions::TweenMove(ITweenable* tweenable, Vector3 target, float duration) {
    return TweenAbsolute(tweenable, WORLD_POSITION, target, duration);
}

TweenPtr TweenExtensions::TweenMoveLocal(ITweenable* tweenable, Vector3 target, float duration) {
    return TweenAbsolute(tweenable, LOCAL_POSITION, target, duration);
}

TweenPtr TweenExtensions::TweenMoveBy(ITweenable* tweenable, Vector3 additive, float duration) {
    return TweenRelative(tweenable, WORLD_POSITION, additive, duration);
}

TweenPtr TweenExtensions::TweenMoveByLocal(ITweenable* tweenable, Vector3 additive, float duration) {
    return TweenRelative(tweenable, LOCAL_POSITION, additive, duration);
}

// Each angle is interpolated by itself and only the start is folded, so from 10 to a target of 350
// an angle climbs 340 degrees rather than falling 20.
TweenPtr TweenExtensions::TweenRotate(ITweenable* tweenable, Vector3 target, float duration) {
    return TweenAbsolute(tweenable, WORLD_ROTATION, target, duration);
}

TweenPtr TweenExtensions::TweenRotateLocal(ITweenable* tweenable, Vector3 target, float duration) {
    return TweenAbsolute(tweenable, LOCAL_ROTATION, target, duration);
}

// Relative turns read the angles anew at each step and do not fold them.
TweenPtr TweenExtensions::TweenRotateBy(ITweenable* tweenable, Vector3 additive, float duration) {
    return TweenRelative(tweenable, WORLD_ROTATION, additive, duration);
}

TweenPtr TweenExtensions::TweenRotateByLocal(ITweenable* tweenable, Vector3 additive, float duration) {
    return TweenRelative(tweenable, LOCAL_ROTATION, additive, duration);
}

TweenPtr TweenExtensions::TweenScale(ITweenable* tweenable, Vector3 target, float duration) {
    return TweenAbsolute(tweenable, LOCAL_SCALE, target, duration);
}

// The amount is added, not multiplied: a scale of 2 with an additive of 0.5 ends at 2.5.
TweenPtr TweenExtensions::TweenScaleBy(ITweenable* tweenable, Vector3 additive, float duration) {
    return TweenRelative(tweenable, LOCAL_SCALE, additive, duration);
}

}  // namespace Vantu
