#pragma once
#include "ui/widgets/counters/WalletMasters.h"
#include "ui/widgets/wallets/WalletPartUI.h"

class GameObject;
class Text;

namespace Vantu::UI {

/// The journey energy bar, with the time to the next unit while the energy
/// is not full. Reading the time also grants a unit that is due.
class WalletMissionEnergyUI : public WalletPartOf<WalletMasterMissionEnergy> {
public:
    /// The refill amount, then as every bar.
    void OnShowed() override;

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "WalletMissionEnergyUI"; }

protected:
    void LateUpdate() override;

private:
    Ref<GameObject> _refillContainer;
    Ref<::Text> _refillTime;
    Ref<::Text> _refillAmount;
};

}  // namespace Vantu::UI
