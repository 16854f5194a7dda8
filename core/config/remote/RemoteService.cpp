/*
 * Runs the remote configuration's start-up as one coroutine: pick a value reader, wait for the
 * SDK, choose the version, apply it, then notify listeners a frame later. Other code reaches the
 * running service through Instance(), which is null until Awake has run.
 */
#include "core/config/remote/RemoteService.h"

#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/config/remote/NuboRemoteVariables.h"
#include "core/config/remote/RemoteConfigsUtil.h"
#include "core/storage/GameStorage.h"
#include "core/util/Debug.h"

#include <engine/loop/Time.h>
#include <engine/loop/Waits.h>
#include <engine/sdk/IPublisherSdk.h>
#include <engine/sdk/PublisherSdk.h>
#include <engine/serialization/TypeRegistry.h>

#include <string>

namespace Vantu {

StaticSlot<Delegate<>> RemoteService::OnRemoteConfigsReloaded("RemoteService.OnRemoteConfigsReloaded");

namespace {
StaticSlot<IRemoteService*> g_instance("RemoteService", nullptr);
}  // namespace

RemoteService::RemoteService() = default;
RemoteService::~RemoteService() = default;

IRemoteService* RemoteService::Instance() { return *g_instance; }

void RemoteService::Awake() {
    g_instance = this;
}

Routine RemoteService::StartAsRoutine() {
    _variables = Services::RemoteVariables();
    if (_variables == nullptr) {
        // _ownVariables only holds ownership; all reads go through _variables, which may instead
        // point to a reader owned elsewhere.
        _ownVariables = std::make_unique<Remote::NuboRemoteVariables>();
        _variables = _ownVariables.get();
    }

    // The SDK may never answer (offline, blocked): after the delay go on with
    // whatever its record holds, which selects no versioned entry.
    const float started = Time::unscaledTime();
    if (!PublisherSdk::Instance().isInitialized()) {
        // Ends on whichever comes first, SDK initialisation or the delay. Unscaled time keeps the
        // limit working while the game's time scale is zero.
        WaitWhile sdkPending([started] {
            return !PublisherSdk::Instance().isInitialized() &&
                   Time::unscaledTime() - started < RemoteInitFailedDelayInS;
        });
        co_await sdkPending;
    }

    const int sdkVersion =
        _variables->GetIntValue(Remote::RemoteVariables::RemoteIntValue::ConfigVersion, -1);
    _remoteConfigVersion = ChooseVersion(sdkVersion);
    // Version and flag must both be set before the registries are updated below, because a
    // registry gets no version from a service that is not ready.
    _inited = true;
    Remote::RemoteConfigsUtil::RemoteLogWarning("Remote configs version: " + std::to_string(_remoteConfigVersion));
    ForceUpdateRemoveVersionConfigs();

    co_await NextFrame{};
    if (OnRemoteConfigsReloaded->count() > 0) OnRemoteConfigsReloaded->Invoke();
}

int RemoteService::ChooseVersion(int sdkVersion) const {
    const auto* gameConfig = Configs::Get<::GameConfig>();
    const bool isDebug = gameConfig != nullptr && gameConfig->IsDebug;
    // With an SDK version of 7, an override of 3 gives 3 in either mode; an override of -1 gives 7
    // normally but -1 in debug mode.
    const int overrideVersion = GameStorage::Data().OverrideConfigVersion;
    // In debug mode the override rules even when negative: testers pin "no version" that way.
    if (isDebug || overrideVersion >= 0) return overrideVersion;
    return sdkVersion;
}

}  // namespace Vantu
