#pragma once
#include "ui/framework/panels/BaseUI.h"

#include <engine/core/Ref.h>
#include <engine/math/Color.h>
#include <engine/serialization/FieldMacros.h>

#include <string>
#include <vector>

class Text;

namespace Vantu::UI {

/// One text mirrored into several: whatever is set on the main text (its
/// own, or the one on this object) is set on every hook text too.
class RichTextUI : public BaseUI {
public:
    /// `_mainText`, else the text on this object (looked up once); may be null.
    Text* MainText();
    void SetText(const std::string& text);
    void SetColor(const Color& color);
    void SetHooks(std::vector<Ref<Text>> hooks);

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "RichTextUI"; }

private:
    std::vector<Ref<Text>> _hooks;
    Ref<Text> _mainText;
};

}  // namespace Vantu::UI
