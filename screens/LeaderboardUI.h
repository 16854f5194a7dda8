#pragma once
#include "ui/framework/panels/ScreenUI.h"

namespace Vantu::UI {

/// The leaderboard screen: leagues, rivals and tops.
// STAND-IN: menu screens
class LeaderboardUI : public ScreenUI {
public:
    PanelKind Kind() const override { return PanelKind::Leaderboard; }
};

}  // namespace Vantu::UI
