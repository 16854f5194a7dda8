/*
 * Enters the service as a component and the remote config classes as assets in the type registry.
 */
#include "core/config/remote/RemoteTypes.h"

#include "core/config/remote/RemoteConfig.h"
#include "core/config/remote/RemoteGameConfig.h"
#include "core/config/remote/RemotePoolConfig.h"
#include "core/config/remote/RemoteService.h"
#include "core/config/remote/RemoteVersionConfigs.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::Remote {

void RegisterRemoteTypes() {
    // Each name is a string literal separate from the class in the template argument, so renaming
    // a class does not change the name it is registered under.
    TypeRegistry::RegisterComponent<RemoteService>("RemoteService");
    TypeRegistry::RegisterAsset<RemoteVersionConfigs>("RemoteVersionConfigs");
    TypeRegistry::RegisterAsset<RemoteGameConfig>("RemoteGameConfig");
    TypeRegistry::RegisterAsset<RemotePoolConfig>("RemotePoolConfig");
    TypeRegistry::RegisterAsset<RemoteConfig>("RemoteConfig");
    TypeRegistry::RegisterAsset<MiscRemoteConfig>("MiscRemoteConfig");
    // The JSON records the reader creates by class are registered with the battle configs.
}

}  // namespace Vantu::Remote
