#pragma once
#include "entities/framework/army/ArmyController.h"

namespace Vantu::Entities {

/// The controller of the enemy's side.
class EnemyArmy : public ArmyController {
public:
    using ArmyController::ArmyController;
};

}  // namespace Vantu::Entities
