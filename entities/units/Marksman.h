#pragma once
#include "entities/units/GroundUnit.h"

namespace Vantu::Entities {

class Marksman : public GroundUnit {};

}  // namespace Vantu::Entities
