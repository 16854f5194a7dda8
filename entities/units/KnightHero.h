/*
 * A separate hero type, with no members beyond GroundUnit's.
 */
#pragma once
#include "entities/units/GroundUnit.h"

namespace Vantu::Entities {

class KnightHero : public GroundUnit {};

}  // namespace Vantu::Entities
