/*
 * Registers the localisation components and assets, each under its class name without the
 * namespace.
 */
#include "core/services/localisation/LocalisationTypes.h"

#include "core/services/localisation/DataAsset.h"
#include "core/services/localisation/LocalisationConfig.h"
#include "core/services/localisation/LocalisationService.h"
#include "core/services/localisation/LocalizationObject.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu {

void RegisterLocalisationTypes() {
    TypeRegistry::RegisterComponent<LocalisationService>("LocalisationService");
    TypeRegistry::RegisterComponent<LocalizationObject>("LocalizationObject");
    // LocalisationConfig is declared at global scope, outside Vantu, unlike the other types
    // registered here.
    TypeRegistry::RegisterAsset<::LocalisationConfig>("LocalisationConfig");
    TypeRegistry::RegisterAsset<DataAsset>("DataAsset");
}

}  // namespace Vantu
