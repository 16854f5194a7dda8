#pragma once
#include "ui/framework/panels/ScreenUI.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

namespace Vantu::UI {

class VButton;

/// The pre-game screen: the card selection before a battle starts.
// STAND-IN: card selection
class PreGameUI : public ScreenUI {
public:
    PanelKind Kind() const override { return PanelKind::PreGame; }

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "PreGameUI"; }

protected:
    void Awake() override;

private:
    void OnStartClicked();

    // STAND-IN: card selection (a plain start until the selection starts the game)
    Ref<VButton> _startButton;
};

}  // namespace Vantu::UI
