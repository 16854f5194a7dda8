/*
 * Writes a proportion as text by mapping it back onto the range. Awake sets that range from the
 * override fields, and ShowFill01 then formats in two passes, first the number, then the sentence
 * around it.
 */
#include "ui/widgets/fills/UIFillText.h"

#include "core/util/Debug.h"

#include <engine/serialization/FieldVisitor.h>
#include <engine/text/Format.h>
#include <engine/ui/Text.h>

#include <algorithm>
#include <exception>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(UIFillText, UIFillBase, _overrideMinValue, _overrideMaxValue, _format, _numBeforePoint,
                    _numAfterPoint, _text)

std::string UIFillText::NumberPattern() const {
    // At least one integer digit is kept: counts of 2 and 1 give "00.0", counts of 0 and 0 give
    // "0".
    std::string pattern(static_cast<std::size_t>(std::max(_numBeforePoint, 1)), '0');
    if (_numAfterPoint > 0) pattern += "." + std::string(static_cast<std::size_t>(_numAfterPoint), '0');
    return pattern;
}

void UIFillText::Awake() {
    UIFillBase::Awake();
    // Replaces whatever MinValue and MaxValue held before, here and in the additive fills.
    SetMinMaxValue(_overrideMinValue, _overrideMaxValue);
}

void UIFillText::ShowFill01(float value01) {
    Text* text = TargetText();
    if (text == nullptr) return;
    // In a range of 0 to 100, a proportion of 0.25 becomes 25, shown as "25%" by the default
    // format.
    const float value = MinValue + (MaxValue - MinValue) * value01;
    try {
        const std::string number = Format("{0:" + NumberPattern() + "}", value);
        text->SetText(Format(_format, number, MinValue, MaxValue));
    } catch (const std::exception& e) {
        // A broken format on a template shows nothing new rather than stopping the bar.
        Debug::LogError("UIFillText " + name() + ": " + e.what());
    }
}

Text* UIFillText::TargetText() const {
    if (Text* text = _text.Get()) return text;
    return GetComponent<Text>();
}

}  // namespace Vantu::UI
