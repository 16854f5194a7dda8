#pragma once
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/text/Format.h>

#include <string>
#include <vector>

class Text;

namespace Vantu {

/// Sets the text label on its own scene object from a text id. A label
/// without a template is localised each time it is enabled; one with a
/// template waits for its owner's SetValue, which fills the template with
/// the localised text as argument 0 and the given values after it.
///
/// When the id is not in the table the label keeps the text it was authored
/// with, so a placeholder in a scene never turns blank.
class LocalizationObject : public Behaviour {
public:
    /// The text id (a localisation key).
    std::string Id;

    /// The label found on this object when the component was created (null without one).
    Text* TMP() const;

    /// Localises through `format` ("{0}" the localised text, "{1}"... the values).
    void SetFormatValue(const std::string& format, const std::vector<FormatArg>& values);
    /// Localises through the component's own template.
    void SetValue(const std::vector<FormatArg>& values);

    const std::string& textTemplate() const { return _textTemplate; }
    void SetTextTemplate(std::string textTemplate) { _textTemplate = std::move(textTemplate); }
    /// The label's text when the component was created.
    const std::string& defaultText() const { return _defaultText; }

    const char* TypeName() const override { return "LocalizationObject"; }

    VANTU_FIELDS(Behaviour, Id, _textTemplate)

protected:
    void Awake() override;
    void OnEnable() override;

private:
    /// False, changing nothing, when there is no label or the format is malformed.
    bool Localise(const std::string& format, const std::vector<FormatArg>& values);
    /// The service's text for Id, or the default text when the id is unknown.
    std::string LocalisedText() const;

    std::string _textTemplate;
    std::string _defaultText;
    Ref<Text> _tmpText;
};

}  // namespace Vantu
