#pragma once
#include "ui/framework/panels/ScreenUI.h"

namespace Vantu::UI {

/// The splash screen with its loading bar, shown by the start-up.
class SplashUI : public ScreenUI {
public:
    /// Sets the loading bar to `value01` (0 to 1).
    void UpdateBarValue(float value01) { _barValue = value01; }
    float barValue() const { return _barValue; }

private:
    // The fill widget arrives with the common widgets; until then the value is kept here.
    float _barValue = 0.0f;
};

}  // namespace Vantu::UI
