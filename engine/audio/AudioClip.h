#pragma once
#include <engine/resources/ScriptableObject.h>

#include <memory>
#include <string>

/// A named sound with a length. Loaded by path in one of two ways:
/// - a record <path>.json (under data/resources/ or data/assets/):
///     {"$class": "AudioClip", "length": 1.25, "frequency": 440, "wav": "Audio/Clips/Click.wav"}
///   `length` in seconds; `wav` (relative to either folder, resources/ first)
///   is what a real device plays; without it a real device plays a soft tone of
///   `frequency` Hz (0: silence) for `length` seconds.
/// - a bare <path>.wav: its length read from the header.
/// The clip's name is the last segment of its path.
class AudioClip : public ScriptableObject {
public:
    AudioClip() = default;

    /// A clip of that name and length (tests, generated sounds).
    static std::unique_ptr<AudioClip> Create(const std::string& name, float length, float frequency = 0.0f);
    /// A clip over a WAV file (the bare .wav loader); `wavPath` is relative to
    /// the resources or assets folder.
    static std::unique_ptr<AudioClip> CreateFromWav(const std::string& name, const std::string& wavPath, float length);

    /// Seconds.
    float length() const { return _length; }
    float frequency() const { return _frequency; }
    /// The WAV file's path under the resources or assets folder, "" for a tone.
    const std::string& wavPath() const { return _wav; }

    void VisitFields(FieldVisitor& visitor) override;
    /// Checks the values read: a negative length or frequency is an error and
    /// reads as 0; a WAV clip without a length takes it from the file's header.
    void OnEnable() override;

private:
    float _length = 0.0f;
    float _frequency = 0.0f;
    std::string _wav;
};

/// Seconds of sound in a WAV file, from its RIFF header: the data chunk's
/// size / (rate x channels x bytes per sample). False with `error` set when
/// the file is missing or not a PCM WAV we can measure.
bool ReadWavLength(const std::string& filePath, float& seconds, std::string& error);
