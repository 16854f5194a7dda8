#pragma once
#include <engine/animation/AnimationClip.h>
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>
#include <engine/math/AnimationCurve.h>
#include <engine/serialization/FieldMacros.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

class FieldVisitor;
class SkinnedMeshRenderer;

namespace Vantu::Entities {

/// One blend shape's animation: its weight along `AnimationCurve` (0..1,
/// as a share of the full weight) over `PlayTime` seconds. With a parent
/// clip the curve's time counts in that clip's frames.
struct BlendshapeKey {
    ::AnimationCurve AnimationCurve = ::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    std::optional<AnimationClip> ParentAnimation;
    float PlayTime = 1.0f;
    std::string KeyName;
    /// The weight found on the mesh at set-up, where a finished key leaves it.
    float DefaultValue = 0.0f;
    /// The blend shape's index on the mesh; -1 when the mesh has none of that name.
    int BlendShapeIndex = -1;

    void VisitFields(FieldVisitor& visitor);
};

/// Plays blend-shape (morph) curves on the first skinned mesh in its
/// children: a bow drawn, a barrel recoiling. A higher speed divider plays
/// faster. Without a skinned mesh the animator's object is switched off.
class BlendshapeAnimator : public Behaviour {
public:
    // No per-frame hook: a battle holds hundreds of these.
    BlendshapeAnimator() { SetIdleFrameHooks(ALL_FRAME_HOOKS); }
    /// The mode has no effect: a key played again always restarts alone.
    enum class PlayMode { StopAll = 0, Additive = 1 };

    /// Plays every key.
    void Play();
    void Play(const BlendshapeKey* key, PlayMode playMode = PlayMode::StopAll);
    /// An index outside the keys plays nothing.
    void Play(int keyIndex, PlayMode playMode = PlayMode::StopAll);
    /// An unknown name plays nothing.
    void Play(const std::string& key, PlayMode playMode = PlayMode::StopAll);
    /// Stops the key's animation and leaves its weight at 0.
    void Stop(const std::string& key);
    /// Stops every key that has been played.
    void Stop();
    void SetSpeedDivider(float divider) { _divider = divider; }
    float SpeedDivider() const { return _divider; }
    /// Finds the mesh and its blend shapes again.
    void ResetRenderer();

    const std::vector<BlendshapeKey>& Keys() const { return _blendshapeKeys; }
    SkinnedMeshRenderer* Renderer() const { return _renderer.Get(); }

    VANTU_DECLARE_FIELDS()

protected:
    void Awake() override { ResetRenderer(); }
    void OnEnable() override;

private:
    Routine KeyRoutine(const BlendshapeKey* key);

    std::vector<BlendshapeKey> _blendshapeKeys;
    bool _autoPlay = false;
    Ref<SkinnedMeshRenderer> _renderer;
    float _divider = 1.0f;
    std::map<std::string, RoutineHandle> _animationCoroutines;
};

}  // namespace Vantu::Entities
