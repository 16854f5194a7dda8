#include "core/config/remote/RemoteConfigVersion.h"

#include "core/config/remote/IRemoteService.h"
#include "core/config/remote/RemoteConfigsUtil.h"
#include "core/config/remote/RemoteService.h"

#include <engine/platform/Application.h>
#include <engine/platform/DateTime.h>
#include <engine/serialization/TypeRegistry.h>

#include <typeinfo>

namespace Vantu::Remote {

void RemoteConfigVersion::ForceUpdateConfig() {
    _lastLogSecond = NO_LOG_SECOND;
    ForceUpdate();
    RemoteConfigsUtil::RemoteLogWarning("Remote " + TypeRegistry::NameOf(typeid(*this)) + " force updated");
}

bool RemoteConfigVersion::ActiveVersion(int& version) {
    IRemoteService* service = RemoteService::Instance();
    if (service != nullptr && service->Inited()) {
        version = service->RemoteConfigVersion();
        return true;
    }
    if (!Application::isPlaying()) return false;
    // Asked every frame by battle code: one warning per wall-clock second is
    // plenty. The UTC reading: it ticks over with the local one (zones lie
    // whole minutes apart) without converting to the zone on every ask.
    const int second = DateTime::UtcNow().second();
    if (second != _lastLogSecond) {
        _lastLogSecond = second;
        RemoteConfigsUtil::RemoteLog("Trying to get Vantu.Remote." + TypeRegistry::NameOf(typeid(*this)) +
                                     ", but RemoteService is't available");
    }
    return false;
}

}  // namespace Vantu::Remote
