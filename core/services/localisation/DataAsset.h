#pragma once
#include <engine/resources/ScriptableObject.h>
#include <engine/serialization/FieldVisitor.h>

#include <optional>
#include <string>
#include <vector>

namespace Vantu {

/// One text of a DataAsset: its id and its content.
struct LocalisationData {
    std::string Id;
    std::string Content;

    VANTU_RECORD(Id, Content)
};

/// A small data asset of texts by id, looked up directly rather than
/// through the localisation table.
class DataAsset : public ScriptableObject {
public:
    std::vector<::Vantu::LocalisationData> LocalisationData;

    /// The content of the first entry whose id is `id`, or nothing.
    std::optional<std::string> GetContentById(const std::string& id) const;

    VANTU_FIELDS(ScriptableObject, LocalisationData)
};

}  // namespace Vantu
