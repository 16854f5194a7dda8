#pragma once
#include "core/types/ExtraBotType.h"

namespace Vantu::Managers {

/// The special opponents of some story levels, as far as the levels manager
/// asks: which one the current level has. No level gets one until the extra
/// bots are written; tests set the answer.
// STAND-IN: extra bots
class ExtraBotsManager {
public:
    static ExtraBotType GetCurrentExtraBotType();
    static void SetCurrentExtraBotType(ExtraBotType type);
};

}  // namespace Vantu::Managers
