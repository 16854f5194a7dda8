#pragma once
#include "core/app/Services.h"
#include "core/config/remote/IRemoteService.h"
#include "core/config/remote/NuboRemoteVariables.h"
#include "core/config/remote/RemoteVariables.h"

namespace Vantu::Remote {

/// Runs `read` on the remote values in force: the remote service's, else the
/// reader a test provided, else one made for the call from the SDK (what it
/// reads must then not outlive the call).
template <class Read>
void WithRemoteVariables(const Read& read) {
    if (IRemoteService* remote = Services::Remote()) {
        if (RemoteVariables* variables = remote->RemoteVariables()) {
            read(*variables);
            return;
        }
    }
    if (RemoteVariables* provided = Services::RemoteVariables()) {
        read(*provided);
        return;
    }
    NuboRemoteVariables sdkValues;
    read(sdkValues);
}

}  // namespace Vantu::Remote
