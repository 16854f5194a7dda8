#pragma once
#include <string>

#include <engine/serialization/FieldVisitor.h>
#include <engine/serialization/JsonFields.h>

// JSON mapping of records (saves, configs, remote values): ordered, compact
// objects with keys in declaration order, enumerations as integers (names
// where a field asks for them), floats as their shortest text, fields
// flagged NullWhenEmpty written as null. Reading ignores unknown keys, keeps
// the defaults of missing ones, reads null back as empty, and logs a value
// of the wrong kind, leaving that field as it was.

/// Compact JSON text of the fields `fields` walks.
std::string WriteRecordJson(const FieldList& fields);
/// False, with the parser's message and position in `error`, when the text
/// is not JSON or not an object; true otherwise (faults in single fields are
/// logged, after `where`: the file the text came from, when there is one).
bool ReadRecordJson(const std::string& text, const FieldList& fields, std::string* error,
                    const std::string& where = {});
/// As ReadRecordJson, from the object at `memberPath` ("a/b": member b of
/// member a) of the document; a missing member is an error.
bool ReadRecordJsonMember(const std::string& text, const std::string& memberPath, const FieldList& fields,
                          std::string* error);
/// As ReadRecordJson, from an already parsed object.
bool ReadRecordJsonValue(const JsonValue& object, const FieldList& fields, std::string* error,
                         const std::string& where = {});

template <class T> std::string ToJson(const T& record) {
    return WriteRecordJson([&record](FieldVisitor& v) { const_cast<T&>(record).VisitFields(v); });
}

template <class T>
bool FromJson(const std::string& text, T& record, std::string* error = nullptr, const std::string& where = {}) {
    return ReadRecordJson(text, [&record](FieldVisitor& v) { record.VisitFields(v); }, error, where);
}

/// Reads the record from the object at `memberPath` of a larger document
/// (a remote configuration value, a section of a settings file).
template <class T>
bool FromJsonObjectText(const std::string& text, const std::string& memberPath, T& record,
                        std::string* error = nullptr) {
    return ReadRecordJsonMember(text, memberPath, [&record](FieldVisitor& v) { record.VisitFields(v); }, error);
}

template <class T> bool FromJsonValue(const JsonValue& object, T& record, std::string* error = nullptr) {
    return ReadRecordJsonValue(object, [&record](FieldVisitor& v) { record.VisitFields(v); }, error);
}
