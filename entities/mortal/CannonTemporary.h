#pragma once
#include "entities/mortal/Cannon.h"

namespace Vantu::Entities {

/// A cannon a spell or powerup puts on the field for a while: a kind of its
/// own, with its own pool and settings, and a cannon's rules throughout.
class CannonTemporary : public Cannon {};

}  // namespace Vantu::Entities
