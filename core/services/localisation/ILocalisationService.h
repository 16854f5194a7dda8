#pragma once
#include "core/storage/LanguageType.h"

#include <string>

namespace Vantu {

/// Texts by id in the player's language (`Services::Localisation()`).
class ILocalisationService {
public:
    virtual ~ILocalisationService() = default;
    /// The text of `id` in the current language, English when that is empty
    /// ("\\n" pairs turned into line breaks). Answers true whatever it found;
    /// an unknown id gives an empty text.
    virtual bool TryGetLocalizedValue(const std::string& id, std::string& localized) = 0;
    /// The device's language, decided once per run.
    virtual LanguageType GetLanguage() = 0;
};

}  // namespace Vantu
