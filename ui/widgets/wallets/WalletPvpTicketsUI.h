#pragma once
#include "ui/widgets/counters/WalletMasters.h"
#include "ui/widgets/wallets/WalletPartUI.h"

class Text;

namespace Vantu::UI {

/// The PvP tickets bar, with the time to the next ticket while the stored
/// tickets are below the maximum.
class WalletPvpTicketsUI : public WalletPartOf<WalletMasterPvpTickets> {
public:
    void OnPlusButtonClicked() { GrantFree(); }

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "WalletPvpTicketsUI"; }

protected:
    void Update() override;

private:
    Ref<::Text> _reloadTimer;
};

}  // namespace Vantu::UI
