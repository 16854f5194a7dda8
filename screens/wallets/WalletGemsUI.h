#pragma once
#include "ui/widgets/counters/WalletMasters.h"
#include "ui/widgets/wallets/WalletPartUI.h"

namespace Vantu::UI {

class VButton;

/// The gems bar. Its plus button opens the shop at the gems, in the menu only.
class WalletGemsUI : public WalletPartOf<WalletMasterGems> {
public:
    /// Also hooks the plus button.
    void Subscribe() override;
    void OnPlusButtonClicked();

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "WalletGemsUI"; }

private:
    Ref<VButton> _plusButton;
};

}  // namespace Vantu::UI
