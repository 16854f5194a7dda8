/*
 * Reads and writes records as JSON text on top of ReadFields and WriteFieldsText. The reading
 * calls narrow down step by step, from text to document to member to object, and end in
 * ReadRecordJsonValue, so they share one rule for what counts as failure.
 */
#include <engine/serialization/JsonRecord.h>

#include <engine/core/Log.h>

std::string WriteRecordJson(const FieldList& fields) { return WriteFieldsText(fields); }

bool ReadRecordJsonValue(const JsonValue& object, const FieldList& fields, std::string* error,
                         const std::string& where) {
    if (!object.isObject()) {
        if (error != nullptr) *error = "expected a JSON object";
        return false;
    }
    // Records forgive faults in single fields: each is logged and the field keeps its default.
    FieldReadOptions options;
    options.where = where;
    // The result is left unused because true here only means that there was an object to read.
    ReadFields(object, fields, options);
    return true;
}

bool ReadRecordJson(const std::string& text, const FieldList& fields, std::string* error, const std::string& where) {
    std::optional<JsonValue> document = JsonValue::Parse(text, error);
    if (!document.has_value()) return false;
    return ReadRecordJsonValue(*document, fields, error, where);
}

bool ReadRecordJsonMember(const std::string& text, const std::string& memberPath, const FieldList& fields,
                          std::string* error) {
    std::optional<JsonValue> document = JsonValue::Parse(text, error);
    if (!document.has_value()) return false;
    JsonValue node = *document;
    std::size_t start = 0;
    // "a/b" takes key "a", moves start to 2, takes "b" and stops, as no slash is left. An empty
    // path skips the loop and reads the document itself.
    while (start <= memberPath.size() && !memberPath.empty()) {
        std::size_t slash = memberPath.find('/', start);
        std::string key = memberPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        node = node[key];
        if (!node.valid()) {
            if (error != nullptr) *error = "no member \"" + memberPath + "\"";
            return false;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return ReadRecordJsonValue(node, fields, error);
}
