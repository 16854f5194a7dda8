/*
 * An air unit kind that adds nothing to AirUnit.
 */
#pragma once
#include "entities/units/AirUnit.h"

namespace Vantu::Entities {

class Jellyfish : public AirUnit {};

}  // namespace Vantu::Entities
