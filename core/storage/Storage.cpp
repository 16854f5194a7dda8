/*
 * Parses save text and fills a record's fields, reporting whether all of it could be read.
 */
#include "core/storage/Storage.h"

#include <engine/serialization/JsonFields.h>
#include <engine/serialization/JsonValue.h>

namespace Vantu::StorageJson {

bool Read(const std::string& json, const FieldList& fields, std::vector<std::string>* errors) {
    std::string parseError;
    std::optional<JsonValue> document = JsonValue::Parse(json, &parseError);
    if (!document) {
        if (errors != nullptr) errors->push_back(parseError);
        return false;
    }
    if (!document->isObject()) {
        if (errors != nullptr) errors->push_back("expected a JSON object");
        return false;
    }
    // Collected locally so that messages already in the caller's list cannot turn the result
    // false, and a bad value still counts when errors is null.
    std::vector<std::string> fieldErrors;
    FieldReadOptions options;
    options.errors = &fieldErrors;
    const bool ok = ReadFields(*document, fields, options) && fieldErrors.empty();
    if (errors != nullptr) errors->insert(errors->end(), fieldErrors.begin(), fieldErrors.end());
    return ok;
}

}  // namespace Vantu::StorageJson
