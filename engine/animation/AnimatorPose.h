#pragma once
#include <engine/animation/TransformCurve.h>
#include <engine/core/Ref.h>
#include <engine/math/Quaternion.h>
#include <engine/math/Vector3.h>

#include <span>
#include <string>
#include <vector>

class Object;
class Transform;
struct AnimationClip;

/// The transforms an animator's clips pose and their rest values. Bound once
/// with every clip the animator may play (targets found by path then, a
/// missing one skipped with one warning); each frame `Begin` puts every
/// target back to rest, each layer's `Apply` lays its clips over what the
/// layers before it left, and `Write` sets the transforms. A frame allocates
/// nothing.
///
/// During a transition positions and scales blend linearly from the source's
/// value to the destination's; rotations slerp between the two keyed Euler
/// rotations (so a blend across 0/360 takes the short way). A side that does
/// not animate a target contributes what the layers below left (the rest
/// value for the first layer).
class AnimatorPose {
public:
    /// Finds the targets of `clips` below `root` and records their rest
    /// values (after putting back those of an earlier bind).
    void Bind(Transform& root, std::span<const AnimationClip* const> clips, const Object* owner);
    /// Puts every target back to its rest value and forgets them.
    void Release();
    bool empty() const { return _targets.empty(); }

    void Begin();
    /// One layer: `source` at `sourceSeconds` into its state, blended by
    /// `progress` (0..1) towards `destination` (null outside a transition).
    void Apply(const AnimationClip* source, double sourceSeconds, const AnimationClip* destination,
               double destinationSeconds, float progress);
    void Write();

private:
    struct Target {
        Ref<Transform> transform;
        TransformCurveProperty property = TransformCurveProperty::LocalPosition;
        Vector3 restValue;
        Quaternion restRotation;
        // The frame's working values.
        Vector3 value;
        Quaternion rotation;
        Vector3 from;
        Vector3 to;
        bool hasFrom = false;
        bool hasTo = false;
    };
    // For each curve of a clip, the index of its target (-1 when its path is missing).
    struct ClipTargets {
        const AnimationClip* clip = nullptr;
        std::vector<int> targets;
    };

    const ClipTargets& TargetsOf(const AnimationClip& clip);
    int TargetIndex(const TransformCurve& curve, const AnimationClip& clip);
    void Sample(const AnimationClip& clip, double seconds, bool destination);

    Ref<Transform> _root;
    const Object* _owner = nullptr;
    std::vector<Target> _targets;
    std::vector<ClipTargets> _clips;
    std::vector<std::string> _missingPaths;
};
