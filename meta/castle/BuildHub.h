#pragma once
#include <functional>
#include <vector>

namespace Vantu {
struct LocationSettings;
}

namespace Vantu::BuildingMeta {

/// A castle template's build parts, in build order, each with its share of
/// the castle's bricks. Only the weights are here: the parts' objects and the
/// template's own component are not built yet, so the template of a location
/// is resolved through a hook that answers null until they are.
// STAND-IN: castle hub
class BuildHub {
public:
    struct BuildPartWeight {
        float Weight = 0.0f;

        /// The part's bricks in the current castle.
        int Cost() const;
        /// `Weight` over the current castle's weight sum.
        float GetNormalizedWeight() const;
    };

    using Resolver = std::function<const BuildHub*(const LocationSettings&)>;

    std::vector<BuildPartWeight> BuildParts;

    /// The hub of a location's castle template; null when it has none.
    static const BuildHub* OfLocation(const LocationSettings& settings);
    /// Replaces how a location's template is found (an empty resolver finds none).
    static void SetResolver(Resolver resolver);
};

}  // namespace Vantu::BuildingMeta
