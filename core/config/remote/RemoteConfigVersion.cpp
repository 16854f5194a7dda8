#include "core/config/remote/RemoteConfigVersion.h"

#include "core/config/remote/IRemoteService.h"
#include "core/config/remote/RemoteConfigsUtil.h"
#include "core/config/remote/RemoteService.h"

#include <engine/platform/Application.h>
#include <engine/platform/DateTime.h>
#include <engine/serialization/TypeRegistry.h>

#include <cstdint>
#include <typeinfo>

namespace Vantu::Remote {

void RemoteConfigVersion::ForceUpdateConfig() {
    _lastLogSecond = NO_LOG_SECOND;
    ForceUpdate();
    RemoteConfigsUtil::RemoteLogWarning("Remote " + TypeRegistry::NameOf(typeid(*this)) + " force updated");
}

bool RemoteConfigVersion::ServiceVersion(int& version) {
    IRemoteService* service = RemoteService::Instance();
    if (service == nullptr || !service->Inited()) return false;
    version = service->RemoteConfigVersion();
    return true;
}

bool RemoteConfigVersion::ActiveVersion(int& version) {
    if (ServiceVersion(version)) return true;
    if (Application::isPlaying()) WarnNotReady();
    return false;
}

void RemoteConfigVersion::WarnNotReady() {
    // Asked every frame by battle code: one warning per wall-clock second is
    // plenty. The UTC reading: it ticks over with the local one (zones lie
    // whole minutes apart). The second of the minute is taken straight from
    // the Unix time, without the calendar, as this runs on every ask.
    const int64_t micros = DateTime::UtcNow().ToUnixMicros();
    const int64_t unixSecond = micros / 1000000 - (micros % 1000000 < 0 ? 1 : 0);
    const int second = static_cast<int>(((unixSecond % 60) + 60) % 60);
    if (second != _lastLogSecond) {
        _lastLogSecond = second;
        RemoteConfigsUtil::RemoteLog("Trying to get Vantu.Remote." + TypeRegistry::NameOf(typeid(*this)) +
                                     ", but RemoteService is't available");
    }
}

}  // namespace Vantu::Remote
