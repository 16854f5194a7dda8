#pragma once
#include "ui/framework/panels/ScreenUI.h"

namespace Vantu::UI {

/// Placeholder for the defeat screen shown after a lost battle.
class DefeatUI : public ScreenUI {};

}  // namespace Vantu::UI
