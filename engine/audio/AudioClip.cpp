/*
 * Builds audio clips from given values, serialized fields or a WAV path, and measures a WAV file
 * by walking its chunks. OnEnable is where read values are corrected and a missing length is
 * filled in from the file. ReadWavLength does the measuring and reports failure through its result
 * and an error text, leaving the logging to its caller.
 */
#include <engine/audio/AudioClip.h>

#include <engine/core/Log.h>
#include <engine/platform/FileSystem.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/FieldVisitor.h>

#include <array>
#include <cstdint>
#include <fstream>

std::unique_ptr<AudioClip> AudioClip::Create(const std::string& name, float length, float frequency) {
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(name);
    clip->_length = length;
    clip->_frequency = frequency;
    // Called by hand so that a negative length or frequency passed in is corrected just as a
    // loaded one is.
    clip->OnEnable();
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::CreateFromWav(const std::string& name, const std::string& wavPath,
                                                    float length) {
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(name);
    clip->_wav = wavPath;
    clip->_length = length;
    // The caller measured the file: a length of 0 here means it could not be read, not "ask the file".
    if (clip->_length < 0.0f) clip->_length = 0.0f;
    // OnEnable is not called here: with a length of 0 and a path set, it would measure the file
    // again.
    return clip;
}

void AudioClip::VisitFields(FieldVisitor& v) {
    ScriptableObject::VisitFields(v);
    Visit(v, "length", _length);
    Visit(v, "frequency", _frequency);
    Visit(v, "wav", _wav);
}

void AudioClip::OnEnable() {
    if (_length < 0.0f || _frequency < 0.0f) {
        Logger::Log(LogType::Error, "AudioClip '" + name() + "': negative length or frequency; read as 0");
        // Corrected before the test below, so a WAV clip stored with length -1 becomes 0 and then
        // takes its length from the file.
        if (_length < 0.0f) _length = 0.0f;
        if (_frequency < 0.0f) _frequency = 0.0f;
    }
    if (_length == 0.0f && !_wav.empty()) {
        std::string file = Resources::ResolveFile(_wav);
        std::string error;
        float seconds = 0.0f;
        if (ReadWavLength(file, seconds, error)) {
            _length = seconds;
        } else {
            // The length stays 0 after a failed read; the clip itself remains usable as an object.
            Logger::Log(LogType::Error, "AudioClip '" + name() + "': " + error);
        }
    }
}

namespace {

std::uint32_t Le32(const unsigned char* p) {
    // Each byte is widened before its shift, since a high byte of 128 or more shifted by 24 would
    // not fit a signed int. The bytes 44 AC 00 00 (hex) give 44100.
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}
std::uint16_t Le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

bool Tag(const unsigned char* p, const char* tag) {
    return p[0] == tag[0] && p[1] == tag[1] && p[2] == tag[2] && p[3] == tag[3];
}

}  // namespace

// `seconds` is written only on success and `error` only on failure, so a caller must look at the
// result first.
bool ReadWavLength(const std::string& filePath, float& seconds, std::string& error) {
    // Only a regular file: a named pipe would block the read for good.
    if (const std::string reason = FileSystem::WhyNotReadable(filePath); !reason.empty()) {
        error = "cannot read " + filePath + ": " + reason;
        return false;
    }
    std::ifstream in(filePath, std::ios::binary);
    if (!in) {
        error = "cannot read " + filePath;
        return false;
    }
    in.seekg(0, std::ios::end);
    const std::uint64_t fileSize = static_cast<std::uint64_t>(in.tellg());
    in.seekg(0, std::ios::beg);

    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) || !Tag(riff.data(), "RIFF") ||
        !Tag(riff.data() + 8, "WAVE")) {
        error = filePath + " is not a RIFF WAVE file";
        return false;
    }

    std::uint32_t rate = 0, bits = 0, channels = 0;
    bool haveFormat = false;
    // Offsets are 64-bit, so adding a 32-bit chunk size near its maximum cannot wrap round and
    // send the walk backwards.
    std::uint64_t at = riff.size();
    // Walk the chunks; each is a tag, a size, and the data padded to an even size.
    while (at + 8 <= fileSize) {
        std::array<unsigned char, 8> head{};
        // The seek is absolute, so it doesn't matter how much of the previous chunk was read.
        in.seekg(static_cast<std::streamoff>(at));
        if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) break;
        const std::uint64_t size = Le32(head.data() + 4);
        const std::uint64_t body = at + 8;
        if (Tag(head.data(), "fmt ")) {
            std::array<unsigned char, 16> fmt{};
            // The first 16 bytes hold all the fields needed; a longer format chunk is accepted and
            // its rest skipped.
            if (size < fmt.size() || !in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) {
                error = filePath + ": truncated format chunk";
                return false;
            }
            channels = Le16(fmt.data() + 2);
            rate = Le32(fmt.data() + 4);
            bits = Le16(fmt.data() + 14);
            haveFormat = true;
        } else if (Tag(head.data(), "data")) {
            if (!haveFormat) {
                error = filePath + ": data before the format chunk";
                return false;
            }
            // A zero would make the division below meaningless, and a sample size such as 12 bits
            // would be cut to one byte by `bits / 8`.
            if (rate == 0 || channels == 0 || bits == 0 || bits % 8 != 0) {
                error = filePath + ": unusable format (" + std::to_string(rate) + " Hz, " +
                        std::to_string(channels) + " channels, " + std::to_string(bits) + " bits)";
                return false;
            }
            // A header that claims more than the file holds (a stream cut short) counts what is there.
            const std::uint64_t present = fileSize > body ? fileSize - body : 0;
            const std::uint64_t bytes = size < present ? size : present;
            // 176400 bytes at 44100 Hz, 2 channels and 16 bits are 176400 / (44100 * 2 * 2) = 1
            // second.
            seconds = static_cast<float>(static_cast<double>(bytes) /
                                         (static_cast<double>(rate) * channels * (bits / 8)));
            return true;
        }
        // An odd size of 5 moves on by 8 + 5 + 1 = 14 bytes. Even an empty chunk moves on by 8, so
        // the loop ends.
        at = body + size + (size & 1u);
    }
    error = filePath + ": no " + std::string(haveFormat ? "data" : "format") + " chunk";
    return false;
}
