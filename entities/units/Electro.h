/*
 * A ground unit kind with behaviour taken unchanged from GroundUnit.
 */
#pragma once
#include "entities/units/GroundUnit.h"

namespace Vantu::Entities {

class Electro : public GroundUnit {};

}  // namespace Vantu::Entities
