/*
 * Turns parsed JSON entries into object trees in two passes. Build creates an object, its
 * components and, by recursion, its children, while references met in component fields are only
 * queued. Finish resolves that queue, since a reference may point at an object that comes later in
 * the file; the roots must have been given to AddRoot by then. Faults gather in one list and
 * rarely stop the work, so a returned tree may still be faulty and the list decides. The stack of
 * object names behind each message is pushed and popped by the two build methods.
 */
#include <engine/serialization/ObjectBuilder.h>

#include <optional>
#include <typeindex>

#include <engine/core/Behaviour.h>
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/math/LayerMask.h>
#include <engine/math/Quaternion.h>
#include <engine/math/Vector3.h>
#include <engine/resources/ProjectSettings.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/Instantiate.h>
#include <engine/serialization/ReferenceTargets.h>
#include <engine/serialization/TypeRegistry.h>

namespace {

/// A layer given as its number or its name.
struct LayerValue {
    int layer = 0;
    // A string is looked up as a layer name; any other kind goes to VisitInt with the bounds 0 to
    // LAYER_COUNT - 1. An unknown name is reported and leaves the layer as it was.
    void VisitAsField(FieldVisitor& v, const char* name, FieldFlags flags) {
        if (v.Peek(name, flags) == FieldKind::String) {
            std::string text;
            v.VisitString(name, text, flags);
            int found = LayerMask::NameToLayer(text);
            if (found < 0) {
                v.ReportError("unknown layer \"" + text + "\"");
                return;
            }
            layer = found;
            return;
        }
        // Starting from the current layer keeps it when the visitor writes nothing.
        std::int64_t wide = layer;
        v.VisitInt(name, wide, 0, LayerMask::LAYER_COUNT - 1, flags);
        layer = static_cast<int>(wide);
    }
};

/// The object keys of an OBJECT entry.
struct ObjectHeader {
    std::string name;
    bool active = true;
    LayerValue layer;
    // The default passes through the same tag check as a written one, so a non-empty project tag
    // list has to contain it.
    std::string tag = "Untagged";
    Vector3 position = Vector3::zero();
    Vector3 rotation = Vector3::zero();
    Vector3 scale = Vector3::one();
    VANTU_RECORD(name, active, layer, tag, position, rotation, scale)
};

/// The object keys of a template instance's overrides: only those given apply.
struct OverrideHeader {
    // An empty optional means the key was not given, which a plain default could not express:
    // "layer": 0 must move a template from layer 5 to 0, while no "layer" must leave the 5 alone.
    std::optional<std::string> name;
    std::optional<bool> active;
    std::optional<LayerValue> layer;
    std::optional<std::string> tag;
    std::optional<Vector3> position;
    std::optional<Vector3> rotation;
    std::optional<Vector3> scale;
    VANTU_RECORD(name, active, layer, tag, position, rotation, scale)
};

bool IsKnownTag(const std::string& tag) {
    const std::vector<std::string>& tags = ProjectSettings::tags();
    if (tags.empty()) return true;  // no project settings loaded: nothing to check against
    for (const std::string& known : tags) {
        if (known == tag) return true;
    }
    return false;
}

// Prefers the name the object's dynamic class is registered under, the one files use as "type"; an
// unregistered class falls back to its own TypeName.
std::string ClassNameOf(const Component* component) {
    std::string name = TypeRegistry::NameOf(std::type_index(typeid(*component)));
    return name.empty() ? std::string(component->TypeName()) : name;
}

}  // namespace

ObjectBuilder::ObjectBuilder(std::string file, Scope scope) : _file(std::move(file)), _scope(scope) {}

// Joins the open path into a message prefix: segments Level and Door in a.json give "a.json:
// object Level/Door".
std::string ObjectBuilder::Where() const {
    std::string path;
    for (const std::string& segment : _path) {
        if (!path.empty()) path += '/';
        path += segment;
    }
    return _file + ": object " + (path.empty() ? "(root)" : path);
}

void ObjectBuilder::Error(const std::string& message) { _errors.push_back(Where() + ": " + message); }

