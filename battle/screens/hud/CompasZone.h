#pragma once
#include "ui/framework/panels/BaseUI.h"

namespace Vantu::UI {

/// Marks the area of the HUD inside which compass badges are kept.
class CompasZone : public BaseUI {};

}  // namespace Vantu::UI
