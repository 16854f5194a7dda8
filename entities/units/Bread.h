#pragma once
#include "entities/units/GroundUnit.h"

namespace Vantu::Entities {

class Bread : public GroundUnit {};

}  // namespace Vantu::Entities
