#pragma once
#include <functional>
#include <string>
#include <vector>

#include <engine/core/Object.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/serialization/JsonValue.h>

// Reading and writing a field list as JSON. The loaders (records, data
// assets, scenes, templates, Instantiate) all go through these two calls.

/// A reference as written in data: a path inside the file (scene and
/// template files, `{"ref": "A/B", "type": "VButton"}`), a resource
/// (`{"asset": "Poolable/Knight", "type": "Knight"}`: a data asset, a
/// template root or a component of it), or an instance id (in-memory
/// copies, `{"id": 42}`). "type" is optional: without it the first thing that
/// fits the field is taken (the object, then its components in order).
struct WrittenRef {
    std::string path;
    std::string asset;
    bool isAsset = false;
    std::string type;
    bool byId = false;
    InstanceId id = 0;
};

/// Receives the references met while reading, for resolution once every
/// object they may point to exists. The slot stays valid until the load ends.
class ReferenceSink {
public:
    virtual ~ReferenceSink() = default;
    /// `where` names the field for messages ("components[1]._button").
    virtual void Reference(const ObjectRefSlot& slot, const WrittenRef& ref, FieldFlags flags,
                           const std::string& where) = 0;
};

using FieldList = std::function<void(FieldVisitor&)>;

struct FieldReadOptions {
    /// Where references go; without one a reference in the data is an error.
    ReferenceSink* references = nullptr;
    /// Scenes and templates: a key no field reads is an error ("_comment" never is).
    bool unknownKeysAreErrors = false;
    /// Keys of the outermost object that belong to the caller ("type", "enabled").
    std::vector<std::string> ownKeys;
    /// A Required field missing from the data is an error (not for partial
    /// data such as a template's overrides).
    bool requiredWhenMissing = true;
    /// A Required reference read as null is an error (not for copies of live objects).
    bool requiredWhenNull = true;
    /// Collects the messages; without it each is logged as an error at once.
    std::vector<std::string>* errors = nullptr;
    /// Prefix of every message: the file and the object ("scenes/A.json: object Root/B").
    std::string where;
};

/// Reads `object` into the fields `fields` walks. True when nothing was reported.
bool ReadFields(const JsonValue& object, const FieldList& fields, const FieldReadOptions& options);

/// Writes the fields as one JSON object (keys in visiting order, floats as
/// their shortest text, references as instance ids).
JsonValue WriteFields(const FieldList& fields);
std::string WriteFieldsText(const FieldList& fields);
