#pragma once
#include <engine/ui/events/UIEvent.h>
#include <engine/ui/widgets/Selectable.h>

#include <string>

class Graphic;
class Text;

/// A one-line text entry. Tapping it (or selecting it) focuses it; while
/// focused it takes the keyboard's typed characters each frame (the input
/// string: "\b" deletes the last character, "\n" ends editing) and shows the
/// text in `textComponent`, with `placeholder` shown only while the text is
/// empty. Every change raises `onValueChanged`; losing focus (a press
/// elsewhere, Return, or DeactivateInputField) raises `onEndEdit`.
///
/// Content types: Standard takes any printable character; Alphanumeric
/// ASCII letters and digits; IntegerNumber digits with a leading minus;
/// DecimalNumber also one decimal point. `characterLimit` counts characters
/// (UTF-8 code points); 0 means no limit. Text set in code is filtered by
/// the same rules.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public IUpdateSelectedHandler,
                   public ISubmitHandler {
public:
    enum class ContentType { Standard = 0, Alphanumeric = 1, IntegerNumber = 2, DecimalNumber = 3 };

    UIEvent<std::string> onValueChanged;
    UIEvent<std::string> onEndEdit;

    const std::string& text() const { return _text; }
    void SetText(std::string text) { Apply(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Apply(std::move(text), false); }

    int characterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return _contentType; }
    void SetContentType(ContentType type);
    bool readOnly() const { return _readOnly; }
    void SetReadOnly(bool value) { _readOnly = value; }
    Text* textComponent() const;
    void SetTextComponent(Text* text);
    Graphic* placeholder() const;
    void SetPlaceholder(Graphic* placeholder);

    bool isFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "InputField"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(std::string text, bool notify);
    /// Appends one character when the rules allow it; true when it did.
    bool Append(const std::string& character);
    bool IsValid(const std::string& character) const;
    void ProcessTyped(const std::string& typed);
    void UpdateLabel();

    std::string _text;
    int _characterLimit = 0;
    ContentType _contentType = ContentType::Standard;
    bool _readOnly = false;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    bool _focused = false;
};
