/*
 * Poses transforms from keyframed clips and can put them back as they were. Binding turns each
 * curve into an index into one shared target list, so clips and layers that animate the same value
 * meet in the same slot. A frame runs Begin, then Apply once per layer, then Write; until Write
 * the work stays in the targets and no transform is changed. Release restores the recorded rest
 * values, and a new bind starts with it.
 */
#include <engine/animation/AnimatorPose.h>

#include <engine/animation/AnimationClip.h>
#include <engine/core/Log.h>
#include <engine/core/Transform.h>

#include <algorithm>

namespace {

// Targets mostly rest: a value the transform already holds is no change to it.
void SetLocal(Transform& transform, TransformCurveProperty property, const Vector3& value, const Quaternion& rotation) {
    switch (property) {
        case TransformCurveProperty::LocalEulerAngles: transform.SetLocalRotation(rotation); break;
        case TransformCurveProperty::LocalPosition: transform.SetLocalPosition(value); break;
        case TransformCurveProperty::LocalScale: transform.SetLocalScale(value); break;
    }
}

}  // namespace

void AnimatorPose::Release() {
    for (const Target& target : _targets) {
        if (Transform* transform = target.transform.Get()) {
            SetLocal(*transform, target.property, target.restValue, target.restRotation);
        }
    }
    // Both lists must go together: the clip entries hold indices into the targets and would
    // otherwise name the wrong slots.
    _targets.clear();
    _clips.clear();
}

void AnimatorPose::Bind(Transform& root, std::span<const AnimationClip* const> clips, const Object* owner) {
    // Has to run before new rest values are recorded, or a transform still posed by the earlier
    // bind would have its animated value taken for its rest.
    Release();
    _root = Ref<Transform>(&root);
    _owner = owner;
    for (const AnimationClip* clip : clips) {
        if (clip != nullptr) TargetsOf(*clip);
    }
}

int AnimatorPose::TargetIndex(const TransformCurve& curve, const AnimationClip& clip) {
    Transform* root = _root.Get();
    Transform* transform = root != nullptr ? root->Find(curve.path) : nullptr;
    if (transform == nullptr) {
        // One warning per missing path, however many clips name it and however
        // often the animator binds again (enabling it does).
        if (std::find(_missingPaths.begin(), _missingPaths.end(), curve.path) == _missingPaths.end()) {
            _missingPaths.push_back(curve.path);
            Logger::Log(LogType::Warning,
                        "Animator '" + (_owner != nullptr ? _owner->name() : std::string()) + "': clip \"" + clip.name +
                            "\" animates \"" + curve.path + "\", which is not below it",
                        _owner);
        }
        return -1;
    }
    // A slot is one property of one transform. Two clips that both move "Body" share a slot, while
    // a scale curve on "Body" gets its own.
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        if (_targets[i].transform.Get() == transform && _targets[i].property == curve.property) {
            return static_cast<int>(i);
        }
    }
    Target& target = _targets.emplace_back();
    target.transform = Ref<Transform>(transform);
    target.property = curve.property;
    // For a rotation target this holds the position, which is never used: SetLocal and Apply read
    // only the quaternion for that property.
    target.restValue = curve.property == TransformCurveProperty::LocalScale ? transform->localScale()
                                                                            : transform->localPosition();
    target.restRotation = transform->localRotation();
    return static_cast<int>(_targets.size()) - 1;
}

const AnimatorPose::ClipTargets& AnimatorPose::TargetsOf(const AnimationClip& clip) {
    for (const ClipTargets& bound : _clips) {
        // The curve count guards against a replaced clip at the same address.
        if (bound.clip == &clip && bound.targets.size() == clip.curves.size()) return bound;
    }
    // A clip met after the bind (an override set since) is bound once, here.
    ClipTargets bound;
    bound.clip = &clip;
    bound.targets.reserve(clip.curves.size());
    // Entry i belongs to curve i, so a missing path still takes its place as -1; dropping it would
    // shift the later curves onto wrong targets.
    for (const TransformCurve& curve : clip.curves) bound.targets.push_back(TargetIndex(curve, clip));
    _clips.push_back(std::move(bound));
    // The reference points into `_clips`, so it holds only until another clip is added.
    return _clips.back();
}

void AnimatorPose::Begin() {
    for (Target& target : _targets) {
        target.value = target.restValue;
        target.rotation = target.restRotation;
    }
}

void AnimatorPose::Sample(const AnimationClip& clip, double seconds, bool destination) {
    if (clip.curves.empty()) return;
    // Comes before a target reference is taken, because binding a new clip may grow `_targets` and
    // move its elements.
    const ClipTargets& bound = TargetsOf(clip);
    const float time = clip.CurveTime(seconds);
    for (std::size_t i = 0; i < bound.targets.size(); ++i) {
        if (bound.targets[i] < 0) continue;
        Target& target = _targets[static_cast<std::size_t>(bound.targets[i])];
        const Vector3 value = clip.curves[i].Evaluate(time);
        if (destination) {
            target.to = value;
            target.hasTo = true;
        } else {
            target.from = value;
            target.hasFrom = true;
        }
    }
}

void AnimatorPose::Apply(const AnimationClip* source, double sourceSeconds, const AnimationClip* destination,
                         double destinationSeconds, float progress) {
    // The flags belong to one layer. Left set, they would make this layer lay an earlier layer's
    // samples down again.
    for (Target& target : _targets) target.hasFrom = target.hasTo = false;
    if (source != nullptr) Sample(*source, sourceSeconds, false);
    if (destination != nullptr) Sample(*destination, destinationSeconds, true);
    // Without a destination the weight is 0, so the source's value stands unblended.
    const float t = destination != nullptr ? std::clamp(progress, 0.0f, 1.0f) : 0.0f;
    for (Target& target : _targets) {
        if (!target.hasFrom && !target.hasTo) continue;
        if (target.property == TransformCurveProperty::LocalEulerAngles) {
            const Quaternion from = target.hasFrom ? Quaternion::Euler(target.from) : target.rotation;
            const Quaternion to = target.hasTo ? Quaternion::Euler(target.to) : target.rotation;
            target.rotation = t <= 0.0f ? from : Quaternion::Slerp(from, to, t);
        } else {
            // With 2 left by the layers below, no source curve, a destination value of 6 and a
            // progress of 0.25, the result is 2 + (6 - 2) * 0.25 = 3.
            const Vector3 from = target.hasFrom ? target.from : target.value;
            const Vector3 to = target.hasTo ? target.to : target.value;
            target.value = Vector3::LerpUnclamped(from, to, t);
        }
    }
}

void AnimatorPose::Write() {
    // Targets that no clip touched this frame are written too, which brings them back to rest
    // after their clip stops playing.
    for (const Target& target : _targets) {
        if (Transform* transform = target.transform.Get()) {
            SetLocal(*transform, target.property, target.value, target.rotation);
        }
    }
}
