/*
 * Keeps a filtered one-line string and mirrors it into a label and a placeholder. Text set in code
 * enters through Apply and typed text through ProcessTyped; both hand Append one code point at a
 * time, which checks the limit and the content type against what _text already holds. Typed input
 * is taken while _focused is set, and DeactivateInputField clears that flag and raises onEndEdit.
 * The label is refreshed before onValueChanged, so a listener finds the display up to date.
 */
#include <engine/ui/widgets/InputField.h>

#include <engine/input/Input.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Text.h>
#include <engine/ui/events/EventData.h>

#include <vector>

template <>
struct EnumNames<InputField::ContentType> {
    static constexpr std::pair<InputField::ContentType, const char*> entries[] = {
        {InputField::ContentType::Standard, "Standard"},
        {InputField::ContentType::Alphanumeric, "Alphanumeric"},
        {InputField::ContentType::IntegerNumber, "IntegerNumber"},
        {InputField::ContentType::DecimalNumber, "DecimalNumber"}};
};

namespace {

/// The text split into UTF-8 code points (a stray byte is one of its own).
std::vector<std::string> CodePoints(const std::string& text) {
    std::vector<std::string> points;
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the length: 0xxxxxxx is one byte, 110xxxxx two,
        // 1110xxxx three and 11110xxx four. The bytes 61 C3 A9 therefore split into 61 and C3 A9.
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off by the end of the string yields the bytes that are left.
        if (i + length > text.size()) length = text.size() - i;
        points.push_back(text.substr(i, length));
        i += length;
    }
    return points;
}

int CountCodePoints(const std::string& text) { return static_cast<int>(CodePoints(text).size()); }

void RemoveLastCodePoint(std::string& text) {
    std::vector<std::string> points = CodePoints(text);
    if (points.empty()) return;
    // Cuts by the byte length of the last code point, so one backspace removes a two-byte letter
    // whole.
    text.resize(text.size() - points.back().size());
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

void InputField::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    Visit(v, "textComponent", _textComponent);
    Visit(v, "placeholder", _placeholder);
    Visit(v, "contentType", _contentType);
    Visit(v, "characterLimit", _characterLimit);
    Visit(v, "readOnly", _readOnly);
    Visit(v, "text", _text);
    Visit(v, "onValueChanged", onValueChanged);
    Visit(v, "onEndEdit", onEndEdit);
}

Text* InputField::textComponent() const { return _textComponent.Get(); }

void InputField::SetTextComponent(Text* text) {
    _textComponent = text;
    UpdateLabel();
}

Graphic* InputField::placeholder() const { return _placeholder.Get(); }

void InputField::SetPlaceholder(Graphic* placeholder) {
    _placeholder = placeholder;
    UpdateLabel();
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = limit < 0 ? 0 : limit;
    // Filters the present text again: a new limit of 3 turns "abcde" into "abc" and raises
    // onValueChanged once.
    Apply(_text, true);
}

void InputField::SetContentType(ContentType type) {
    _contentType = type;
    Apply(_text, true);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Comes before the base call so that an open edit raises onEndEdit before the selection flags
    // are cleared.
    DeactivateInputField();
    Selectable::OnDisable();
}

bool InputField::IsValid(const std::string& character) const {
    if (character.size() == 1) {
        char c = character[0];
        // The cast stops bytes from 0x80 up from comparing as negative where char is signed.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;  // control characters never enter the text
        switch (_contentType) {
            case ContentType::Standard:
                return true;
            case ContentType::Alphanumeric:
                return IsDigit(c) || IsAsciiLetter(c);
            case ContentType::IntegerNumber:
                // The minus depends on _text being empty, so characters must be offered in their
                // final order.
                return IsDigit(c) || (c == '-' && _text.empty());
            case ContentType::DecimalNumber:
                return IsDigit(c) || (c == '-' && _text.empty()) || (c == '.' && _text.find('.') == std::string::npos);
        }
        return false;
    }
    // More than one byte means a non-ASCII character, which the three restricted types refuse.
    return _contentType == ContentType::Standard;
}

bool InputField::Append(const std::string& character) {
    if (_characterLimit > 0 && CountCodePoints(_text) >= _characterLimit) return false;
    if (!IsValid(character)) return false;
    _text += character;
    return true;
}

void InputField::Apply(std::string text, bool notify) {
    std::string old = _text;
    // Emptied first because Append judges a character by what precedes it. A refused character is
    // skipped and the rest go on: "1-2.5.0" as DecimalNumber becomes "12.50". The parameter is a
    // copy, so callers can pass _text itself.
    _text.clear();
    for (const std::string& character : CodePoints(text)) Append(character);
    UpdateLabel();
    if (notify && _text != old) onValueChanged.Invoke(_text);
}

void InputField::ActivateInputField() {
    if (_focused || !IsActive() || !IsInteractable() || _readOnly) return;
    _focused = true;
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the event, so a listener that calls this method again returns early and
    // onEndEdit is not raised twice.
    _focused = false;
    onEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnSubmit(BaseEventData&) {
    if (_focused) {
        DeactivateInputField();
    } else {
        ActivateInputField();
    }
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!_focused) return;
    ProcessTyped(Input::inputString());
    eventData.Use();
}

void InputField::ProcessTyped(const std::string& typed) {
    for (const std::string& character : CodePoints(typed)) {
        if (!_focused) return;  // a listener ended the edit
        if (character == "\n" || character == "\r") {
            // The rest of the batch is dropped: "ab\ncd" adds a and b, then ends the edit.
            DeactivateInputField();
            return;
        }
        bool changed = false;
        // Handled ahead of Append, since IsValid refuses control characters. On empty text nothing
        // changes and no event is raised.
        if (character == "\b") {
            changed = !_text.empty();
            RemoveLastCodePoint(_text);
        } else {
            changed = Append(character);
        }
        if (!changed) continue;
        UpdateLabel();
        onValueChanged.Invoke(_text);
    }
}

void InputField::UpdateLabel() {
    if (Text* label = _textComponent.Get()) label->SetText(_text);
    if (Graphic* hint = _placeholder.Get()) hint->SetEnabled(_text.empty());
}
