#pragma once

/// Registers the navigation components (NavMeshSurface, NavMeshObstacle,
/// NavMeshAgent) for scenes and templates. Idempotent.
void RegisterNavigationTypes();
