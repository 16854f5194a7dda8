#pragma once
#include "core/app/CurrentInstance.h"
#include "core/app/IBonusSequence.h"

namespace Vantu {

/// Where the bonus level's sequence is reached; null outside a bonus level.
/// The sequence sets itself when it is created.
class BonusSequence : public CurrentInstance<IBonusSequence> {};

}  // namespace Vantu
