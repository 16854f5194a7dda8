/*
 * Scans the entries in list order; an entry with empty content still differs from nullopt.
 */
#include "core/services/localisation/DataAsset.h"

namespace Vantu {

std::optional<std::string> DataAsset::GetContentById(const std::string& id) const {
    for (const ::Vantu::LocalisationData& entry : LocalisationData) {
        if (entry.Id == id) return entry.Content;
    }
    return std::nullopt;
}

}  // namespace Vantu