std::string ObjectBuilder::ErrorText() const {
    std::string text;
    for (const std::string& error : _errors) {
        if (!text.empty()) text += '\n';
        text += error;
    }
    return text;
}

// The kind check runs before any name is pushed, so a bad child entry is reported under its
// parent's path.
GameObject* ObjectBuilder::Build(const JsonValue& object, Transform* parent, const std::string& defaultName) {
    if (!object.isObject()) {
        Error("an object entry must be a JSON object");
        return nullptr;
    }
    if (object.Contains("template")) return BuildFromTemplate(object, parent);
    return BuildPlain(object, parent, defaultName);
}

// Applies one JSON entry to an existing component. The names in ownKeys are handled outside
// VisitFields and are exempt from the unknown-key check. With partial set, as for overrides, a
// missing required field is no fault, because the copy keeps the template's value.
void ObjectBuilder::ReadComponent(const JsonValue& entry, Component* component, const std::string& typeName,
                                  const std::vector<std::string>& ownKeys, bool partial) {
    JsonValue enabled = entry["enabled"];
    if (enabled.valid()) {
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        if (!enabled.isBool()) {
            Error("component " + typeName + ": \"enabled\" must be true or false");
        } else if (behaviour == nullptr) {
            Error("component " + typeName + " has no \"enabled\" flag");
        } else {
            behaviour->SetEnabled(enabled.AsBool());
        }
    }
    FieldReadOptions options;
    options.references = this;
    options.unknownKeysAreErrors = true;
    options.requiredWhenMissing = !partial;
    options.ownKeys = ownKeys;
    options.errors = &_errors;
    options.where = Where() + ", component " + typeName;
    // Must be set before ReadFields, during which Reference is called back and puts this text in
    // front of the field name.
    _readingWhere = options.where;
    ReadFields(entry, [component](FieldVisitor& v) { component->VisitFields(v); }, options);
}

