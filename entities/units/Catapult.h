#pragma once
#include "entities/units/GroundUnit.h"

namespace Vantu::Entities {

class Catapult : public GroundUnit {};

}  // namespace Vantu::Entities
