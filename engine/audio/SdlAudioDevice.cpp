/*
 * Mixes a table of voices, keyed by number, into the float stereo buffers that SDL's audio thread
 * asks for. The game thread adds, changes and removes entries; the callback advances them and
 * drops those that have ended, so both sides take the mutex before touching the table. WAV data is
 * loaded and converted before a voice enters the table, then shared as read-only samples. The
 * device must be closed before the state its callback uses is destroyed. Without SDL2, opening
 * fails with a message and the remaining methods do nothing.
 */
#include <engine/audio/SdlAudioDevice.h>

#ifdef VANTU_HAS_SDL2

#include <engine/audio/AudioClip.h>
#include <engine/core/Log.h>
#include <engine/resources/Resources.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace {

constexpr int CHANNELS = 2;
constexpr int RATE = 48000;
constexpr float TONE_AMPLITUDE = 0.2f;
// Long enough to hide the click of a tone starting or stopping mid-wave.
constexpr float TONE_FADE_SECONDS = 0.01f;
constexpr double TWO_PI = 6.283185307179586;

using Samples = std::vector<float>;  // interleaved, CHANNELS per frame

// One sound being played: shared samples, or a generated tone when there are none. Positions and
// lengths count frames, so sample index is frame times CHANNELS.
struct Voice {
    std::shared_ptr<const Samples> samples;  // null: a tone
    std::size_t frame = 0;
    float toneHz = 0.0f;
    // Length at the device's rate: a clip of 0.5 seconds at 48000 gives 24000 frames.
    std::size_t toneFrames = 0;
    // Radians within one turn. It is kept between callbacks so the sine runs on unbroken across
    // buffer edges.
    double phase = 0.0;
    bool loop = false;
    bool paused = false;
    float gain = 1.0f;
};

}  // namespace

// SDL holds this object's address as callback data, so it has to stay in place for as long as the
// device is open.
struct SdlAudioDevice::Impl {
    SDL_AudioDeviceID device = 0;
    bool ownsSubsystem = false;
    int rate = RATE;
    // The voice table is shared with SDL's thread; everything else is the game thread's.
    std::mutex mutex;
    std::map<int, Voice> voices;
    // Keyed by the path as the clip gives it, before resolving. A null value marks a load that
    // failed.
    std::map<std::string, std::shared_ptr<const Samples>> cache;

    std::shared_ptr<const Samples> LoadWav(const std::string& wavPath);
    void Mix(float* out, int frames);
    // SDL counts bytes, Mix counts frames: a buffer of 8192 bytes, at 8 bytes per stereo float
    // frame, is 1024 frames.
    static void Callback(void* user, Uint8* stream, int bytes) {
        static_cast<Impl*>(user)->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float) * CHANNELS));
    }
};

// Gives the file's samples in the mixer's own format, or null on failure, in which case StartVoice
// falls back to the clip's tone.
std::shared_ptr<const Samples> SdlAudioDevice::Impl::LoadWav(const std::string& wavPath) {
    auto cached = cache.find(wavPath);
    if (cached != cache.end()) return cached->second;
    std::shared_ptr<const Samples> result;
    std::string file = Resources::ResolveFile(wavPath);
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.c_str(), &wavFormat, &buffer, &length) == nullptr) {
        Logger::Log(LogType::Error, "SdlAudioDevice: cannot load " + file + ": " + SDL_GetError());
    } else {
        SDL_AudioCVT cvt;
        // Zero means no conversion is needed and is not an error, so the test is for negative
        // results.
        if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_F32SYS, CHANNELS, rate) < 0) {
            Logger::Log(LogType::Error, "SdlAudioDevice: cannot convert " + file + ": " + SDL_GetError());
        } else {
            // SDL converts in place, so the buffer needs room for the largest intermediate size.
            // Going from 16-bit mono to float stereo, for one, turns 2 bytes into 8 before any
            // change of rate.
            std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
            std::memcpy(work.data(), buffer, length);
            cvt.buf = work.data();
            cvt.len = static_cast<int>(length);
            if (SDL_ConvertAudio(&cvt) == 0) {
                // The converted size is len_cvt, in bytes; the work buffer may be larger, and its
                // tail is not sound.
                auto samples = std::make_shared<Samples>(static_cast<std::size_t>(cvt.len_cvt) / sizeof(float));
                std::memcpy(samples->data(), work.data(), samples->size() * sizeof(float));
                result = std::move(samples);
            } else {
                Logger::Log(LogType::Error, "SdlAudioDevice: cannot convert " + file + ": " + SDL_GetError());
            }
        }
        SDL_FreeWAV(buffer);
    }
    // A file that failed is remembered too, so it is not read again for every voice.
    cache[wavPath] = result;
    return result;
}

