#pragma once
#include "core/config/Config.h"
#include "core/config/remote/RemoteVersion.h"

#include <climits>
#include <vector>

namespace Vantu::Remote {

/// Base of the four remote-version registries (config assets that are never
/// themselves replaced by a version). A registry answers with its entry for
/// the version the remote-configuration service chose; before the service is
/// ready every question is answered "no".
class RemoteConfigVersion : public Configs::Config {
public:
    static constexpr int NO_LOG_SECOND = INT_MIN;

    ~RemoteConfigVersion() override = default;

    /// Re-applies the version in force to this registry and logs it.
    void ForceUpdateConfig();

    /// The version in force, or false when the service is not ready; no warning.
    static bool ServiceVersion(int& version);
    /// What asking a not-ready service does while playing: the warning, at
    /// most once per wall-clock second.
    void WarnNotReady();

protected:
    virtual void ForceUpdate() = 0;

    /// The first entry (in order) whose Version is the version in force; null
    /// when there is none or the service is not ready (then, while playing, a
    /// warning at most once per wall-clock second).
    template <class Entry> const Entry* TryGetRemoteVersion(const std::vector<Entry>& remoteVersions) {
        int version = 0;
        if (!ActiveVersion(version)) return nullptr;
        for (const Entry& entry : remoteVersions) {
            if (entry.Version == version) return &entry;
        }
        return nullptr;
    }

private:
    /// The version in force, or false (with the rate-limited warning) when the service is not ready.
    bool ActiveVersion(int& version);

    int _lastLogSecond = NO_LOG_SECOND;
};

}  // namespace Vantu::Remote
