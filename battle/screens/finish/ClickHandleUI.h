#pragma once
#include "ui/framework/panels/PopupUI.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <functional>

class Button;

namespace Vantu::UI {

/// A full-screen popup that catches taps: each tap on it runs the action it
/// was given. Tutorials and the finish screen put it over a screen whose
/// buttons must not be pressed any more.
// STAND-IN: tutorials
class ClickHandleUI : public PopupUI {
public:
    void SetOnClicked(std::function<void()> onClicked) { _onClicked = std::move(onClicked); }
    /// What a tap does.
    void Click();

    void Subscribe() override;
    void Unsubscribe() override;

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "ClickHandleUI"; }

private:
    Ref<::Button> _button;
    std::function<void()> _onClicked;
};

}  // namespace Vantu::UI
