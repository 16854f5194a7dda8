/*
 * A distinct ground unit type that overrides nothing itself.
 */
#pragma once
#include "entities/units/GroundUnit.h"

namespace Vantu::Entities {

class MeleeBot : public GroundUnit {};

}  // namespace Vantu::Entities
