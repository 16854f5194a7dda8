#pragma once
#include <engine/core/Object.h>

class AudioMixer;
class AudioSource;

/// Runs sound once a frame: the sources that have voices on the device and
/// every loaded mixer. After Update, its routines, animation and LateUpdate
/// (in the Camera phase, last), so whatever started sound this frame is
/// advanced and heard this frame. It moves by unscaled time: a game paused
/// by time scale still plays its menu music; a paused listener freezes all.
///
/// Each frame, in order: mixer transitions advance; then, in source id
/// order, playheads advance, clips and one-shots that reached their length
/// end (a looping clip wraps), and each voice's gain, when it changed, goes
/// to the device.
class AudioSystem {
public:
    /// Adds the frame system if it is not there (sources and mixers call it;
    /// a world reset drops it).
    static void Ensure();
    /// One frame of audio work with that much real time (the frame system
    /// calls it with Time::unscaledDeltaTime()).
    static void Advance(float unscaledDeltaTime);

    /// Sources with a voice on the device now.
    static int liveSourceCount();
    /// A new voice id, unique in the run.
    static int NextVoiceId();

    // Bookkeeping of sources and mixers (they call these themselves).
    static void Track(AudioSource* source);
    static void Untrack(AudioSource* source);
    static void AddMixer(AudioMixer* mixer);
    static void RemoveMixer(AudioMixer* mixer);

private:
    static void AdvanceSource(AudioSource& source, float delta, bool listenerPaused);
};
