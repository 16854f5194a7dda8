#pragma once
#include <string>

namespace Vantu {

/// The player's place on the map of battle locations. Only what the scene
/// service asks is declared yet; the battle flow brings the rest.
class ILocationsService {
public:
    virtual ~ILocationsService() = default;
    /// The scene name of the current location's battle scene.
    virtual std::string GetCurrentLocationSceneName() = 0;
};

}  // namespace Vantu
