#pragma once
#include "core/types/EntityTypes.h"

#include <engine/math/Vector3.h>

namespace Vantu {

/// What the player drew in one stroke: the unit type, how many of it, and where.
class WaveDrawCallback {
public:
    Vantu::MortalEntityType MortalEntityType = Vantu::MortalEntityType::None;
    int Count = 0;
    Vector3 Position;
};

}  // namespace Vantu
