#pragma once
#include "entities/units/Character.h"

namespace Vantu::Entities {

/// The group of every flying unit kind.
class AirUnit : public Character {};

}  // namespace Vantu::Entities
