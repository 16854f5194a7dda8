#pragma once
#include <engine/resources/ScriptableObject.h>

#include <memory>
#include <string>

/// A named sound with a length. Loaded by path in one of two ways:
/// - a record data/resources/<path>.json:
///     {"$class": "AudioClip", "length": 1.25, "frequency": 440, "wav": "Audio/Clips/Click.wav"}
///   `length` in seconds; `wav` (relative to the resources folder) is what a
///   real device plays; without it a real device plays a soft tone of
///   `frequency` Hz (0: silence) for `length` seconds.
/// - a bare data/resources/<path>.wav: its length read from the header.
/// The clip's name is the last segment of its path.
class AudioClip : public ScriptableObject {
public:
    AudioClip() = default;

    /// A clip of that name and length (tests, generated sounds).
    static std::unique_ptr<AudioClip> Create(const std::string& name, float length, float frequency = 0.0f);

    /// Seconds.
    float length() const { return _length; }
    float frequency() const { return _frequency; }
    /// The WAV file's path relative to the resources folder, "" for a tone.
    const std::string& wavPath() const { return _wav; }

    void VisitFields(FieldVisitor& visitor) override;

private:
    float _length = 0.0f;
    float _frequency = 0.0f;
    std::string _wav;
};
