#pragma once
#include "entities/units/GroundUnit.h"

namespace Vantu::Entities {

class CastleDefence : public GroundUnit {};

}  // namespace Vantu::Entities
