/*
 * Funnels the one-argument constructors into the two-argument one, and works out a kind's bake
 * layers from the game config at each call.
 */
#include "core/services/navigation/NavigationAgentSettings.h"

#include "core/config/Configs.h"
#include "core/config/GameConfig.h"

namespace Vantu {

NavigationAgentSettings::NavigationAgentSettings(int agentTypeId, LayerMask additiveLayerMask)
    : _additiveLayerMask(additiveLayerMask) {
    NavigationId.AgentId = agentTypeId;
}

NavigationAgentSettings::NavigationAgentSettings(int agentTypeId) : NavigationAgentSettings(agentTypeId, LayerMask()) {}

NavigationAgentSettings::NavigationAgentSettings(LayerMask additiveLayerMask)
    : NavigationAgentSettings(0, additiveLayerMask) {}

LayerMask NavigationAgentSettings::GetBakeMask() const {
    const GameConfig* config = Configs::Get<GameConfig>();
    // Without a GameConfig the default counts as 0 and only the additive layers remain. A default
    // of 5 and an additive 2 give 7.
    const int defaultMask = config != nullptr ? config->DefaultNavigationBakeMask.value : 0;
    return LayerMask(defaultMask | _additiveLayerMask.value);
}

}  // namespace Vantu
