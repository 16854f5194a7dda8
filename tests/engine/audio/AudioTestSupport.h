#pragma once
#include <engine/audio/AudioClip.h>
#include <engine/audio/AudioSource.h>
#include <engine/audio/EngineAudioTypes.h>
#include <engine/audio/IAudioDevice.h>
#include <engine/core/GameObject.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/WorldTest.h"

namespace AudioTest {

/// A device that keeps what the audio system told it last, per voice.
class DeviceLog : public IAudioDevice {
public:
    struct State {
        float gain = 0.0f;
        bool paused = false;
        bool stopped = false;
    };
    void StartVoice(const AudioVoice& voice) override { voices[voice.voice] = {voice.gain, false, false}; }
    void SetVoiceGain(int voice, float gain) override {
        voices[voice].gain = gain;
        ++gainPushes;
    }
    void PauseVoice(int voice, bool paused) override { voices[voice].paused = paused; }
    void StopVoice(int voice) override { voices[voice].stopped = true; }

    std::map<int, State> voices;
    int gainPushes = 0;
};

/// A world with the audio types registered (twice: registering is idempotent)
/// and a source on its own object; frames are the default 1/60 s.
class AudioWorld : public WorldTest {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    void SetUp() override {
        WorldTest::SetUp();
        RegisterEngineAudioTypes();
        RegisterEngineAudioTypes();
    }

    AudioSource* MakeSource(const std::string& name, AudioClip* clip = nullptr, bool loop = false) {
        GameObject* object = GameObject::Create(name);
        auto* source = object->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(clip);
        source->SetLoop(loop);
        return source;
    }

    AudioClip* Clip(const std::string& name, float length) {
        clips.push_back(AudioClip::Create(name, length));
        return clips.back().get();
    }

    /// Installs `device`; it outlives the world reset of TearDown, which stops every voice on it.
    void UseDeviceLog() { AudioDevice::SetInstance(&device); }

    /// The clip names the null device saw started, in order.
    static std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const auto& played : AudioDevice::Null().played()) names.push_back(played.clip);
        return names;
    }

    DeviceLog device;
    std::vector<std::unique_ptr<AudioClip>> clips;
};

}  // namespace AudioTest
