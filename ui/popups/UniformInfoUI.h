#pragma once
#include "ui/framework/panels/PopupUI.h"

#include <engine/core/Ref.h>

#include <cstddef>
#include <string>
#include <utility>

class Text;

namespace Vantu::UI {

class VButton;

/// The game's plain message box: a header, a body and one button that
/// closes it. Callers show it through the UI controller, then fill it.
class UniformInfoUI : public PopupUI {
public:
    /// A text a caller may not have: a null pointer reads as empty, never
    /// reaches a std::string constructor.
    struct OptionalText {
        OptionalText(std::nullptr_t) {}  // NOLINT: implicit, so callers pass texts as they are
        OptionalText(const char* text) : value(text != nullptr ? text : "") {}  // NOLINT
        OptionalText(std::string text) : value(std::move(text)) {}              // NOLINT
        std::string value;
    };

    /// The header and body texts (a missing one leaves that label empty) and the label "OK".
    void Init(const OptionalText& headerText, const OptionalText& bodyText);
    /// Replaces the button's label, for a localised one after Init.
    void SetButtonText(const std::string& buttonText);

    VANTU_DECLARE_FIELDS()

protected:
    void Awake() override;

private:
    static constexpr const char* DEFAULT_BUTTON_TEXT = "OK";

    void OnContinueClicked();

    Ref<Text> _labelHeader;
    Ref<Text> _labelBody;
    Ref<Text> _labelButton;
    Ref<VButton> _buttonContinue;
};

}  // namespace Vantu::UI
