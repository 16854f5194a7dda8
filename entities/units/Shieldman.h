/*
 * A separate class for this unit, adding nothing to GroundUnit.
 */
#pragma once
#include "entities/units/GroundUnit.h"

namespace Vantu::Entities {

class Shieldman : public GroundUnit {};

}  // namespace Vantu::Entities
