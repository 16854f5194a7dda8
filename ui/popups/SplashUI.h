#pragma once
#include "ui/framework/panels/ScreenUI.h"

#include <engine/core/Ref.h>

namespace Vantu::UI {

class UIFillBase;

/// The splash screen with its loading bar. The start-up shows it, feeds the
/// bar every frame and hides it when the first scene is ready.
class SplashUI : public ScreenUI {
public:
    /// Sets the loading bar to `value01` (0 to 1), passed on unchanged.
    void UpdateBarValue(float value01);
    /// The last value given to the bar.
    float barValue() const { return _barValue; }

    VANTU_DECLARE_FIELDS()

private:
    Ref<UIFillBase> _loadBar;
    float _barValue = 0.0f;
};

}  // namespace Vantu::UI
