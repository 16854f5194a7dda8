/*
 * Registers the three navigation components in the type registry, each under a string that stays
 * the same even if its class is renamed.
 */
#include <engine/navigation/NavigationTypes.h>

#include <engine/navigation/NavMeshAgent.h>
#include <engine/navigation/NavMeshObstacle.h>
#include <engine/navigation/NavMeshSurface.h>
#include <engine/serialization/TypeRegistry.h>

void RegisterNavigationTypes() {
    TypeRegistry::RegisterComponent<NavMeshSurface>("NavMeshSurface");
    TypeRegistry::RegisterComponent<NavMeshObstacle>("NavMeshObstacle");
    TypeRegistry::RegisterComponent<NavMeshAgent>("NavMeshAgent");
}
