/*
 * Checks how audio clips, mixers and sources come out of resource files, including broken ones,
 * and what a playing source does once those resources are unloaded. Each test writes its files
 * with Write below a data root of its own and then loads them by path without an extension. WAV
 * input is built in memory by Wav, whose claimed and actual sizes can differ. The sound itself is
 * observed through the voices recorded by an audio device.
 */
#include <engine/audio/AudioClip.h>

#include <engine/audio/AudioMixer.h>
#include <engine/audio/AudioSource.h>
#include <engine/core/GameObject.h>
#include <engine/core/LogCapture.h>
#include <engine/loop/World.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/Instantiate.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/engine/audio/AudioTestSupport.h"

using namespace AudioTest;

namespace {

class AudioResources : public AudioWorld {
protected:
    void SetUp() override {
        AudioWorld::SetUp();
        // Test cases run as parallel processes: each gets its own folder.
        root = std::filesystem::path(testing::TempDir()) / ("audio-resources-" + std::to_string(::getpid()));
        // A folder left by an earlier process with the same id would otherwise add stale files.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "resources" / "Audio");
        // The root is the parent of the resources folder, while Write and the load paths are
        // relative to resources.
        Resources::SetDataRoot(root.string());
    }
    void Write(const std::string& file, const std::string& bytes) {
        // The stream is a temporary, so it is closed and flushed at the end of this statement and
        // the file is complete before a load follows. Binary mode keeps WAV bytes unchanged. Only
        // the Audio folder exists, and a missing folder would make the write fail silently.
        std::ofstream(root / "resources" / file, std::ios::binary) << bytes;
    }

    /// A PCM WAV whose header claims `dataBytes` of sound and whose file holds `present` bytes of it.
    static std::string Wav(std::uint32_t rate, std::uint16_t channels, std::uint16_t bits, std::uint32_t dataBytes,
                           std::uint32_t present) {
        std::string out;
        auto u32 = [&](std::uint32_t v) {
            // WAV numbers are little-endian, so the lowest byte goes first whatever the byte order
            // of the machine.
            for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        };
        auto u16 = [&](std::uint16_t v) {
            out.push_back(static_cast<char>(v & 0xFF));
            out.push_back(static_cast<char>(v >> 8));
        };
        out += "RIFF";
        u32(36 + dataBytes);
        out += "WAVE";
        out += "LIST";  // a chunk to skip before the format
        u32(3);
        // Three bytes of content plus one pad byte, because RIFF chunks start at even offsets. A
        // reader that skips only the stated 3 bytes would miss the format chunk by one.
        out += std::string(4, '\0');  // odd size, padded
        out += "fmt ";
        u32(16);
        u16(1);
        u16(channels);
        u32(rate);
        u32(rate * channels * bits / 8);
        u16(static_cast<std::uint16_t>(channels * bits / 8));
        u16(bits);
        out += "data";
        // The claimed size, which may be larger than the bytes appended next.
        u32(dataBytes);
        out += std::string(present, '\0');
        return out;
    }

    std::filesystem::path root;
};

}  // namespace

TEST_F(AudioResources, AJsonClipReadsItsFields) {
    Write("Audio/Click.json", R"({"$class": "AudioClip", "length": 1.25, "frequency": 440})");
    AudioClip* clip = Resources::Load<AudioClip>("Audio/Click");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Click");
    EXPECT_FLOAT_EQ(clip->length(), 1.25f);
    EXPECT_FLOAT_EQ(clip->frequency(), 440.0f);
    // A clip described by length alone has no sound file, and its path is empty.
    EXPECT_EQ(clip->wavPath(), "");
}

TEST_F(AudioResources, ABareWavTakesItsLengthFromTheHeader) {
    // 8000 Hz, stereo, 16 bits: 32000 bytes a second.
    Write("Audio/Boom.wav", Wav(8000, 2, 16, 16000, 16000));
    AudioClip* clip = Resources::Load<AudioClip>("Audio/Boom");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Boom");
    // 16000 bytes at 32000 a second are 0.5 s.
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->wavPath(), "Audio/Boom.wav");

    // A JSON clip over a WAV without a length measures the file.
    Write("Audio/Hit.json", R"({"$class": "AudioClip", "wav": "Audio/Boom.wav"})");
    EXPECT_FLOAT_EQ(Resources::Load<AudioClip>("Audio/Hit")->length(), 0.5f);
}