// Runs on SDL's thread and holds the lock until it returns, so game-thread calls on voices wait
// for the buffer in progress.
void SdlAudioDevice::Impl::Mix(float* out, int frames) {
    // Voices are added on top of what is in the buffer, so it must start as silence; with no
    // voices it stays that way.
    std::fill(out, out + static_cast<std::size_t>(frames) * CHANNELS, 0.0f);
    std::lock_guard<std::mutex> lock(mutex);
    const std::size_t fade = static_cast<std::size_t>(TONE_FADE_SECONDS * static_cast<float>(rate));
    for (auto it = voices.begin(); it != voices.end();) {
        Voice& v = it->second;
        bool ended = false;
        if (!v.paused) {
            const std::size_t count = v.samples != nullptr ? v.samples->size() / CHANNELS : v.toneFrames;
            for (int f = 0; f < frames; ++f) {
                // Tested before the read, so a voice that finishes exactly at the end of a buffer
                // remains in the table until the next callback. An empty sound ends even when
                // looping, as frame 0 would already be out of range.
                if (v.frame >= count) {
                    if (!v.loop || count == 0) {
                        ended = true;
                        break;
                    }
                    v.frame = 0;
                }
                if (v.samples != nullptr) {
                    for (int c = 0; c < CHANNELS; ++c) out[f * CHANNELS + c] += (*v.samples)[v.frame * CHANNELS + c] * v.gain;
                } else {
                    // At least 1 here, because the frame was checked against the length. With a
                    // fade of 480 frames the envelope is 0 at frame 0, 0.5 at frame 240 and 1/480
                    // on the last frame. A tone of 480 frames peaks at 0.5 and never reaches full
                    // level.
                    std::size_t left = v.toneFrames - v.frame;
                    float envelope = 1.0f;
                    if (fade > 0) {
                        envelope = std::min({1.0f, static_cast<float>(v.frame) / static_cast<float>(fade),
                                             static_cast<float>(left) / static_cast<float>(fade)});
                    }
                    float value = static_cast<float>(std::sin(v.phase)) * TONE_AMPLITUDE * envelope * v.gain;
                    // Wrapping keeps the angle small, so a long or looping tone does not lose
                    // precision.
                    v.phase = std::fmod(v.phase + TWO_PI * v.toneHz / rate, TWO_PI);
                    for (int c = 0; c < CHANNELS; ++c) out[f * CHANNELS + c] += value;
                }
                ++v.frame;
            }
        }
        // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
        it = ended ? voices.erase(it) : std::next(it);
    }
    // Clamping waits until the voices are summed: 0.8 and 0.7 add up to 1.5 and go out as 1.
    for (int i = 0; i < frames * CHANNELS; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

std::unique_ptr<IAudioDevice> SdlAudioDevice::Open(std::string& error) {
    auto impl = std::make_unique<Impl>();
    // Audio that was already running belongs to someone else; the flag makes this device shut down
    // just what it started itself.
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = std::string("SDL audio does not start: ") + SDL_GetError();
            return nullptr;
        }
        impl->ownsSubsystem = true;
    }
    SDL_AudioSpec want{};
    want.freq = RATE;
    want.format = AUDIO_F32SYS;
    want.channels = CHANNELS;
    want.samples = 1024;
    want.callback = &Impl::Callback;
    // Moving the unique_ptr into the device later hands over ownership but leaves the Impl at this
    // address.
    want.userdata = impl.get();
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts from our float stereo to whatever the hardware wants.
    impl->device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (impl->device == 0) {
        error = std::string("no audio device: ") + SDL_GetError();
        if (impl->ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused, so the rate is in place before the first callback can read it.
    impl->rate = have.freq;
    SDL_PauseAudioDevice(impl->device, 0);
    return std::unique_ptr<IAudioDevice>(new SdlAudioDevice(std::move(impl)));
}

SdlAudioDevice::SdlAudioDevice(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

SdlAudioDevice::~SdlAudioDevice() {
    SDL_CloseAudioDevice(_impl->device);  // waits for the callback to return
    if (_impl->ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Prepares the voice completely before publishing it. A number already in the table is overwritten
// and starts again from frame 0.
void SdlAudioDevice::StartVoice(const AudioVoice& voice) {
    Voice v;
    v.loop = voice.loop;
    v.gain = voice.gain;
    if (voice.clip != nullptr) {
        if (!voice.clip->wavPath().empty()) v.samples = _impl->LoadWav(voice.clip->wavPath());
        if (v.samples == nullptr) {
            v.toneHz = voice.clip->frequency();
            // A negative length becomes 0, since converting a negative float to an unsigned size
            // is undefined.
            v.toneFrames = static_cast<std::size_t>(std::max(0.0f, voice.clip->length()) * static_cast<float>(_impl->rate));
        }
    }
    if (v.samples == nullptr && (v.toneHz <= 0.0f || v.toneFrames == 0)) return;  // silence: nothing to mix
    // Taken after LoadWav, so reading and converting a file does not hold up the audio thread.
    std::lock_guard<std::mutex> lock(_impl->mutex);
    _impl->voices[voice.voice] = std::move(v);
}

// An unknown number is ignored: the voice may have ended on SDL's thread since the caller last
// knew of it.
void SdlAudioDevice::SetVoiceGain(int voice, float gain) {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    if (auto it = _impl->voices.find(voice); it != _impl->voices.end()) it->second.gain = gain;
}

// A paused voice keeps its frame and phase, so it resumes where it stopped, and it still counts in
// voiceCount.
void SdlAudioDevice::PauseVoice(int voice, bool paused) {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    if (auto it = _impl->voices.find(voice); it != _impl->voices.end()) it->second.paused = paused;
}

void SdlAudioDevice::StopVoice(int voice) {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    _impl->voices.erase(voice);
}

int SdlAudioDevice::voiceCount() const {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    return static_cast<int>(_impl->voices.size());
}

#else

// Defined though empty, because the unique_ptr needs a complete type to destroy.
struct SdlAudioDevice::Impl {};

std::unique_ptr<IAudioDevice> SdlAudioDevice::Open(std::string& error) {
    error = "built without SDL2: no sound device";
    return nullptr;
}

SdlAudioDevice::SdlAudioDevice(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
SdlAudioDevice::~SdlAudioDevice() = default;
void SdlAudioDevice::StartVoice(const AudioVoice&) {}
void SdlAudioDevice::SetVoiceGain(int, float) {}
void SdlAudioDevice::PauseVoice(int, bool) {}
void SdlAudioDevice::StopVoice(int) {}
int SdlAudioDevice::voiceCount() const { return 0; }

#endif
