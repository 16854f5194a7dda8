#pragma once
#include "ui/widgets/counters/WalletMasters.h"
#include "ui/widgets/wallets/WalletPartUI.h"

namespace Vantu::UI {

/// The coins bar. In a battle of a defence level it is not shown with the screen.
class WalletCoinsUI : public WalletPartOf<WalletMasterCoins> {
public:
    bool IsShowAvailable() const override;
    /// Bound on the template to the bar's plus button.
    void OnPlusButtonClicked() { GrantFree(); }

    const char* TypeName() const override { return "WalletCoinsUI"; }
};

/// The bricks bar: never shown as a linked part, only on explicit request.
class WalletBricksUI : public WalletPartOf<WalletMasterBricks> {
public:
    bool IsShowAvailable() const override { return false; }
    void OnPlusButtonClicked() { GrantFree(); }

    const char* TypeName() const override { return "WalletBricksUI"; }
};

/// The skip-token bar.
class WalletSkipitsUI : public WalletPartOf<WalletMasterSkipits> {
public:
    void OnPlusButtonClicked() { GrantFree(); }

    const char* TypeName() const override { return "WalletSkipitsUI"; }
};

}  // namespace Vantu::UI
