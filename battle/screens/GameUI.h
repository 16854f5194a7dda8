#pragma once
#include "ui/framework/panels/ScreenUI.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

namespace Vantu::UI {

class AvatarDataUI;
class VButton;

/// The battle screen: the settings and surrender buttons over the battle
/// parts (the HUD, the hand, the spells, the timer) and, in the editor, the
/// opponent's panel.
class GameUI : public ScreenUI {
public:
    PanelKind Kind() const override { return PanelKind::Game; }

    /// From level 3 on, and never on a bonus level.
    static bool IsSurrenderAvailable();

    void OnShowed() override;

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "GameUI"; }

protected:
    void Awake() override;

private:
    void OnSettingsClicked();
    void OnSurrenderClicked();

    Ref<VButton> _settingsButton;
    Ref<VButton> _surrenderButton;
    Ref<AvatarDataUI> _enemyDataUI;
};

}  // namespace Vantu::UI
