#pragma once
#include "core/types/ExtraBotType.h"

namespace Vantu::Managers {

/// Which special opponent, if any, the current position of the extra-bot
/// cycle asks for. The position is the saved `BotStorage` counter the levels
/// manager raises after every PvP battle; the cycle is the levels config's
/// `ExtraBotLevels`, ordered, its last entry the furthest position.
class ExtraBotsManager {
public:
    using ExtraBotType = Vantu::ExtraBotType;

    /// The type of the first entry at the stored position; None when no entry
    /// is there. A position past the last entry starts the cycle again first.
    static ExtraBotType GetCurrentExtraBotType();
    /// Puts the cycle back at its start and queues the bot record for saving.
    static void ResetExtraBotLevel();
};

}  // namespace Vantu::Managers
