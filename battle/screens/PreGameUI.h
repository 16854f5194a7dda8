#pragma once
#include "ui/framework/panels/ScreenUI.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

namespace Vantu::UI {

class AvatarDataUI;

/// The pre-game screen: on default levels the opponent and the cards the bot
/// is expected to play; the card selection is shown as its part.
class PreGameUI : public ScreenUI {
public:
    PanelKind Kind() const override { return PanelKind::PreGame; }
    void Show(bool animated) override;

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "PreGameUI"; }

private:
    Ref<AvatarDataUI> _enemyDataUI;
};

}  // namespace Vantu::UI
