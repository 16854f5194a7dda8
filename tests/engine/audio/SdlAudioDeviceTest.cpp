#include <engine/audio/SdlAudioDevice.h>

#include <engine/audio/AudioClip.h>

#include <gtest/gtest.h>

#include <cstdlib>

// CI has no sound card: SDL's dummy driver stands in when SDL is built in.
TEST(SdlAudioDevice, OpenAnswersADeviceOrAReason) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    std::unique_ptr<IAudioDevice> device = SdlAudioDevice::Open(error);
    if (device == nullptr) {
        EXPECT_FALSE(error.empty());
        return;
    }
    EXPECT_TRUE(error.empty());
    auto* sdl = static_cast<SdlAudioDevice*>(device.get());
    auto tone = AudioClip::Create("Tone", 5.0f, 440.0f);
    auto silence = AudioClip::Create("Silence", 5.0f, 0.0f);
    AudioVoice voice;
    voice.voice = 1;
    voice.clip = tone.get();
    device->StartVoice(voice);
    voice.voice = 2;
    voice.clip = silence.get();
    device->StartVoice(voice);  // nothing to mix: not kept
    EXPECT_EQ(sdl->voiceCount(), 1);
    device->SetVoiceGain(1, 0.5f);
    device->PauseVoice(1, true);
    device->StopVoice(1);
    device->StopVoice(99);  // unknown voices are ignored
    EXPECT_EQ(sdl->voiceCount(), 0);
}
