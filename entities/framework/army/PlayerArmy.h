#pragma once
#include "entities/framework/army/ArmyController.h"

namespace Vantu::Entities {

/// The controller of the player's side (and of the neutral side).
class PlayerArmy : public ArmyController {
public:
    using ArmyController::ArmyController;
};

}  // namespace Vantu::Entities