GameObject* ObjectBuilder::BuildPlain(const JsonValue& object, Transform* parent, const std::string& defaultName) {
    ObjectHeader header;
    header.name = defaultName;
    // Taken from the raw JSON before the header is read, so that faults in the header itself
    // already carry the object's name.
    _path.push_back(object["name"].AsString(defaultName));
    FieldReadOptions options;
    options.unknownKeysAreErrors = true;
    // This method walks both keys itself further down; left out here, they would be reported as
    // unknown.
    options.ownKeys = {"components", "children"};
    options.errors = &_errors;
    options.where = Where();
    ReadFields(object, [&header](FieldVisitor& v) { header.VisitFields(v); }, options);
    if (!IsKnownTag(header.tag)) Error("unknown tag \"" + header.tag + "\"");

    // The entries first: a Transform class among them (RectTransform) must be
    // known before the object is made.
    struct Made {
        JsonValue entry;
        std::string type;
        // Borrowed from the registry, which keeps each entry at a fixed address.
        const TypeRegistry::Entry* registered;
    };
    std::vector<Made> entries;
    std::optional<Made> transformEntry;
    JsonValue components = object["components"];
    if (components.valid() && !components.isArray() && !components.isNull()) Error("\"components\" must be a list");
    // size() also counts the members of an object, so the isArray test keeps a wrongly typed
    // "components" from being walked after its fault was reported.
    for (std::size_t i = 0; i < components.size() && components.isArray(); ++i) {
        JsonValue entry = components.At(i);
        std::string type = entry["type"].AsString();
        if (!entry.isObject() || type.empty()) {
            Error("component " + std::to_string(i) + " has no \"type\"");
            continue;
        }
        const TypeRegistry::Entry* registered = TypeRegistry::Find(type);
        // Assets and records share the registry's names, so finding the name is not enough: the
        // kind must match before createComponent may be used.
        if (registered == nullptr || registered->kind != TypeRegistry::Kind::Component) {
            Error("unknown component \"" + type + "\"");
            continue;
        }
        if (!registered->isTransform) {
            entries.push_back(Made{entry, type, registered});
        } else if (transformEntry.has_value()) {
            Error("more than one transform component");
        } else {
            transformEntry = Made{entry, type, registered};
        }
    }

    GameObject* made = nullptr;
    // An object created without a transform argument still has one, so an entry of the plain class
    // needs no instance and is read into that one below. Another transform class must be handed
    // over at creation.
    if (transformEntry.has_value() && transformEntry->type != "Transform") {
        std::unique_ptr<Component> transform = transformEntry->registered->createComponent();
        // The static_cast rests on isTransform, the flag that put the entry here; release moves
        // ownership to the new pointer.
        made = GameObject::Create(header.name, parent,
                                  std::unique_ptr<Transform>(static_cast<Transform*>(transform.release())));
    } else {
        made = GameObject::Create(header.name, parent);
    }
    made->SetLayer(header.layer.layer);
    made->SetTag(header.tag);
    made->transform()->SetLocalPosition(header.position);
    made->transform()->SetLocalRotation(Quaternion::Euler(header.rotation));
    made->transform()->SetLocalScale(header.scale);
    if (!header.active) made->SetActive(false);

    // Read after the header's position, rotation and scale were applied, so what this entry writes
    // to the same properties wins.
    if (transformEntry.has_value()) {
        ReadComponent(transformEntry->entry, made->transform(), transformEntry->type, {"type"}, false);
    }
    for (const Made& entry : entries) {
        Component* added = made->AddComponent(entry.registered->createComponent());
        // A refused component is reported and skipped; the remaining ones are still read, so their
        // faults show up in the same run.
        if (added == nullptr) {
            Error("component " + entry.type + " could not be added");
            continue;
        }
        ReadComponent(entry.entry, added, entry.type, {"type", "enabled"}, false);
    }

    JsonValue children = object["children"];
    if (children.valid() && !children.isArray() && !children.isNull()) Error("\"children\" must be a list");
    for (std::size_t i = 0; i < children.size() && children.isArray(); ++i) {
        // The path still ends with this object's name, so messages from the child nest under it. A
        // null result needs no check, as its fault is already in the list.
        Build(children.At(i), made->transform(), "GameObject");
    }
    _path.pop_back();
    return made;
}

// Copies the loaded template under the parent and lays the overrides over the copy, so the
// original keeps its own values for other instances. Answers null when there is nothing to copy,
// with the reason in the list.
GameObject* ObjectBuilder::BuildFromTemplate(const JsonValue& object, Transform* parent) {
    std::string path = object["template"].AsString();
    JsonValue overrides = object["overrides"];
    // Without a name override the instance appears in messages as its resource path in angle
    // brackets. A missing "overrides" is fine here, as indexing it yields the fallback.
    _path.push_back(overrides["name"].AsString("<" + path + ">"));
    GameObject* made = nullptr;
    for (const std::string& key : object.keys()) {
        if (key != "template" && key != "overrides" && key != "_comment") Error("unknown key \"" + key + "\"");
    }
    GameObject* original = nullptr;
    if (path.empty()) {
        Error("\"template\" must name a resource path");
    } else if (!Resources::Exists(path)) {
        Error("no template \"" + path + "\"");
    } else {
        Object* loaded = Resources::LoadObject(path);
        // Resources may hold other kinds of object, so two nulls are told apart: loaded is null
        // after a failed load, original alone when the resource is not a GameObject.
        original = dynamic_cast<GameObject*>(loaded);
        if (loaded == nullptr) {
            Error("the template \"" + path + "\" could not be loaded (its fault is logged before)");
        } else if (original == nullptr) {
            Error("\"" + path + "\" is not an object template");
        }
    }
    if (original != nullptr) {
        made = CopyTree(original, parent).root;
        if (overrides.valid()) ApplyOverrides(overrides, made);
    }
    _path.pop_back();
    return made;
}

