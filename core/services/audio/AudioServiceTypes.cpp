/*
 * Binds two classes to string names in the type registry, the service as a component, its config
 * as an asset.
 */
#include "core/services/audio/AudioServiceTypes.h"

#include "core/services/audio/AudioConfig.h"
#include "core/services/audio/AudioService.h"
#include <engine/serialization/TypeRegistry.h>

namespace Vantu {

void RegisterAudioServiceTypes() {
    TypeRegistry::RegisterComponent<AudioService>("AudioService");
    TypeRegistry::RegisterAsset<AudioConfig>("AudioConfig");
}

}  // namespace Vantu
