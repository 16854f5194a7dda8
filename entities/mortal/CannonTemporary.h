#pragma once
#include "entities/mortal/Cannon.h"

namespace Vantu::Entities {

class CannonTemporary : public Cannon {};

}  // namespace Vantu::Entities
