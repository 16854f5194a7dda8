#pragma once
#include "ui/framework/panels/ScreenUI.h"

namespace Vantu::UI {

/// The defeat screen shown after a lost battle.
// STAND-IN: battle flow
class DefeatUI : public ScreenUI {};

}  // namespace Vantu::UI
