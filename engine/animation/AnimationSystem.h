#pragma once
#include <engine/core/Object.h>

/// What the animation system moves once a frame: animators, legacy clip
/// players and timeline directors.
class IAnimated {
public:
    virtual ~IAnimated() = default;
    /// The frame's scaled and real time; each picks the clock it runs on.
    virtual void AdvanceAnimation(float scaledDelta, float unscaledDelta) = 0;
};

/// Moves every enabled animated component once a frame in the Animation
/// phase (after Update and its routines, before LateUpdate, so LateUpdate
/// sees this frame's poses and clip events have run), in instance id order:
/// creation order, the same in every run. Components track themselves while
/// enabled and active; a component disabled or destroyed by another's clip
/// event this frame is not moved.
class AnimationSystem {
public:
    static void Track(InstanceId id, IAnimated* animated);
    static void Untrack(InstanceId id);
    /// One frame with those times (the frame system passes Time's).
    static void Advance(float scaledDelta, float unscaledDelta);
    static int trackedCount();
};
