#pragma once
#include <engine/serialization/FieldVisitor.h>

#include <limits>
#include <vector>

class AudioClip;

namespace Vantu {

/// One sound as data assets describe it: which clips, how loud, after what
/// delay, and how soon it may play again. The audio service picks the clip
/// and remembers the last pick and play time in the record itself, even when
/// the record is handed over read-only, hence the mutable play state.
struct AudioServiceData {
    enum class PlaybackMethod : int {
        Default = 0,
        OneAfterAnother = 1,
        DontRepeatLastClip = 2,
    };

    bool enabled = true;
    float volume = 1.0f;
    /// Seconds of scaled game time before the sound starts.
    float PlayDelay = 0.0f;
    /// Seconds of real time after a play during which the record refuses to play again.
    float MinOverlapDelay = 0.0f;
    /// Not serialized yet: clips load once the engine's audio module does.
    std::vector<const AudioClip*> clips;
    PlaybackMethod Playback = PlaybackMethod::Default;

    mutable int _lastClip = 0;
    /// Real seconds since start-up; the lowest float so the first play is never refused.
    mutable float _lastPlayTime = std::numeric_limits<float>::lowest();

    VANTU_RECORD(enabled, volume, PlayDelay, MinOverlapDelay, Playback)
};

}  // namespace Vantu
