#include "core/config/remote/RemoteVersionConfigs.h"

#include "core/config/remote/RemoteConfigsUtil.h"

#include <engine/core/StaticSlot.h>

namespace Vantu::Remote {

namespace {
// The chosen entry, shared by every instance of the registry. It points into
// the registry asset, which lives as long as the resource cache.
StaticSlot<const RemoteVersionConfigs::ConfigsVersion*> g_configsVersion("RemoteVersionConfigs", nullptr);

}  // namespace

// Configs::Get<T>() remembers its answers: every change of what they come
// from (the chosen entry, a registry's cache) tells it to forget them.
void RemoteVersionConfigs::ResetConfigsVersion() {
    g_configsVersion = nullptr;
    ::Vantu::Configs::Detail::AnswersChanged();
}

void RemoteVersionConfigs::ForceUpdate() {
    g_configsVersion = nullptr;
    _cachedConfigs = {};
    ::Vantu::Configs::Detail::AnswersChanged();
    const ConfigList* configs = nullptr;
    TryLoadRemoteConfigs(configs);
}

bool RemoteVersionConfigs::TryLoadRemoteConfigs(const ConfigList*& configs) {
    if (*g_configsVersion == nullptr) {
        if (const ConfigsVersion* entry = TryGetRemoteVersion(ConfigVersions)) {
            g_configsVersion = entry;
            ::Vantu::Configs::Detail::AnswersChanged();
            for (const auto& asset : entry->Configs) {
                const ::Vantu::Configs::Config* loaded = asset.Get();
                const std::string name = loaded != nullptr ? loaded->name() : asset.path();
                RemoteConfigsUtil::RemoteLog("Remote  \"" + name + "\" loaded");
            }
        }
    }
    configs = *g_configsVersion != nullptr ? &(*g_configsVersion)->Configs : nullptr;
    return *g_configsVersion != nullptr;
}

bool RemoteVersionConfigs::TryGetRemoteConfig(std::type_index type,
                                              ::Vantu::Configs::Detail::IsInstanceFn isInstance,
                                              ::Vantu::Configs::Config*& config) {
    config = nullptr;
    auto cached = _cachedConfigs.find(type);
    if (cached != _cachedConfigs.end()) {
        config = cached->second;
        return true;
    }
    const ConfigList* configs = nullptr;
    if (!TryLoadRemoteConfigs(configs)) return false;
    for (const auto& asset : *configs) {
        ::Vantu::Configs::Config* candidate = asset.Get();
        if (candidate == nullptr || !isInstance(candidate)) continue;
        _cachedConfigs.emplace(type, candidate);
        ::Vantu::Configs::Detail::AnswersChanged();
        config = candidate;
        return true;
    }
    return false;
}

bool RemoteVersionConfigs::IsSettled(std::type_index type) const {
    return *g_configsVersion != nullptr || _cachedConfigs.contains(type);
}

}  // namespace Vantu::Remote
