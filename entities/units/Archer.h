#pragma once
#include "entities/units/GroundUnit.h"

namespace Vantu::Entities {

class Archer : public GroundUnit {};

}  // namespace Vantu::Entities
