#pragma once
#include "core/services/navigation/NavigationAgentSettings.h"

#include <engine/core/Delegate.h>

#include <vector>

namespace Vantu {

/// The navigation surfaces of the battle being played, one per agent kind
/// in play. The game service calls Init when a battle starts.
class INavigationService {
public:
    virtual ~INavigationService() = default;

    virtual void AddOnBaked(const Handler<>& handler) = 0;
    virtual void RemoveOnBaked(const Handler<>& handler) = 0;
    /// Gathers the agent kinds of the player's and the level's units and bakes them.
    virtual void Init() = 0;
    /// Builds one surface per entry, in order (reusing the surfaces when
    /// their number is the same), then raises OnBaked.
    virtual void Bake(const std::vector<NavigationAgentSettings>& navigationAgents) = 0;
};

}  // namespace Vantu
