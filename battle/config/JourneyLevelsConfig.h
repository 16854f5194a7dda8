#pragma once
#include <vector>

#include "core/config/Config.h"
#include "battle/config/JourneyMission.h"
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::JourneyLevels {

/// The journey missions in play order and the energy a mission costs.
class JourneyLevelsConfig : public Configs::Config {
public:
    std::vector<JourneyMission> JourneyMissions;
    int MissionEnergyCost = 5;

    VANTU_FIELDS(Configs::Config, JourneyMissions, MissionEnergyCost)
};

}  // namespace Vantu::JourneyLevels
