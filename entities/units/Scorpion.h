/*
 * A distinct unit type whose behaviour all comes from GroundUnit.
 */
#pragma once
#include "entities/units/GroundUnit.h"

namespace Vantu::Entities {

class Scorpion : public GroundUnit {};

}  // namespace Vantu::Entities
