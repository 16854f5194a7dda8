#pragma once
#include "ui/framework/panels/UIElement.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

#include <string>

class FieldVisitor;
class Text;

namespace Vantu::UI {

/// The pooled section header of an item list: one line of text.
class ListHeader : public UIElement {
public:
    void Init(const std::string& text);

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "ListHeader"; }

private:
    Ref<::Text> _headerText;
};

}  // namespace Vantu::UI
