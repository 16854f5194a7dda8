#pragma once

namespace Vantu::Managers {

/// The VIP subscription's daily rewards.
// STAND-IN: VIP
class VIPManager {
public:
    /// Grants the day's VIP rewards when they are due; true when it did, and
    /// the reward screen is then showing them.
    static bool TryApplyRewards();
};

}  // namespace Vantu::Managers
