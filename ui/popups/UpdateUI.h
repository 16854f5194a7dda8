#pragma once
#include "ui/framework/panels/PopupUI.h"

#include <functional>

namespace Vantu::UI {

/// The popup that forces an update through the app store. Its button opens
/// the store page and quits; the button itself arrives with the UI canvas.
class UpdateUI : public PopupUI {
public:
    /// Stores `onComplete`, replacing any earlier one.
    void AddClickCallback(std::function<void()> onComplete) { _onComplete = std::move(onComplete); }
    /// What the popup's button does.
    void OnNextClicked();

private:
    std::function<void()> _onComplete;
};

}  // namespace Vantu::UI
