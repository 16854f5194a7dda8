/*
 * Gives this ground unit its own type, without additions.
 */
#pragma once
#include "entities/units/GroundUnit.h"

namespace Vantu::Entities {

class MiniBread : public GroundUnit {};

}  // namespace Vantu::Entities
