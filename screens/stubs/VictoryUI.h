#pragma once
#include "ui/framework/panels/ScreenUI.h"

namespace Vantu::UI {

/// Placeholder for the victory screen shown after a won battle.
class VictoryUI : public ScreenUI {};

}  // namespace Vantu::UI
