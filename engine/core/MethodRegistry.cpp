#include <engine/core/MethodRegistry.h>

#include <engine/core/Behaviour.h>
#include <engine/core/GameObject.h>
#include <engine/core/Log.h>
#include <engine/core/StaticSlot.h>

#include <map>
#include <set>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

struct Entry {
    const std::type_info* owner = nullptr;
    bool (*isInstance)(Object*) = nullptr;
    std::function<void(Object*, const MethodArgument&)> call;
};

// Code, not run state: kept across world resets, never destroyed at exit.
std::map<std::string, std::vector<Entry>>& Table() {
    static auto* table = new std::map<std::string, std::vector<Entry>>();
    return *table;
}

// The misses already told, so a clip event that loops does not flood the log.
std::set<std::pair<std::string, std::string>>& ToldMisses() {
    static StaticSlot<std::set<std::pair<std::string, std::string>>> told("MethodRegistry misses");
    return *told;
}

}  // namespace

void MethodRegistry::Add(const std::string& name, const std::type_info& owner, bool (*isInstance)(Object*),
                         std::function<void(Object*, const MethodArgument&)> call) {
    std::vector<Entry>& entries = Table()[name];
    for (Entry& existing : entries) {
        if (*existing.owner == owner) {
            existing.call = std::move(call);
            return;
        }
    }
    entries.push_back(Entry{&owner, isInstance, std::move(call)});
}

bool MethodRegistry::Exists(const std::string& name) { return Table().count(name) != 0; }

int MethodRegistry::Send(GameObject* target, const std::string& name, const MethodArgument& argument) {
    if (target == nullptr) return 0;
    auto it = Table().find(name);
    int answered = 0;
    if (it != Table().end()) {
        // A copy of the list with the ids: a method may add, remove or destroy
        // components, and a destroyed one is not called.
        const std::vector<Component*> components = target->components();
        std::vector<InstanceId> ids;
        ids.reserve(components.size());
        for (const Component* component : components) ids.push_back(component->GetInstanceID());
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (!Object::IsAlive(ids[i])) continue;
            auto* behaviour = dynamic_cast<Behaviour*>(components[i]);
            if (behaviour == nullptr) continue;
            // The behaviour's own class answers before a base class that registered the name too.
            const Entry* answer = nullptr;
            for (const Entry& entry : it->second) {
                if (*entry.owner == typeid(*behaviour)) {
                    answer = &entry;
                    break;
                }
                if (answer == nullptr && entry.isInstance(behaviour)) answer = &entry;
            }
            if (answer == nullptr) continue;
            answer->call(behaviour, argument);
            ++answered;
        }
    }
    if (answered == 0 && ToldMisses().emplace(name, target->name()).second) {
        Logger::Log(LogType::Warning, "\"" + target->name() + "\" has no behaviour answering method \"" + name + "\"",
                    target);
    }
    return answered;
}
