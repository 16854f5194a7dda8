/*
 * Chooses a sound's clip and limits how soon the record may play again. GetClip checks the repeat
 * interval, stamps the play time and then picks by playback mode. Both const methods write the
 * mutable play state, so callers sharing one record share its interval and its place in the clip
 * order. VisitFields leaves that state out.
 */
#include "core/services/audio/AudioServiceData.h"

#include <engine/audio/AudioClip.h>
#include <engine/loop/Time.h>
#include <engine/math/Random.h>

namespace Vantu {

bool AudioServiceData::IsWithinRepeatInterval() const {
    if (MinOverlapDelay <= 0.0f) return false;
    const float now = Time::realtimeSinceStartup();
    if (_lastPlayTime > now) _lastPlayTime = now;
    return now < _lastPlayTime + MinOverlapDelay;
}

AudioClip* AudioServiceData::GetClip() const {
    if (clips.empty() || IsWithinRepeatInterval()) return nullptr;
    _lastPlayTime = Time::realtimeSinceStartup();

    const int count = static_cast<int>(clips.size());
    switch (Playback) {
        case PlaybackMethod::DontRepeatLastClip: {
            int index = 0;
            // A single clip skips the redraw: index 0 would equal _lastClip every time and the
            // loop would never end.
            if (count > 1) {
                do {
                    index = Random::Range(0, count);
                } while (index == _lastClip);
            }
            _lastClip = index;
            return clips[static_cast<std::size_t>(index)];
        }
        case PlaybackMethod::OneAfterAnother: {
            // A stale index (the clip list shrank) starts the round again.
            if (_lastClip < 0 || _lastClip >= count) _lastClip = 0;
            // In this mode _lastClip holds the next index to play: three clips from 0 give 0, 1,
            // 2, 0.
            const int index = _lastClip;
            _lastClip = index + 1 >= count ? 0 : index + 1;
            return clips[static_cast<std::size_t>(index)];
        }
        case PlaybackMethod::Default:
        default:
            return clips[static_cast<std::size_t>(Random::Range(0, count))];
    }
}

void AudioServiceData::VisitFields(FieldVisitor& v) {
    Visit(v, "enabled", enabled);
    Visit(v, "volume", volume);
    Visit(v, "PlayDelay", PlayDelay);
    Visit(v, "MinOverlapDelay", MinOverlapDelay);
    Visit(v, "clips", clips);
    Visit(v, "Playback", Playback);
}

}  // namespace Vantu
