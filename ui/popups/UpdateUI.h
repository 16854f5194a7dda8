#pragma once
#include "ui/framework/panels/PopupUI.h"

#include <engine/core/Ref.h>

#include <functional>

class Button;

namespace Vantu::UI {

/// The popup that forces an update through the app store. Its only button
/// hides it, opens the game's store page and quits the app.
class UpdateUI : public PopupUI {
public:
    /// Stores `onComplete`, called after the button's work, replacing any earlier one.
    void AddClickCallback(std::function<void()> onComplete) { _onComplete = std::move(onComplete); }

    VANTU_DECLARE_FIELDS()

protected:
    void Awake() override;

private:
    void OnNextClicked();

    Ref<Button> _nextButton;
    std::function<void()> _onComplete;
};

}  // namespace Vantu::UI
