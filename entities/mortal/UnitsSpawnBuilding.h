#pragma once
#include "entities/mortal/Building.h"

namespace Vantu::Entities {

/// The base of the buildings that release units.
class UnitsSpawnBuilding : public Building {};

}  // namespace Vantu::Entities
