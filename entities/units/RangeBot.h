#pragma once
#include "entities/units/GroundUnit.h"

namespace Vantu::Entities {

class RangeBot : public GroundUnit {};

}  // namespace Vantu::Entities
