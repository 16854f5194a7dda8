#pragma once
#include "core/types/LocationSettings.h"
#include "core/types/SerializedScene.h"

#include <string>

namespace Vantu {

/// Which battle scene a level is played in and which location look belongs
/// to it. Reached through `Services::Locations()`; the battle flow's
/// LocationsService implements it. Beyond the scene name, operations answer
/// the first location and do nothing unless an implementation overrides
/// them, so a test's small fake needs only what it is asked.
class ILocationsService {
public:
    virtual ~ILocationsService() = default;

    /// The first location while fewer than two castles are reached;
    /// `isEndOfLocation` tells whether the player is past the story list.
    virtual bool IsFirstLocation(bool& isEndOfLocation) {
        isEndOfLocation = false;
        return true;
    }
    /// Whether the player's level is one of the tutorial levels (below 3).
    virtual bool IsTutorialLevels() { return false; }
    /// The player's current castle index.
    virtual int GetCurrentLocationIndex() { return 0; }
    virtual int GetCurrentLevelIndexInLocation() { return 0; }
    /// The scene name (no folders, no extension) of the current level's battle scene.
    virtual std::string GetCurrentLocationSceneName() = 0;
    /// The current location's settings; throws when the data has none for it.
    virtual const LocationSettings& GetCurrentLocationSettings() { return None(); }
    virtual const LocationSettings& GetNextLocationSettings() { return None(); }
    /// The entry at `index` modulo the number of locations.
    virtual const LocationSettings& GetLocationSettingsByIndex(int index) {
        (void)index;
        return None();
    }
    /// A uniformly drawn bonus level.
    virtual SerializedScene GetRandomBonusLevel() { return {}; }
    virtual void ResetLevelInLocation() {}
    virtual void ResetPassedDefaultLevelsInLocation() {}

private:
    static const LocationSettings& None() {
        static const LocationSettings none;
        return none;
    }
};

}  // namespace Vantu
