#pragma once
#include "core/types/EntityTypes.h"

#include <map>
#include <memory>

namespace Vantu::Entities {
class ArmyController;
}

namespace Vantu::Managers {

/// Holds the three sides' controllers for the whole run.
class ArmyManager {
public:
    static constexpr const char* PATH_TO_SETTINGS = "Data/Army/";

    /// Makes the controllers, in this order: Neutral and Player as player
    /// armies, Enemy as an enemy army, each on its "Data/Army/<Side>ArmySettings"
    /// asset. The managers' bootstrap runs it once; a second call keeps the
    /// controllers there are.
    static void Init();
    static void Subscribe() {}
    /// Empties every side's registry without killing anybody (each battle
    /// starts with empty registries).
    static void ClearArmies();
    /// The controllers by side (empty before Init).
    static const std::map<ArmyType, std::unique_ptr<Entities::ArmyController>>& Armies();
};

}  // namespace Vantu::Managers
