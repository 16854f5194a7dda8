#pragma once
#include "core/app/GameEventsListener.h"
#include "core/services/navigation/INavigationService.h"

#include <engine/core/Delegate.h>
#include <engine/core/Ref.h>

#include <vector>

class NavMeshSurface;
class Transform;

namespace Vantu {

/// Bakes the navigation surfaces of the battle being played: one per agent
/// kind among the player's units and the level's own units, under
/// "NavMeshesContainer" in the battle scene, and destroys them when the game
/// is de-initialised. Lives in the services scene; reached through
/// Services::Navigation.
class NavigationService : public GameEventsListener, public INavigationService {
public:
    static constexpr const char* WALKABLE_AREA = NavigationId::WALKABLE_AREA;
    static constexpr const char* CONTAINER_NAME = "NavMeshesContainer";

    static INavigationService* Instance();

    void AddOnBaked(const Handler<>& handler) override { OnBaked += handler; }
    void RemoveOnBaked(const Handler<>& handler) override { OnBaked -= handler; }
    void Init() override;
    void Bake(const std::vector<NavigationAgentSettings>& navigationAgents) override;
    void GameDeInitEvent() override;

    /// The surfaces of the last bake, in the order of its agent kinds.
    const std::vector<Ref<NavMeshSurface>>& Surfaces() const { return _surfaces; }

    Delegate<> OnBaked;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DestroySurfaces();
    NavMeshSurface* CreateSurface(const NavigationAgentSettings& settings);
    Transform* NavMeshesParent();

    Ref<Transform> _navMeshesParent;
    std::vector<Ref<NavMeshSurface>> _surfaces;
};

}  // namespace Vantu
