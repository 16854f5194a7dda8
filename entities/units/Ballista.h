#pragma once
#include "entities/units/GroundUnit.h"

namespace Vantu::Entities {

class Ballista : public GroundUnit {};

}  // namespace Vantu::Entities
