#pragma once
#include "core/app/ILocationsService.h"

#include <engine/core/Behaviour.h>

#include <string>
#include <vector>

namespace Vantu {

/// Which battle scene a level is played in and which location look belongs
/// to it. A behaviour of the services scene for the whole run; it is the
/// static Instance from its creation. For PvP battles it keeps a shuffled
/// queue of loop scenes, rebuilt at every menu initialisation, so that
/// successive PvP battles walk the scenes in a fixed per-player order that
/// changes once per pass.
class LocationsService : public Behaviour, public ILocationsService {
public:
    /// The service once its object exists; null before.
    static LocationsService* Instance();

    bool IsFirstLocation(bool& isEndOfLocation) override;
    bool IsTutorialLevels() override;
    int GetCurrentLocationIndex() override;
    int GetCurrentLevelIndexInLocation() override;
    std::string GetCurrentLocationSceneName() override;
    /// Throws "Settings for location {0} not founded" when the levels config
    /// holds no settings for the chosen location.
    const LocationSettings& GetCurrentLocationSettings() override;
    const LocationSettings& GetNextLocationSettings() override;
    const LocationSettings& GetLocationSettingsByIndex(int index) override;
    SerializedScene GetRandomBonusLevel() override;
    void ResetLevelInLocation() override;
    void ResetPassedDefaultLevelsInLocation() override;

    /// The battle scene of the current level, by its kind. A journey level
    /// records its mission as started; a bonus level is drawn anew each call.
    SerializedScene GetCurrentLevel();
    /// The PvP queue as last built (empty before the first menu initialisation).
    static const std::vector<SerializedScene>& LoopQueue();
    /// The file name of a scene path without its folders and its extension.
    static std::string SceneName(const std::string& scenePath);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnInit();
    static void BuildLoopQueue();
};

}  // namespace Vantu
