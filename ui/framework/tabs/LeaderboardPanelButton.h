#pragma once
#include "ui/framework/tabs/PanelButton.h"

namespace Vantu::UI {

enum class LeaderboardButtonType { None = 0, League = 1, Rivals = 2, Tops = 3 };

/// A button of the leaderboard's tab row: three tabs, a taller button and a
/// smaller selected share than the menu's.
class LeaderboardPanelButton : public PanelButton {
public:
    LeaderboardButtonType GetButtonType() const { return _buttonType; }
    float GetButtonHeight() const override { return 208.0f; }
    float GetSelectedSizeFactor() const override { return 1.6f; }
    float GetButtonsCount() const override { return 3.0f; }

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "LeaderboardPanelButton"; }

private:
    LeaderboardButtonType _buttonType = LeaderboardButtonType::None;
};

}  // namespace Vantu::UI
