/*
 * Adds nothing to GroundUnit but a distinct class for type lookups.
 */
#pragma once
#include "entities/units/GroundUnit.h"

namespace Vantu::Entities {

class Ninja : public GroundUnit {};

}  // namespace Vantu::Entities
