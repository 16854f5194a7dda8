#include <engine/audio/EngineAudioTypes.h>

#include <engine/audio/AudioClip.h>
#include <engine/audio/AudioMixer.h>
#include <engine/audio/AudioSource.h>
#include <engine/audio/AudioSystem.h>
#include <engine/core/Log.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/TypeRegistry.h>

namespace {

// A bad file still answers a clip (of length 0), so a scene that names it
// loads and plays silence; the log names the file.
std::unique_ptr<Object> LoadWavClip(const std::string& file, const std::string& path, std::string&) {
    float seconds = 0.0f;
    std::string error;
    if (!ReadWavLength(file, seconds, error)) {
        Logger::Log(LogType::Error, "AudioClip \"" + path + "\": " + error);
        seconds = 0.0f;
    }
    std::string name = path.substr(path.find_last_of('/') + 1);
    return std::unique_ptr<Object>(AudioClip::CreateFromWav(name, path + ".wav", seconds).release());
}

}  // namespace

void RegisterEngineAudioTypes() {
    TypeRegistry::RegisterComponent<AudioSource>("AudioSource");
    TypeRegistry::RegisterComponent<AudioListener>("AudioListener");
    TypeRegistry::RegisterAsset<AudioClip>("AudioClip");
    TypeRegistry::RegisterAsset<AudioMixer>("AudioMixer");
    Resources::RegisterLoader("wav", LoadWavClip);
    // Sounds and transitions add it again after a world reset drops it.
    AudioSystem::Ensure();
}
