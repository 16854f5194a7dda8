#include "core/config/Configs.h"

#include "core/config/remote/RemoteVersionConfigs.h"

#include <engine/core/StaticSlot.h>
#include <engine/platform/Application.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/TypeRegistry.h>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <vector>

namespace Vantu::Configs::Detail {

namespace {

// One entry per class ever asked for; null records a class without an asset,
// so a missing asset is looked for once per run.
std::map<std::type_index, Config*>& Data() {
    static StaticSlot<std::map<std::type_index, Config*>> slot("Configs");
    return *slot;
}

// What a remembered answer of Get<T>() came from, beside the configs set and
// the registry's state (which bump the generation when they change).
enum class Dependence : std::uint8_t {
    None,
    // No entry chosen and none cached: the service was ready with `version`
    // and the registry had no entry for it.
    ReadyService,
    // No entry chosen and none cached: the service was not ready (while
    // playing, every ask warns at most once a second).
    NotReadyService,
};

struct Answer {
    std::uint64_t generation = 0;
    void* value = nullptr;
    Dependence dependence = Dependence::None;
    int version = 0;
    // The registry asked (setting another changes the generation).
    Remote::RemoteConfigVersion* registry = nullptr;
};

struct Answers {
    // Answers of an older generation are stale; 0 is never current.
    std::uint64_t generation = 1;
    std::vector<Answer> bySlot;
};

Answers& RememberedAnswers() {
    static StaticSlot<Answers> slot("Configs.answers");
    return *slot;
}

Config* LoadAsset(std::type_index type) {
    const std::string path = TypeRegistry::NameOf(type);
    // A class without an asset answers null without a message: its callers decide.
    if (path.empty() || !Resources::Exists(path)) return nullptr;
    return Resources::Load<Config>(path);
}

}  // namespace

Config* GetPlain(std::type_index type) {
    auto& data = Data();
    auto found = data.find(type);
    if (found != data.end()) return found->second;
    Config* loaded = LoadAsset(type);
    data.emplace(type, loaded);
    return loaded;
}

Config* GetRemote(std::type_index type, IsInstanceFn isInstance) {
    auto* registry = Get<Remote::RemoteVersionConfigs>();
    if (registry == nullptr) {
        throw std::runtime_error(
            "Configs: the RemoteVersionConfigs asset is missing, so no config can be handed out");
    }
    Config* config = nullptr;
    return registry->TryGetRemoteConfig(type, isInstance, config) ? config : nullptr;
}

void SetPlain(std::type_index type, Config* config) {
    Data()[type] = config;
    AnswersChanged();
}

void AnswersChanged() { ++RememberedAnswers().generation; }

bool TryRemembered(std::size_t slot, void*& answer) {
    Answers& answers = RememberedAnswers();
    if (slot >= answers.bySlot.size()) return false;
    const Answer& remembered = answers.bySlot[slot];
    if (remembered.generation != answers.generation) return false;
    switch (remembered.dependence) {
        case Dependence::None:
            break;
        case Dependence::ReadyService: {
            int version = 0;
            if (!Remote::RemoteConfigVersion::ServiceVersion(version) || version != remembered.version) return false;
            break;
        }
        case Dependence::NotReadyService: {
            int version = 0;
            if (Remote::RemoteConfigVersion::ServiceVersion(version)) return false;
            if (Application::isPlaying()) remembered.registry->WarnNotReady();
            break;
        }
    }
    answer = remembered.value;
    return true;
}

void Remember(std::size_t slot, void* answer, std::type_index type, bool consultedRemote) {
    Answer remembered;
    remembered.value = answer;
    auto* registry = consultedRemote ? Get<Remote::RemoteVersionConfigs>() : nullptr;
    if (registry != nullptr && !registry->IsSettled(type)) {
        remembered.registry = registry;
        remembered.dependence = Remote::RemoteConfigVersion::ServiceVersion(remembered.version)
                                    ? Dependence::ReadyService
                                    : Dependence::NotReadyService;
    }
    Answers& answers = RememberedAnswers();
    remembered.generation = answers.generation;
    if (slot >= answers.bySlot.size()) answers.bySlot.resize(slot + 1);
    answers.bySlot[slot] = remembered;
}

}  // namespace Vantu::Configs::Detail
