#pragma once
#include "core/services/navigation/NavigationId.h"

#include <engine/math/LayerMask.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu {

/// The navigation agent kind of one unit kind (in its settings asset): the
/// agent it walks as, and the physics layers its surface bakes beyond the
/// game's default bake mask.
class NavigationAgentSettings {
public:
    NavigationAgentSettings() = default;
    NavigationAgentSettings(int agentTypeId, LayerMask additiveLayerMask);
    explicit NavigationAgentSettings(int agentTypeId);
    explicit NavigationAgentSettings(LayerMask additiveLayerMask);

    Vantu::NavigationId NavigationId;

    /// The game's default bake mask together with this kind's own layers.
    LayerMask GetBakeMask() const;
    LayerMask AdditiveLayerMask() const { return _additiveLayerMask; }

    VANTU_RECORD(NavigationId, _additiveLayerMask)

private:
    LayerMask _additiveLayerMask;
};

}  // namespace Vantu
