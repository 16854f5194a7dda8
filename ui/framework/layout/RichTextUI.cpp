/*
 * Sends each text or colour change to the main text first, then to the hooks, skipping null ones.
 */
#include "ui/framework/layout/RichTextUI.h"

#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Text.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(RichTextUI, BaseUI, _hooks, _mainText)

Text* RichTextUI::MainText() {
    // A failed lookup is tried again on the next call.
    if (_mainText == nullptr) _mainText = GetComponent<Text>();
    return _mainText.Get();
}

// New hooks keep their own text and colour until the next set call.
void RichTextUI::SetHooks(std::vector<Ref<Text>> hooks) { _hooks = std::move(hooks); }

void RichTextUI::SetText(const std::string& text) {
    if (Text* main = MainText()) main->SetText(text);
    for (const Ref<Text>& hook : _hooks) {
        if (Text* t = hook.Get()) t->SetText(text);
    }
}

void RichTextUI::SetColor(const Color& color) {
    if (Text* main = MainText()) main->SetColor(color);
    for (const Ref<Text>& hook : _hooks) {
        if (Text* t = hook.Get()) t->SetColor(color);
    }
}

}  // namespace Vantu::UI
