/*
 * Fills a text label with the localised string of Id, optionally through a format template. Awake
 * caches the label and its authored text; OnEnable, SetValue and SetFormatValue then go through
 * Localise, which fails without touching anything while no label is held.
 */
#include "core/services/localisation/LocalizationObject.h"

#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/services/localisation/ILocalisationService.h"
#include "core/services/localisation/LocalisationConfig.h"
#include "core/util/Debug.h"

#include <engine/core/GameObject.h>
#include <engine/ui/Text.h>

#include <stdexcept>

namespace Vantu {

Text* LocalizationObject::TMP() const { return _tmpText.Get(); }

void LocalizationObject::Awake() {
    _tmpText = Ref<Text>(GetComponent<Text>());
    // Must be read before the first SetText overwrites it, as LocalisedText falls back on it.
    if (Text* label = _tmpText.Get()) _defaultText = label->text();
}

void LocalizationObject::OnEnable() {
    // A label with a template is left alone here, because its values only arrive with SetValue or
    // SetFormatValue.
    if (!_textTemplate.empty()) return;
    if (!Localise(std::string(), {})) {
        Debug::LogError("Dont have object for localize (" + gameObject()->name() + ")");
    }
}

void LocalizationObject::SetFormatValue(const std::string& format, const std::vector<FormatArg>& values) {
    Localise(format, values);
}

void LocalizationObject::SetValue(const std::vector<FormatArg>& values) { Localise(_textTemplate, values); }

std::string LocalizationObject::LocalisedText() const {
    ILocalisationService* service = Services::Localisation();
    std::string value;
    if (service == nullptr || !service->TryGetLocalizedValue(Id, value)) return _defaultText;
    // The service answers an empty text for an id it does not know; the
    // label's authored text says more than nothing. Without a table there is
    // nothing to judge by, so the service's answer stands.
    const auto* config = Configs::Get<LocalisationConfig>();
    if (config != nullptr && config->GetIndexById(Id) < 0) return _defaultText;
    return value;
}

bool LocalizationObject::Localise(const std::string& format, const std::vector<FormatArg>& values) {
    Text* label = _tmpText.Get();
    if (label == nullptr) return false;
    std::string value = LocalisedText();
    // Without a format the plain text is shown and the values are ignored.
    if (format.empty()) {
        label->SetText(std::move(value));
        return true;
    }
    std::vector<FormatArg> arguments;
    arguments.reserve(values.size() + 1);
    // The localised text is argument 0 and the caller's values follow: values {5, 7} become {text,
    // 5, 7}.
    arguments.emplace_back(value);
    arguments.insert(arguments.end(), values.begin(), values.end());
    // FormatArgs runs before SetText, so a template it rejects leaves the label's previous text in
    // place.
    try {
        label->SetText(FormatArgs(format, arguments));
    } catch (const std::invalid_argument& error) {
        Debug::LogError(std::string("Localisation template of ") + gameObject()->name() + ": " + error.what());
        return false;
    }
    return true;
}

}  // namespace Vantu
