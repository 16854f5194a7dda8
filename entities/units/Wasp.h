/*
 * Adds no behaviour to its base, only a distinct air unit type.
 */
#pragma once
#include "entities/units/AirUnit.h"

namespace Vantu::Entities {

class Wasp : public AirUnit {};

}  // namespace Vantu::Entities
