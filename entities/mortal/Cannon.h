#pragma once
#include "entities/mortal/Building.h"

namespace Vantu::Entities {

class Cannon : public Building {};

}  // namespace Vantu::Entities
