#pragma once
#include <engine/serialization/FieldVisitor.h>

#include <limits>
#include <vector>

class AudioClip;

namespace Vantu {

/// One sound as data assets describe it: which clips, how loud, after what
/// delay, and how soon it may play again. The record picks its clip itself
/// and remembers the last pick and play time, even when it is handed over
/// read-only, hence the mutable play state.
///
/// In data the clips are asset references:
///   "clips": [{"asset": "Audio/Clips/Click"}, {"asset": "Audio/Clips/Click2"}]
struct AudioServiceData {
    enum class PlaybackMethod : int {
        /// A random clip each time.
        Default = 0,
        /// Clips in order, wrapping.
        OneAfterAnother = 1,
        /// A random clip other than the last one.
        DontRepeatLastClip = 2,
    };

    bool enabled = true;
    float volume = 1.0f;
    /// Seconds of scaled game time before the sound starts.
    float PlayDelay = 0.0f;
    /// Seconds of real time after a play during which the record refuses to play again.
    float MinOverlapDelay = 0.0f;
    /// Loaded clip assets (owned by the resource cache, or by a test).
    std::vector<AudioClip*> clips;
    PlaybackMethod Playback = PlaybackMethod::Default;

    mutable int _lastClip = 0;
    /// Real seconds since start-up; the lowest float so the first play is never refused.
    mutable float _lastPlayTime = std::numeric_limits<float>::lowest();

    /// Picks the clip to play now, or null when there are no clips or the
    /// record is still within its repeat interval. An accepted pick notes
    /// now as the last play time. Random picks use the engine's Random.
    AudioClip* GetClip() const;

    /// Whether a play now would be refused by MinOverlapDelay. A last-play
    /// time in the future (a clock that went back) is pulled back to now.
    bool IsWithinRepeatInterval() const;

    /// Defined with the record so the clip class stays a forward declaration here.
    void VisitFields(FieldVisitor& v);
};

}  // namespace Vantu
