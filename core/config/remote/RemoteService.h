#pragma once
#include "core/config/remote/IRemoteService.h"

#include <engine/core/Behaviour.h>
#include <engine/core/Delegate.h>
#include <engine/core/StaticSlot.h>
#include <engine/loop/Routine.h>

#include <memory>

namespace Vantu {

/// The remote-configuration service of the services scene. Before its first
/// frame it creates the reader of remote values, waits (at most
/// RemoteInitFailedDelayInS of real time) for the publisher SDK, takes the
/// config version from the SDK's record or the debug override, applies it to
/// the four remote-version registries, and one frame later raises
/// OnRemoteConfigsReloaded so that owners of copied remote data copy again.
class RemoteService : public Behaviour, public IRemoteService {
public:
    static constexpr float RemoteInitFailedDelayInS = 5.0f;

    /// Raised once, one frame after the version was applied.
    static StaticSlot<Delegate<>> OnRemoteConfigsReloaded;

    RemoteService();
    ~RemoteService() override;

    static IRemoteService* Instance();

    bool Inited() const override { return _inited; }
    int RemoteConfigVersion() const override { return _remoteConfigVersion; }
    /// The reader of single values: the locator's `Services::RemoteVariables()`
    /// when one was provided as the service started (tests), else its own.
    Remote::RemoteVariables* RemoteVariables() override { return _variables; }

    /// Re-applies the version in force to every remote-version registry, in
    /// declaration order: RemoteGameConfig, RemotePoolConfig, RemoteStatsConfig,
    /// RemoteVersionConfigs.
    static void ForceUpdateRemoveVersionConfigs();

protected:
    void Awake() override;
    Routine StartAsRoutine() override;

private:
    /// The debug override of the game record, or the SDK's version.
    int ChooseVersion(int sdkVersion) const;

    std::unique_ptr<Remote::RemoteVariables> _ownVariables;
    Remote::RemoteVariables* _variables = nullptr;
    bool _inited = false;
    int _remoteConfigVersion = 0;
};

}  // namespace Vantu
