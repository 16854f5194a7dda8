#pragma once
#include "entities/units/Character.h"

namespace Vantu::Entities {

/// The group of every walking unit kind.
class GroundUnit : public Character {};

}  // namespace Vantu::Entities
