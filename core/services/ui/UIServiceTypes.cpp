/*
 * Binds both service classes to their scene names; a changed string no longer matches scenes that
 * use the old one.
 */
#include "core/services/ui/UIServiceTypes.h"

#include "core/services/ui/PhoneStorageService.h"
#include "core/services/ui/UIService.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu {

void RegisterUIServiceTypes() {
    TypeRegistry::RegisterComponent<UIService>("UIService");
    TypeRegistry::RegisterComponent<PhoneStorageService>("PhoneStorageService");
}

}  // namespace Vantu
