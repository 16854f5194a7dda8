#pragma once
#include <ui/framework/panels/BaseUI.h>

namespace Vantu::UI {

/// A panel the UI controller shows and hides: base of the screens and popups.
/// Until the panel framework brings its animated shows and hides, both are
/// immediate whatever `animated` asks.
class PanelUI : public BaseUI {
public:
    virtual void Show(bool animated);
    virtual void Hide(bool animated);
    /// Set by Show, cleared once a hide has finished.
    bool IsShowed() const { return _isShowed; }

private:
    bool _isShowed = false;
};

}  // namespace Vantu::UI
