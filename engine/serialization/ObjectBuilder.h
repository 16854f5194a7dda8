#pragma once
#include <string>
#include <vector>

#include <engine/serialization/JsonFields.h>
#include <engine/serialization/JsonValue.h>

class Component;
class GameObject;
class Transform;

/// Builds object trees from the scene and template file format, inside a
/// build the caller has opened (so no hook runs), and resolves the
/// references of the file once every object exists. Collects every fault
/// with the file and the object path; the caller throws the build away when
/// there is any. Used by the scene loader and the template loader.
///
/// OBJECT: {"name", "active", "layer" (number or name), "tag", "position",
/// "rotation" (local Euler degrees), "scale", "components": [{"type": Class,
/// "enabled": bool, field: value...}], "children": [OBJECT...]} or
/// {"template": "Resource/Path", "overrides": {"name", "active", "layer",
/// "tag", "position", "rotation", "scale", "components": {Class: {field: value}}}}.
class ObjectBuilder final : public ReferenceSink {
public:
    /// Where reference paths start: the roots of a scene file (first segment
    /// names a root) or the root of a template file (relative to it).
    enum class Scope { Scene, Template };

    ObjectBuilder(std::string file, Scope scope);

    /// Creates one OBJECT under `parent` (null: a root of the open build);
    /// `defaultName` when the object gives none. Null when it could not be made.
    GameObject* Build(const JsonValue& object, Transform* parent, const std::string& defaultName);
    /// Adds a root reference paths may start from.
    void AddRoot(GameObject* root) { _roots.push_back(root); }
    /// Sets every reference met so far; false when any fault was collected.
    bool Finish();

    const std::vector<std::string>& errors() const { return _errors; }
    std::string ErrorText() const;

    void Reference(const ObjectRefSlot& slot, const WrittenRef& ref, FieldFlags flags,
                   const std::string& where) override;

private:
    struct Pending {
        ObjectRefSlot slot;
        WrittenRef ref;
        FieldFlags flags;
        std::string where;
    };

    GameObject* BuildPlain(const JsonValue& object, Transform* parent, const std::string& defaultName);
    GameObject* BuildFromTemplate(const JsonValue& object, Transform* parent);
    void ApplyOverrides(const JsonValue& overrides, GameObject* instance);
    void ReadComponent(const JsonValue& entry, Component* component, const std::string& typeName,
                       const std::vector<std::string>& ownKeys, bool partial);
    GameObject* FindByPath(const std::string& path) const;
    void Resolve(const Pending& pending);
    void Error(const std::string& message);
    std::string Where() const;

    std::string _file;
    Scope _scope;
    std::vector<GameObject*> _roots;
    std::vector<Pending> _pending;
    std::vector<std::string> _errors;
    /// The object path being built ("Root/Child"), for messages.
    std::vector<std::string> _path;
    /// The component being read, for the messages of its references.
    std::string _readingWhere;
};
