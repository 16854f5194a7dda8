#pragma once
#include "entities/units/GroundUnit.h"

namespace Vantu::Entities {

class Cleric : public GroundUnit {};

}  // namespace Vantu::Entities
