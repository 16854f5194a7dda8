#pragma once
// A castle of ten equal parts at 100 bricks each for every castle index, so a
// test says how many parts are built by writing the current castle's save.

#include "core/app/ILocationsService.h"
#include "core/app/Services.h"
#include "core/config/CastlesConfig.h"
#include "core/config/Configs.h"
#include "meta/castle/BuildHub.h"
#include "meta/castle/CastlesManager.h"

#include <engine/resources/ScriptableObject.h>

#include <memory>
#include <string>

namespace Vantu::Testing {

class CastlePartsBuilt {
public:
    static constexpr int PARTS = 10;
    static constexpr int PART_COST = 100;

    /// Installs the config and the castle template, and a location when the
    /// test has none (the template is found through it); call after the
    /// world is up.
    void Install() {
        if (Services::Locations() == nullptr) Services::Provide<ILocationsService>(&_location);
        _config = ScriptableObject::CreateInstance<Configs::CastlesConfig>();
        Configs::CastleData castle;
        castle.BricksCost = PARTS * PART_COST;
        _config->LoopCastleDatas.push_back(castle);
        Configs::Set<Configs::CastlesConfig>(_config.get());
        _hub.BuildParts.assign(PARTS, {{}, 1.0f});
        BuildingMeta::BuildHub::SetResolver([this](const LocationSettings&) { return &_hub; });
    }

    ~CastlePartsBuilt() {
        if (_config) BuildingMeta::BuildHub::SetResolver({});
    }

    /// The current castle holds exactly `parts` paid parts.
    static void Set(int parts) {
        Managers::CastlesManager::GetCurrentCastleSave().SpendedBricksCount = parts * PART_COST;
    }

private:
    class AnyLocation : public ILocationsService {
    public:
        std::string GetCurrentLocationSceneName() override { return "Location"; }
    };

    AnyLocation _location;
    std::unique_ptr<Configs::CastlesConfig> _config;
    BuildingMeta::BuildHub _hub;
};

}  // namespace Vantu::Testing
