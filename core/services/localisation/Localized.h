#pragma once
#include "core/app/Services.h"
#include "core/services/localisation/ILocalisationService.h"

#include <string>

namespace Vantu {

/// The text of `id` in the player's language, or the id itself while no
/// localisation service runs.
inline std::string Localized(const std::string& id) {
    std::string text = id;
    if (ILocalisationService* localisation = Services::Localisation()) localisation->TryGetLocalizedValue(id, text);
    return text;
}

}  // namespace Vantu
