#pragma once
#include "core/types/MetaTypes.h"
#include "ui/framework/panels/ScreenPartUI.h"

#include <engine/core/Ref.h>

namespace Vantu::UI {

class PopupUI;
class ScreenUI;
class WalletMaster;

/// A currency bar at the top of the screens: a screen part holding the
/// counter of its currency. Every change of screen and every popup ends the
/// counter's flows, so no flow outlives the view it was started for. Hidden,
/// the bar stays faintly visible at `_hideAlpha` until its next show ends.
class WalletPartUI : public ScreenPartUI {
public:
    /// The bar's counter (the wallet service finds it here).
    virtual WalletMaster* GetMaster() const = 0;

    virtual void OnScreenChanged(ScreenUI* prevScreen, ScreenUI* newScreen);
    virtual void OnPopupShowed(PopupUI* popup);

    void Subscribe() override;
    /// Fully visible, and the counter shown.
    void OnShowed() override;
    void OnHidden() override;

    /// The free grant of the plus buttons: a tenth of the stored amount,
    /// 500 at least, stored and counted at once.
    static int FreeGrant(int amount);

    VANTU_FIELDS(ScreenPartUI, _hideAlpha)

protected:
    /// Adds the free grant to the bar's currency.
    void GrantFree();
    void SetAlpha(float alpha);

    float _hideAlpha = 0.2f;
};

/// A bar whose counter is of class TMaster.
template <class TMaster>
class WalletPartOf : public WalletPartUI {
public:
    Ref<TMaster> Master;

    WalletMaster* GetMaster() const override { return Master.Get(); }

    VANTU_FIELDS(WalletPartUI, Master)
};

}  // namespace Vantu::UI
