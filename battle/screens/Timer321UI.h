#pragma once
#include "ui/framework/panels/PopupUI.h"

#include <engine/core/Ref.h>
#include <engine/ui/Text.h>

#include <string>

namespace Vantu::UI {

/// The big countdown popup: a first and a last text (the battle's
/// "time is up", the looting's victory text). Callers show it, then set
/// the texts.
// STAND-IN: battle screens (no countdown animation, no hide after it, no looting timer events)
class Timer321UI : public PopupUI {
public:
    void SetTexts(std::string firstText, std::string lastText) {
        FirstText = std::move(firstText);
        LastText = std::move(lastText);
        if (::Text* first = _firstText.Get()) first->SetText(FirstText);
        if (::Text* last = _lastText.Get()) last->SetText(LastText);
    }

    std::string FirstText;
    std::string LastText;

    VANTU_FIELDS(PopupUI, _firstText, _lastText)
    const char* TypeName() const override { return "Timer321UI"; }

private:
    Ref<::Text> _firstText;
    Ref<::Text> _lastText;
};

}  // namespace Vantu::UI
