#pragma once
#include "core/util/EnumNames.h"
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <string>
#include <utility>
#include <vector>

class Animation;

/// Advances the legacy animation on its object by a clock of its own: the
/// frame's scaled or unscaled step, or the fixed physics step (the default,
/// so the motion does not depend on the frame rate). Only the listed clips
/// move (the default clip when none is listed), and only while they play;
/// the animation is sampled once per step.
class AnimationPlayback : public Behaviour {
public:
    #define VANTU_ANIMATION_PLAYBACK_UPDATE_TYPE_MEMBERS(X) \
        X(Default, 0)                                       \
        X(Unscaled, 1)                                      \
        X(Fixed, 2)
    enum class UpdateType { VANTU_ANIMATION_PLAYBACK_UPDATE_TYPE_MEMBERS(VANTU_ENUM_MEMBER) };

    void Play();
    void Stop();

    UpdateType updateType() const { return _updateType; }
    void SetUpdateType(UpdateType type) { _updateType = type; }
    /// The last frame step used (Default and Unscaled store theirs).
    float deltaTime() const { return _deltaTime; }
    const std::vector<std::string>& clipNames() const { return _clipNames; }

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "AnimationPlayback"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    bool AnimationEnabled() const;
    void Advance(float step);

    Ref<Animation> _animation;
    std::vector<std::string> _clipNames;
    UpdateType _updateType = UpdateType::Fixed;
    bool _playAutomatically = false;
    float _deltaTime = 0.0f;
};

template <> struct EnumNames<AnimationPlayback::UpdateType> {
    static constexpr auto entries =
        VANTU_ENUM_NAME_TABLE(AnimationPlayback::UpdateType, VANTU_ANIMATION_PLAYBACK_UPDATE_TYPE_MEMBERS);
};
#undef VANTU_ANIMATION_PLAYBACK_UPDATE_TYPE_MEMBERS
