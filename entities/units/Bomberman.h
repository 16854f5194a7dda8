/*
 * A separate unit type that behaves exactly as GroundUnit does.
 */
#pragma once
#include "entities/units/GroundUnit.h"

namespace Vantu::Entities {

class Bomberman : public GroundUnit {};

}  // namespace Vantu::Entities
