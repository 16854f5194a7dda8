#pragma once
#include "entities/units/GroundUnit.h"

namespace Vantu::Entities {

class Mammoth : public GroundUnit {};

}  // namespace Vantu::Entities
