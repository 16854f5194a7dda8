#pragma once
#include "ui/framework/panels/PopupUI.h"

#include <engine/core/Ref.h>

namespace Vantu::UI {

class VButton;

/// Asks the player to rate the game: OK opens the game's store page, cancel
/// only closes. Shown by RateUsHelper.
class RateUsPopupUI : public PopupUI {
public:
    PanelKind Kind() const override { return PanelKind::RateUs; }
    VANTU_DECLARE_FIELDS()

protected:
    void Awake() override;

private:
    void OnOkClicked();
    void OnCancelClicked();

    Ref<VButton> _okButton;
    Ref<VButton> _cancelButton;
};

}  // namespace Vantu::UI
