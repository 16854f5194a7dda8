#pragma once
#include "core/app/CurrentInstance.h"
#include "core/app/IBattleSequence.h"

namespace Vantu {

/// Where the battle sequence is reached; null outside a classic battle. The
/// battle flow's sequence sets itself when it is created.
class BattleSequence : public CurrentInstance<IBattleSequence> {};

}  // namespace Vantu
