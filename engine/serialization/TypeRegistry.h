#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include <engine/core/Component.h>
#include <engine/resources/ScriptableObject.h>
#include <engine/serialization/FieldVisitor.h>

class Transform;

/// The serializable classes by name: components (scene and template files
/// name them in "type"), data assets ("$class" of a resource file) and
/// polymorphic records ("$class" of a nested record). Each has a factory.
///
/// Registration is explicit, from one function per folder (the engine's own
/// is RegisterEngineTypes()), never from static constructors. The registry
/// describes code, not run state, so a world reset keeps it; registering the
/// same class under the same name again is harmless, and a name taken by
/// another class is refused with an error.
///
/// The registered name is the class's serialized name; the serializer looks
/// it up by the object's dynamic type (std::type_index), so a component need
/// not repeat it. VANTU_TYPE(Name) in a component class makes TypeName()
/// answer the same name for messages.
class TypeRegistry {
public:
    enum class Kind { Component, Asset, Record };

    struct Entry {
        std::string name;
        Kind kind;
        std::type_index type;
        std::unique_ptr<Component> (*createComponent)();
        std::unique_ptr<ScriptableObject> (*createAsset)();
        std::unique_ptr<PolymorphicRecord> (*createRecord)();
        /// Components and assets: whether an object is of this class or derives from it.
        bool (*isInstance)(const Object* object);
        /// A Transform class (RectTransform): it replaces the object's transform.
        bool isTransform;
    };

    template <class T> static void RegisterComponent(const std::string& name) {
        Entry entry{name, Kind::Component, typeid(T),
                    [] { return std::unique_ptr<Component>(std::make_unique<T>()); }, nullptr, nullptr,
                    [](const Object* object) { return dynamic_cast<const T*>(object) != nullptr; },
                    std::is_base_of_v<Transform, T>};
        Add(std::move(entry));
    }

    template <class T> static void RegisterAsset(const std::string& name) {
        Entry entry{name, Kind::Asset, typeid(T), nullptr,
                    [] { return std::unique_ptr<ScriptableObject>(std::make_unique<T>()); }, nullptr,
                    [](const Object* object) { return dynamic_cast<const T*>(object) != nullptr; }, false};
        Add(std::move(entry));
    }

    template <class T> static void RegisterRecord(const std::string& name) {
        static_assert(std::is_base_of_v<PolymorphicRecord, T>, "polymorphic records derive from PolymorphicRecord");
        Entry entry{name, Kind::Record, typeid(T), nullptr, nullptr,
                    [] { return std::unique_ptr<PolymorphicRecord>(std::make_unique<T>()); }, nullptr, false};
        Add(std::move(entry));
    }

    static const Entry* Find(const std::string& name);
    static const Entry* Find(std::type_index type);
    /// The registered name of an object's or record's class ("" when unregistered).
    static std::string NameOf(std::type_index type);
    template <class T> static std::string NameOf() { return NameOf(std::type_index(typeid(T))); }

    /// Null when the name is unknown or of another kind.
    static std::unique_ptr<Component> CreateComponent(const std::string& name);
    static std::unique_ptr<ScriptableObject> CreateAsset(const std::string& name);
    static std::unique_ptr<PolymorphicRecord> CreateRecord(const std::string& name);

    /// True when `object` is of the registered class `name` (or derives from it).
    static bool IsInstance(const Object* object, const std::string& name);

private:
    static void Add(Entry entry);
};

/// Registers the engine's own serializable classes. Idempotent.
void RegisterEngineTypes();

/// In a component class: TypeName() answers the registered name.
#define VANTU_TYPE(Name) \
    const char* TypeName() const override { return #Name; }