// A broken file still yields a clip object, so callers get silence of length zero instead of null,
// and exactly one error that names the file.
TEST_F(AudioResources, ABadWavIsAnErrorNamingItAndAClipOfLengthZero) {
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"Text", "not a wave file at all"},
        {"Empty", ""},
        {"NoRate", Wav(0, 2, 16, 100, 100)},
        {"OddBits", Wav(8000, 1, 12, 100, 100)},
        {"NoData", Wav(8000, 1, 8, 100, 100).substr(0, 52)},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the count of one error from adding up over the loop.
        LogCapture log;
        Write(std::string("Audio/") + c.name + ".wav", c.bytes);
        AudioClip* clip = Resources::Load<AudioClip>(std::string("Audio/") + c.name);
        ASSERT_NE(clip, nullptr) << c.name;
        EXPECT_EQ(clip->length(), 0.0f) << c.name;
        ASSERT_EQ(log.errors().size(), 1u) << c.name;
        EXPECT_NE(log.errors()[0].message.find(std::string(c.name) + ".wav"), std::string::npos) << c.name;
    }
    // A header that claims more than the file holds counts what is there.
    Write("Audio/Cut.wav", Wav(8000, 1, 8, 80000, 4000));
    // The format plays 8000 bytes a second. The header claims 80000, which would be 10 s, but the
    // 4000 present give 0.5 s.
    EXPECT_FLOAT_EQ(Resources::Load<AudioClip>("Audio/Cut")->length(), 0.5f);
}

TEST_F(AudioResources, ANegativeLengthIsAnErrorAndReadsAsZero) {
    LogCapture log;
    Write("Audio/Bad.json", R"({"$class": "AudioClip", "length": -2})");
    EXPECT_EQ(Resources::Load<AudioClip>("Audio/Bad")->length(), 0.0f);
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST_F(AudioResources, AMixerFileAndATemplatedSourceRoutedToIt) {
    Write("Audio/Mixer.json", R"({"$class": "AudioMixer",
      "groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"}],
      "snapshots": [{"name": "Menu", "volumes": {"Music": -20}}, {"name": "Mute", "volumes": {"Master": -80}}],
      "exposed": [{"name": "MusicVolume", "group": "Music"}]})");
    Write("Audio/Theme.json", R"({"$class": "AudioClip", "length": 3})");
    Write("Audio/Player.json", R"({"name": "Player", "components": [
      {"type": "AudioSource", "clip": "Audio/Theme", "volume": 0.5, "loop": true,
       "output": {"mixer": "Audio/Mixer", "group": "Music"}}]})");
    LogCapture log;
    auto* mixer = Resources::Load<AudioMixer>("Audio/Mixer");
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(mixer->FindGroup("Music")->parent(), mixer->FindGroup("Master"));
    EXPECT_EQ(mixer->targetSnapshot(), mixer->FindSnapshot("Menu"));
    // Menu is the first snapshot and so the starting mix. It sets Music to -20 dB, a factor of
    // 0.1, and leaves Master at full volume.
    EXPECT_NEAR(mixer->GroupGain(mixer->FindGroup("Music")), 0.1f, 1e-6f);

    auto* copy = Instantiate(Resources::Load<GameObject>("Audio/Player"));
    ASSERT_NE(copy, nullptr);
    auto* source = copy->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip(), Resources::Load<AudioClip>("Audio/Theme"));
    EXPECT_EQ(source->outputAudioMixerGroup(), mixer->FindGroup("Music"));
    EXPECT_TRUE(source->isPlaying());  // play on awake
    // One voice only: loading the template must not start a sound, just instantiating it.
    ASSERT_EQ(AudioDevice::Null().played().size(), 1u);
    // Source volume times group gain: 0.5 x 0.1 = 0.05.
    EXPECT_NEAR(AudioDevice::Null().played()[0].voice.gain, 0.05f, 1e-6f);
    EXPECT_TRUE(AudioDevice::Null().played()[0].voice.loop);
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(AudioResources, UnloadingTheClipAndMixerUnderAPlayingSourceIsSafe) {
    Write("Audio/Mixer.json", R"({"$class": "AudioMixer", "groups": [{"name": "Music"}],
      "snapshots": [{"name": "Quiet", "volumes": {"Music": -20}}]})");
    Write("Audio/Theme.json", R"({"$class": "AudioClip", "length": 3})");
    UseDeviceLog();
    AudioSource* source = MakeSource("Music", Resources::Load<AudioClip>("Audio/Theme"), true);
    source->SetOutputAudioMixerGroup(Resources::Load<AudioMixer>("Audio/Mixer")->FindGroup("Music"));
    source->Play();
    EXPECT_NEAR(device.voices.begin()->second.gain, 0.1f, 1e-6f);

    // The source and its voice outlive the clip and mixer they were given, so the source must
    // notice the loss and not keep using freed objects.
    Resources::UnloadAll();
    World::StepFrames(2);
    EXPECT_EQ(source->clip(), nullptr);
    EXPECT_EQ(source->outputAudioMixerGroup(), nullptr);
    EXPECT_TRUE(source->isPlaying());  // the voice runs on what it took at its start
    // Without a group the mixer's factor of 0.1 no longer applies, and the running voice goes back
    // to the source's own volume.
    EXPECT_FLOAT_EQ(device.voices.begin()->second.gain, 1.0f);
    source->Play();  // no clip now: nothing
    // Still the one earlier voice: playing without a clip neither starts another nor removes it.
    EXPECT_EQ(device.voices.size(), 1u);
}
