#pragma once
#include "core/managers/RewardsManager.h"
#include "ui/framework/panels/ScreenUI.h"

namespace Vantu::UI {

/// The main menu screen: the castle, the battle button and the way to every menu view.
// STAND-IN: menu screens
class MenuUI : public ScreenUI {
public:
    PanelKind Kind() const override { return PanelKind::Menu; }
    /// Rewards a run left unshown come back whenever the menu shows.
    void OnShowed() override { ScreenUI::OnShowed(); Managers::RewardsManager::TryApplyMissingRewards(nullptr); }
};

}  // namespace Vantu::UI
