#pragma once

namespace Vantu::Managers {

/// The castle looting, as far as battle asks: whether a looting runs (from
/// its start until it finishes). The looting flow sets it; until that flow
/// exists nothing starts one.
class CastleLootingManager {
public:
    static bool IsCastleLootingInProgress();
    static void SetCastleLootingInProgress(bool inProgress);
};

}  // namespace Vantu::Managers
