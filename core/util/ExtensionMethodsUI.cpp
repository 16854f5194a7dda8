// Text and button operations of ExtensionMethods.
#include "core/util/ExtensionMethods.h"

#include <engine/ui/Graphic.h>
#include <engine/ui/Text.h>
#include <engine/ui/widgets/Button.h>

void ExtensionMethods::SetString(const std::vector<Text*>& texts, const std::string& text) {
    for (Text* element : texts) {
        if (element != nullptr) element->SetText(text);
    }
}

void ExtensionMethods::SetColor(const std::vector<Text*>& texts, const Color& color) {
    for (Text* element : texts) {
        if (element != nullptr) element->SetColor(color);
    }
}

void ExtensionMethods::SetColor(const Button* button, const Color& color) {
    if (button == nullptr) return;
    if (Graphic* target = button->targetGraphic()) target->SetColor(color);
}
