#pragma once
#include "ui/framework/panels/ScreenUI.h"

namespace Vantu::UI {

/// The season screen: chapters and missions.
// STAND-IN: menu screens
class PreludeSeasonUI : public ScreenUI {
public:
    PanelKind Kind() const override { return PanelKind::PreludeSeason; }
};

}  // namespace Vantu::UI
