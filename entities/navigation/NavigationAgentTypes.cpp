/*
 * Binds the navigation agent classes to the text names that scenes and templates store, so each
 * string must keep matching saved data.
 */
#include "entities/navigation/NavigationAgentTypes.h"

#include "entities/navigation/Bot.h"
#include "entities/navigation/NavigationAgentBase.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::Entities {

void RegisterNavigationAgentTypes() {
    TypeRegistry::RegisterComponent<NavigationAgentBase>("NavigationAgentBase");
    TypeRegistry::RegisterComponent<Bot>("Bot");
}

}  // namespace Vantu::Entities
