/*
 * Remembers the latest loading value and forwards it to the bar when one is set.
 */
#include "ui/popups/SplashUI.h"

#include "ui/widgets/fills/UIFillBase.h"

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(SplashUI, ScreenUI, _loadBar)

void SplashUI::UpdateBarValue(float value01) {
    _barValue = value01;
    if (UIFillBase* bar = _loadBar.Get()) bar->UpdateFill(value01);
}

}  // namespace Vantu::UI
