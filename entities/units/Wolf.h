#pragma once
#include "entities/units/GroundUnit.h"

namespace Vantu::Entities {

class Wolf : public GroundUnit {};

}  // namespace Vantu::Entities
