#pragma once
#include <engine/core/Behaviour.h>

namespace Vantu::Entities {

/// Plays blend-shape (morph) curves on a skinned mesh: a bow drawn, a barrel
/// recoiling. A higher speed divider plays faster.
///
/// The engine has no skinned meshes yet: playing only counts the requests,
/// and the divider is kept for when the curves run.
// STAND-IN: unit animators
class BlendshapeAnimator : public Behaviour {
public:
    /// Plays every key.
    void Play() { ++_playCount; }
    /// Stops every key that has been played.
    void Stop() {}
    void SetSpeedDivider(float divider) { _divider = divider; }
    /// Finds the mesh and its blend shapes again.
    void ResetRenderer() {}
    /// How many times every key was asked to play.
    int PlayCount() const { return _playCount; }

private:
    float _divider = 1.0f;
    int _playCount = 0;
};

}  // namespace Vantu::Entities
