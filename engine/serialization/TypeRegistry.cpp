/*
 * Maps class names and C++ types to entries holding the factories and type tests that loaders use.
 * Add fills one process-wide registry, and the lookups and Create methods read it. Nothing here
 * locks, so registration must not run alongside lookups on another thread.
 */
#include <engine/serialization/TypeRegistry.h>

#include <map>
#include <vector>

#include <engine/core/Component.h>
#include <engine/core/Log.h>
#include <engine/resources/ScriptableObject.h>

namespace {
struct Registry {
    // Entries live in a deque-like vector of pointers so that Find's answers stay valid.
    std::vector<std::unique_ptr<TypeRegistry::Entry>> entries;
    // Both maps borrow their pointers from entries, so an entry must not be removed there while a
    // map still names it.
    std::map<std::string, TypeRegistry::Entry*> byName;
    std::map<std::type_index, TypeRegistry::Entry*> byType;
};

Registry& TheRegistry() {
    // Created on the first call, so classes may register during static initialization, whatever
    // the order of the source files.
    static Registry registry;
    return registry;
}
}  // namespace

// The first registration wins. Repeating the same name and class is silently ignored, which lets
// loaders register the engine types on each load; a name or class that clashes is logged and
// dropped.
void TypeRegistry::Add(Entry entry) {
    Registry& registry = TheRegistry();
    auto named = registry.byName.find(entry.name);
    if (named != registry.byName.end()) {
        if (named->second->type != entry.type) {
            Logger::Log(LogType::Error, "Type name \"" + entry.name + "\" is already registered for another class");
        }
        return;
    }
    if (registry.byType.count(entry.type) != 0) {
        Logger::Log(LogType::Error, "Class registered twice, the second time as \"" + entry.name + "\"");
        return;
    }
    auto owned = std::make_unique<Entry>(std::move(entry));
    // Uses owned, as entry has been moved from. Moving the unique_ptr into the vector afterwards
    // leaves the Entry at its address, so both map pointers hold.
    registry.byName.emplace(owned->name, owned.get());
    registry.byType.emplace(owned->type, owned.get());
    registry.entries.push_back(std::move(owned));
}

const TypeRegistry::Entry* TypeRegistry::Find(const std::string& name) {
    const Registry& registry = TheRegistry();
    auto it = registry.byName.find(name);
    return it == registry.byName.end() ? nullptr : it->second;
}

const TypeRegistry::Entry* TypeRegistry::Find(std::type_index type) {
    const Registry& registry = TheRegistry();
    auto it = registry.byType.find(type);
    return it == registry.byType.end() ? nullptr : it->second;
}

std::string TypeRegistry::NameOf(std::type_index type) {
    const Entry* entry = Find(type);
    return entry == nullptr ? std::string() : entry->name;
}

std::unique_ptr<Component> TypeRegistry::CreateComponent(const std::string& name) {
    const Entry* entry = Find(name);
    // A name registered as another kind counts as not found, so the factory is called only on a
    // component entry.
    if (entry == nullptr || entry->kind != Kind::Component) return nullptr;
    return entry->createComponent();
}

std::unique_ptr<ScriptableObject> TypeRegistry::CreateAsset(const std::string& name) {
    const Entry* entry = Find(name);
    if (entry == nullptr || entry->kind != Kind::Asset) return nullptr;
    return entry->createAsset();
}

std::unique_ptr<PolymorphicRecord> TypeRegistry::CreateRecord(const std::string& name) {
    const Entry* entry = Find(name);
    if (entry == nullptr || entry->kind != Kind::Record) return nullptr;
    return entry->createRecord();
}

bool TypeRegistry::IsInstance(const Object* object, const std::string& name) {
    const Entry* entry = Find(name);
    // An unknown name, a null object or an entry without a test answers false, so callers cannot
    // tell these from a plain mismatch.
    return object != nullptr && entry != nullptr && entry->isInstance != nullptr && entry->isInstance(object);
}
