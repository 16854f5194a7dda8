/*
 * A ground unit kind that relies wholly on GroundUnit.
 */
#pragma once
#include "entities/units/GroundUnit.h"

namespace Vantu::Entities {

class Knight : public GroundUnit {};

}  // namespace Vantu::Entities