// Replaces only the header values the file gives, then matches each component entry by class name.
// Faults do not undo what was already applied; they make Finish answer false.
void ObjectBuilder::ApplyOverrides(const JsonValue& overrides, GameObject* instance) {
    if (!overrides.isObject()) {
        Error("\"overrides\" must be an object");
        return;
    }
    OverrideHeader header;
    FieldReadOptions options;
    options.unknownKeysAreErrors = true;
    options.ownKeys = {"components"};
    options.errors = &_errors;
    options.where = Where();
    ReadFields(overrides, [&header](FieldVisitor& v) { header.VisitFields(v); }, options);
    if (header.name) instance->SetName(*header.name);
    if (header.layer) instance->SetLayer(header.layer->layer);
    if (header.tag) {
        if (!IsKnownTag(*header.tag)) Error("unknown tag \"" + *header.tag + "\"");
        instance->SetTag(*header.tag);
    }
    if (header.position) instance->transform()->SetLocalPosition(*header.position);
    if (header.rotation) instance->transform()->SetLocalRotation(Quaternion::Euler(*header.rotation));
    if (header.scale) instance->transform()->SetLocalScale(*header.scale);
    // Unlike in BuildPlain, true is applied too, because the template itself may be inactive.
    if (header.active) instance->SetActive(*header.active);

    JsonValue components = overrides["components"];
    if (components.valid() && !components.isObject()) {
        Error("\"components\" of overrides must map class names to fields");
        return;
    }
    for (const std::string& type : components.keys()) {
        if (type == "_comment") continue;
        Component* target = nullptr;
        for (Component* component : instance->components()) {
            // IsInstance also accepts a registered base class, while the name comparison finds
            // classes that are not registered at all. The first match in component order takes the
            // fields, so of two components of one class the second is not reached.
            if (ClassNameOf(component) == type || TypeRegistry::IsInstance(component, type)) {
                target = component;
                break;
            }
        }
        if (target == nullptr) {
            Error("the template has no component \"" + type + "\"");
            continue;
        }
        ReadComponent(components[type], target, type, {"enabled"}, true);
    }
}

void ObjectBuilder::Reference(const ObjectRefSlot& slot, const WrittenRef& ref, FieldFlags flags,
                              const std::string& where) {
    // The location is stored as text now, because by the time of Finish the path has been popped
    // and _readingWhere names the last component read.
    _pending.push_back(Pending{slot, ref, flags, _readingWhere + ": field " + where});
}

GameObject* ObjectBuilder::FindByPath(const std::string& path) const {
    if (_scope == Scope::Template) {
        if (_roots.empty()) return nullptr;
        Transform* found = _roots.front()->transform()->Find(path);
        return found != nullptr ? found->gameObject() : nullptr;
    }
    // "Level/Door/Handle" splits into the root Level and the rest "Door/Handle". A bare "Level"
    // leaves an empty rest, which stands for the root itself.
    std::size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);
    for (GameObject* root : _roots) {
        if (root->name() != first) continue;
        Transform* found = root->transform()->Find(rest);
        // Root names may repeat, so a root lacking the rest of the path does not end the search;
        // the next one of that name is tried.
        if (found != nullptr) return found->gameObject();
    }
    return nullptr;
}

void ObjectBuilder::Resolve(const Pending& pending) {
    const WrittenRef& ref = pending.ref;
    std::string fault;
    if (ref.byId) {
        fault = "references by instance id are not allowed in files";
    } else if (ref.isAsset) {
        fault = AssignAssetReference(ref.asset, ref.type, pending.slot);
    } else {
        GameObject* target = FindByPath(ref.path);
        fault = target == nullptr ? "no object \"" + ref.path + "\" for the reference"
                                  : AssignReference(target, ref.type, pending.slot);
    }
    // Goes round Error, which would add the path of the moment instead of the one stored with the
    // reference.
    if (!fault.empty()) _errors.push_back(pending.where + ": " + fault);
}

bool ObjectBuilder::Finish() {
    for (const Pending& pending : _pending) Resolve(pending);
    // Keeps a second call from setting the same references again; collected faults stay, so it
    // would still answer false.
    _pending.clear();
    return _errors.empty();
}
