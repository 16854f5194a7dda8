#include <engine/core/MethodRegistry.h>

#include <engine/core/Behaviour.h>
#include <engine/core/GameObject.h>
#include <engine/core/Log.h>
#include <engine/core/StaticSlot.h>

#include <map>
#include <set>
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
        // A copy of the list: a method may add or remove components.
        for (Component* component : target->components()) {
            auto* behaviour = dynamic_cast<Behaviour*>(component);
            if (behaviour == nullptr) continue;
            for (const Entry& entry : it->second) {
                if (!entry.isInstance(behaviour)) continue;
                entry.call(behaviour, argument);
                ++answered;
                break;
            }
        }
    }
    if (answered == 0 && ToldMisses().emplace(name, target->name()).second) {
        Logger::Log(LogType::Warning, "\"" + target->name() + "\" has no behaviour answering method \"" + name + "\"",
                    target);
    }
    return answered;
}
