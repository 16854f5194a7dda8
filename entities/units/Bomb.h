#pragma once
#include "entities/units/GroundUnit.h"

namespace Vantu::Entities {

class Bomb : public GroundUnit {};

}  // namespace Vantu::Entities
