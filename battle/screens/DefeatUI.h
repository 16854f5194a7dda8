#pragma once
#include "ui/framework/panels/ScreenUI.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::UI {

class OpponentAvatarDataUI;
class PlayerAvatarDataUI;

/// The defeat screen shown after a lost battle: both sides' avatar panels
/// with their battle cards, over the finish part's result, loot and buttons.
class DefeatUI : public ScreenUI {
public:
    PanelKind Kind() const override { return PanelKind::Defeat; }

    void OnShowed() override;

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "DefeatUI"; }

private:
    Ref<OpponentAvatarDataUI> _opponentAvatarDataUI;
    Ref<PlayerAvatarDataUI> _playerAvatarDataUI;
};

}  // namespace Vantu::UI
