#pragma once
#include <string>
#include <utility>
#include <vector>

#include <engine/resources/ScriptableObject.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/serialization/JsonFields.h>

namespace Vantu {

/// Base of every save record. A record holds one nested data record and
/// turns it into its file's JSON and back; `Storages` owns the records,
/// names them after their class and decides when they are read and written.
class Storage : public ScriptableObject {
public:
    /// Replaces the record's data with a fresh data record read from `json`.
    /// Keys the data record lacks are ignored and missing keys keep their
    /// defaults. False when the text is not a JSON object or a value could
    /// not be read; the messages then go to `errors` when given.
    virtual bool FromJson(const std::string& json, std::vector<std::string>* errors = nullptr) = 0;
    /// The record's data as compact JSON, keys in declaration order.
    virtual std::string ToJson() = 0;

    /// False when the record's file could not be read whole when it was
    /// loaded: the file was kept aside and the record holds what could be
    /// read, defaults for the rest. Nothing infers a past layout from such
    /// a record (a version field of the wrong kind reads as "never migrated").
    bool readWhole() const { return _readWhole; }
    void SetReadWhole(bool whole) { _readWhole = whole; }

private:
    bool _readWhole = true;
};

namespace StorageJson {
/// Reads the fields `fields` walks from `json` (see Storage::FromJson).
bool Read(const std::string& json, const FieldList& fields, std::vector<std::string>* errors);
}  // namespace StorageJson

/// FromJson of a record whose data record is `data`: reads into a new data
/// record and stores it, so nothing of the old data survives a load.
template <class TData>
bool ReadStorageData(const std::string& json, TData& data, std::vector<std::string>* errors) {
    TData fresh{};
    const bool ok = StorageJson::Read(json, [&fresh](FieldVisitor& v) { fresh.VisitFields(v); }, errors);
    data = std::move(fresh);
    return ok;
}

template <class TData> std::string WriteStorageData(TData& data) {
    return WriteFieldsText([&data](FieldVisitor& v) { data.VisitFields(v); });
}

}  // namespace Vantu
