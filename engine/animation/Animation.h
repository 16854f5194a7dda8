#pragma once
#include <engine/animation/AnimationSystem.h>
#include <engine/core/Behaviour.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// One clip of an `Animation` and where it is: its time in seconds, the speed
/// its owner moves it at, its length, and whether it plays (`enabled`).
///
/// While it plays, its owner moves `time` by the frame's scaled time × `speed`.
class AnimationState {
public:
    AnimationState(std::string name, float length, bool loop = false)
        : _name(std::move(name)), _length(length), _loop(loop) {}

    const std::string& name() const { return _name; }
    /// Seconds.
    float length() const { return _length; }

    /// Seconds into the clip; not wrapped or clamped (the owner decides).
    float time() const { return _time; }
    void SetTime(float time) { _time = time; }
    /// time / length; 0 for a clip of no length.
    float normalizedTime() const { return _length > 0.0f ? _time / _length : 0.0f; }
    /// Sets time to `normalized × length` (nothing for a clip of no length).
    void SetNormalizedTime(float normalized) {
        if (_length > 0.0f) _time = normalized * _length;
    }
    /// A multiplier the owner applies when it moves the time (1 by default).
    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    /// A looping clip wraps at its end; another stops there and rewinds.
    bool loop() const { return _loop; }
    /// Whether the clip plays.
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

private:
    std::string _name;
    float _length = 0.0f;
    float _time = 0.0f;
    float _speed = 1.0f;
    bool _loop = false;
    bool _enabled = false;
};

/// The legacy clip player: named clips with lengths, one of them the
/// default clip. `Play()` plays the default clip, `Play(name)` a named one;
/// either stops and rewinds the other clips, and the played clip keeps its
/// time (a clip that already plays goes on; Stop rewinds). `Stop` stops and
/// rewinds.
/// With `playAutomatically` the default clip plays each time the component
/// is enabled.
///
/// Once a frame in the Animation phase, while enabled and active, each
/// playing clip's time moves by the scaled frame time × its speed: a
/// looping clip wraps, another stops at its end (and rewinds); then the
/// clips are sampled (`Sample()`, which only counts samples headless).
///
/// Serialized fields: "clip" (the default clip's name), "clips":
/// [{"name": "Idle", "length": 1.5, "loop": true}, ...], "playAutomatically" (true).
class Animation : public Behaviour, private IAnimated {
public:
    // Advanced by the animation system, not by a per-frame hook.
    Animation() { SetIdleFrameHooks(ALL_FRAME_HOOKS); }
    struct ClipInfo {
        std::string name;
        float length = 0.0f;
        bool loop = false;
        void VisitFields(FieldVisitor& visitor);
    };

    /// The default clip's name ("" when none).
    const std::string& clip() const { return _clip; }
    void SetClip(std::string name) { _clip = std::move(name); }
    /// With a manual clock the frame leaves the clips' times alone: a
    /// component of the object's own moves them (and samples).
    bool manualTime() const { return _manualTime; }
    void SetManualTime(bool manual) { _manualTime = manual; }
    bool playAutomatically() const { return _playAutomatically; }
    void SetPlayAutomatically(bool value) { _playAutomatically = value; }

    /// Adds a clip (or sets the length of one of that name). The first clip
    /// added to an animation without a default clip becomes the default.
    void AddClip(const std::string& name, float length, bool loop = false);
    int GetClipCount() const { return static_cast<int>(_states.size()); }

    /// The state of a clip by name; null for an unknown name.
    AnimationState* state(std::string_view name);
    const AnimationState* state(std::string_view name) const;
    /// The states in the order the clips were added.
    const std::vector<std::unique_ptr<AnimationState>>& states() const { return _states; }

    /// Plays the default clip; false (with a warning) when there is none.
    bool Play();
    /// Plays the named clip, stopping the others; false (with a warning) for
    /// an unknown name.
    bool Play(std::string_view name);
    /// Stops every clip and rewinds it.
    void Stop();
    /// Stops and rewinds one clip; nothing for an unknown name.
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    /// Any clip plays.
    bool isPlaying() const;

    /// Applies the clips' current times (headless: counts the call).
    void Sample();
    int sampleCount() const { return _sampleCount; }

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "Animation"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AdvanceAnimation(float scaledDelta, float unscaledDelta) override;
    void RebuildStates();

    std::string _clip;
    std::vector<ClipInfo> _clips;
    bool _playAutomatically = true;
    bool _manualTime = false;
    std::vector<std::unique_ptr<AnimationState>> _states;
    int _sampleCount = 0;
};
