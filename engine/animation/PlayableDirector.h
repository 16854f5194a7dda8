#pragma once
#include <engine/animation/AnimationSystem.h>
#include <engine/core/Behaviour.h>

#include <vector>

/// Plays a timeline through a graph of playables. Headless the graph is its
/// root playables and their speeds (what the game sets), and the timeline's
/// time, which moves while it plays by the scaled frame time × the first
/// root's speed (in the Animation phase); no track is evaluated. The number of roots comes from data ("rootPlayableCount",
/// 1 by default); every root starts at speed 1.
///
/// Serialized fields: "rootPlayableCount" (1), "playOnAwake" (true).
class PlayableDirector : public Behaviour, private IAnimated {
public:
    // Advanced by the animation system, not by a per-frame hook.
    PlayableDirector() { SetIdleFrameHooks(ALL_FRAME_HOOKS); }
    int rootPlayableCount() const { return static_cast<int>(_speeds.size()); }
    /// Resizes the graph's roots (new ones at speed 1); a negative count reads as 0.
    void SetRootPlayableCount(int count);

    /// False, changing nothing, for an index outside 0..count-1.
    bool SetRootPlayableSpeed(int index, double speed);
    /// The root's speed; 0 for an index outside 0..count-1.
    double rootPlayableSpeed(int index) const;

    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool value) { _playOnAwake = value; }
    /// Play goes on from the current time; Stop rewinds to 0.
    void Play() { _playing = true; }
    void Stop() {
        _playing = false;
        _time = 0.0;
    }
    /// Seconds into the timeline.
    double time() const { return _time; }
    void SetTime(double time) { _time = time; }
    bool isPlaying() const { return _playing; }

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "PlayableDirector"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AdvanceAnimation(float scaledDelta, float unscaledDelta) override;

    std::vector<double> _speeds = {1.0};
    bool _playOnAwake = true;
    bool _playing = false;
    double _time = 0.0;
};
