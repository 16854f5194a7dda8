#include "core/util/GORegistry.h"

#include "core/util/Debug.h"

#include <engine/core/StaticSlot.h>
#include <engine/core/TypeNames.h>
#include <engine/scene/Scene.h>
#include <engine/scene/SceneManager.h>

namespace Vantu {

StaticSlot<bool> GORegistry::DebugLog("GORegistry.DebugLog", false);

namespace {
struct Entry {
    std::type_index type;
    std::unique_ptr<GORegistryDetail::Slot> slot;
};

// In order of registration; a class has one entry.
StaticSlot<std::vector<Entry>> g_dic("GORegistry.classes");
// Slots dropped by a scene unload. A caller may still hold one from before
// the unload, so they are freed only with the world.
StaticSlot<std::vector<std::unique_ptr<GORegistryDetail::Slot>>> g_dropped("GORegistry.dropped");
}  // namespace

namespace GORegistryDetail {

std::string FullName(std::type_index type) { return DemangledTypeName(type.name()); }

// Debug::Log takes no context object, so the one passed is not shown.
void LogCollectionChange(int count, std::type_index type, const char* what, const Object*) {
    if (*GORegistry::DebugLog) Debug::Log(std::to_string(count) + " " + FullName(type) + what);
}

void LogSingletonChange(std::type_index type, const char* what, const Object*) {
    if (*GORegistry::DebugLog) Debug::Log("singleton " + FullName(type) + " " + what);
}

}  // namespace GORegistryDetail

void GORegistry::Init() {
    // Adding the same handler again is a no-op, so a second Init changes nothing.
    SceneManager::sceneUnloaded += STATIC_HANDLER(GORegistry::SceneUnloaded);
}

std::string GORegistry::Print() {
    std::string text = GORegistryDetail::FullName(typeid(GORegistry)) + ":";
    for (const Entry& entry : *g_dic) text += " " + GORegistryDetail::FullName(entry.type);
    return text;
}

int GORegistry::Count() { return static_cast<int>(g_dic->size()); }

void GORegistry::SceneUnloaded(Scene) {
    if (*DebugLog) Debug::Log(std::to_string(Count()) + " " + Print() + "  cleared");
    for (Entry& entry : *g_dic) g_dropped->push_back(std::move(entry.slot));
    g_dic->clear();
}

GORegistryDetail::Slot* GORegistry::Find(std::type_index type) {
    for (const Entry& entry : *g_dic) {
        if (entry.type == type) return entry.slot.get();
    }
    return nullptr;
}

void GORegistry::Store(std::type_index type, std::unique_ptr<GORegistryDetail::Slot> slot) {
    for (Entry& entry : *g_dic) {
        if (entry.type == type) {
            g_dropped->push_back(std::move(entry.slot));
            entry.slot = std::move(slot);
            return;
        }
    }
    g_dic->push_back(Entry{type, std::move(slot)});
}

}  // namespace Vantu
