/*
 * Chooses the device that sound goes to: the installed one, or else a null device that records
 * each start with its clip name and frame.
 */
#include <engine/audio/IAudioDevice.h>

#include <engine/audio/AudioClip.h>
#include <engine/core/StaticSlot.h>
#include <engine/loop/Time.h>

namespace {

// The null device is held by value, so Instance has a device to return even when none is
// installed.
struct DeviceState {
    NullAudioDevice null;
    IAudioDevice* installed = nullptr;
};

DeviceState& State() {
    // The installed device is dropped too: a test's fake must not outlive its test.
    static StaticSlot<DeviceState> state("AudioDevice");
    return *state;
}

}  // namespace

void NullAudioDevice::StartVoice(const AudioVoice& voice) {
    // The name is copied at the start, so the record can be read without touching the clip again.
    _played.push_back(Played{voice, voice.clip != nullptr ? voice.clip->name() : std::string(), Time::frameCount()});
}

void NullAudioDevice::SetVoiceGain(int, float) {}
void NullAudioDevice::PauseVoice(int, bool) {}
void NullAudioDevice::StopVoice(int) {}

IAudioDevice& AudioDevice::Instance() {
    DeviceState& state = State();
    return state.installed != nullptr ? *state.installed : state.null;
}

void AudioDevice::SetInstance(IAudioDevice* device) { State().installed = device; }

NullAudioDevice& AudioDevice::Null() { return State().null; }
