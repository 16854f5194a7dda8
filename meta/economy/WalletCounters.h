#pragma once
#include "core/types/MetaTypes.h"

namespace Vantu::UI {
class WalletMaster;
}  // namespace Vantu::UI

namespace Vantu::Managers {

/// Where the UI shows each currency: the counter of the currency's bar (for
/// cards the menu's bottom bar, for raid points the raids popup). The wallet
/// service refreshes and animates these counters.
class WalletCounters {
public:
    /// The counter of `walletType`; null when the UI has none (no UI loaded,
    /// or no panel shows that currency).
    static UI::WalletMaster* Find(WalletType walletType);
};

}  // namespace Vantu::Managers
