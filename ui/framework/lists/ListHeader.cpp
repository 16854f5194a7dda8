/*
 * Writes a section header's text into its serialized label; with no label linked, Init does
 * nothing.
 */
#include "ui/framework/lists/ListHeader.h"

#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Text.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(ListHeader, UIElement, _headerText)

void ListHeader::Init(const std::string& text) {
    if (::Text* label = _headerText.Get()) label->SetText(text);
}

}  // namespace Vantu::UI
