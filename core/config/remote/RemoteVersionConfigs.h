#pragma once
#include "core/config/Configs.h"
#include "core/config/remote/RemoteConfigVersion.h"

#include <engine/resources/AssetRef.h>

#include <map>
#include <typeindex>
#include <vector>

namespace Vantu::Remote {

/// The registry of whole config assets that replace the plain ones in a
/// remote config version. Configs::Get<T>() asks it before it hands out an
/// ordinary config.
class RemoteVersionConfigs : public RemoteConfigVersion {
public:
    using ConfigList = std::vector<AssetRef<::Vantu::Configs::Config>>;

    /// The config assets (by asset path) in force in one version.
    struct ConfigsVersion : RemoteVersion {
        ConfigList Configs;
        VANTU_RECORD(Version, Configs)
    };

    std::vector<ConfigsVersion> ConfigVersions;

    /// The asset that is a T (of class T or derived) in the active version.
    template <class T> bool TryGetRemoteConfig(T*& config) {
        ::Vantu::Configs::Config* found = nullptr;
        const bool ok = TryGetRemoteConfig(typeid(T), &::Vantu::Configs::Detail::IsInstanceOf<T>, found);
        config = ok ? static_cast<T*>(found) : nullptr;
        return ok;
    }
    /// The first asset of the active version for which `isInstance` holds,
    /// cached under `type` (a miss is not cached).
    bool TryGetRemoteConfig(std::type_index type, ::Vantu::Configs::Detail::IsInstanceFn isInstance,
                            ::Vantu::Configs::Config*& config);

    /// The active version's assets; false when no version entry is chosen.
    bool TryLoadRemoteConfigs(const ConfigList*& configs);

    /// Whether the answer for `type` no longer depends on the service's
    /// state: it is cached, or a version entry is chosen.
    bool IsSettled(std::type_index type) const;

    /// Forgets the chosen version entry (shared by every instance). Runs once
    /// after the first scene has loaded, and on every forced update.
    static void ResetConfigsVersion();

    VANTU_FIELDS(RemoteConfigVersion, ConfigVersions)

protected:
    void ForceUpdate() override;

private:
    std::map<std::type_index, ::Vantu::Configs::Config*> _cachedConfigs;
};

}  // namespace Vantu::Remote
