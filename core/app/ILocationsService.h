#pragma once
#include "core/types/LocationSettings.h"

#include <string>

namespace Vantu {

/// The player's place on the map of battle locations, as far as the
/// services ask.
// STAND-IN: locations service
class ILocationsService {
public:
    virtual ~ILocationsService() = default;
    /// The scene name of the current location's battle scene.
    virtual std::string GetCurrentLocationSceneName() = 0;
    /// The player's current castle index.
    virtual int GetCurrentLocationIndex() { return 0; }
    /// The current location's settings (its first field names the location).
    virtual const LocationSettings& GetCurrentLocationSettings() {
        static const LocationSettings none;
        return none;
    }
    /// Whether the player's level is one of the tutorial levels.
    virtual bool IsTutorialLevels() { return false; }
};

}  // namespace Vantu
