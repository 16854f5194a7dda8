#include "core/config/Configs.h"

#include "core/config/remote/RemoteVersionConfigs.h"

#include <engine/core/StaticSlot.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/TypeRegistry.h>

#include <map>
#include <stdexcept>

namespace Vantu::Configs::Detail {

namespace {

// One entry per class ever asked for; null records a class without an asset,
// so a missing asset is looked for once per run.
std::map<std::type_index, Config*>& Data() {
    static StaticSlot<std::map<std::type_index, Config*>> slot("Configs");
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
}

}  // namespace Vantu::Configs::Detail
