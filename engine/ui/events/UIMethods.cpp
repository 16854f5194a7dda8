/*
 * Stores the methods that template listeners may call, grouped by name, and picks the entry that
 * fits a target and an event's arguments. Register fills the table through Add; Call asks Find for
 * an entry and falls back to ReportMissing when there is none.
 */
#include <engine/ui/events/UIMethods.h>

#include <engine/core/Log.h>

#include <map>

namespace {

// A template because Entry is private to UIMethods: this free function cannot name it, but the
// member functions can pass it in.
template <class Entry>
std::map<std::string, std::vector<Entry>>& Table() {
    static std::map<std::string, std::vector<Entry>> table;
    return table;
}

}  // namespace

void UIMethods::Add(Entry entry) {
    std::vector<Entry>& entries = Table<Entry>()[entry.name];
    for (Entry& existing : entries) {
        // Compares the type_info objects, not their addresses, which need not be unique per type.
        // Overloads with other parameters stay as separate entries.
        if (*existing.owner == *entry.owner && *existing.signature == *entry.signature) {
            existing = std::move(entry);
            return;
        }
    }
    entries.push_back(std::move(entry));
}

bool UIMethods::Exists(const std::string& name) { return Table<Entry>().count(name) != 0; }

const UIMethods::Entry* UIMethods::Find(Object* target, const std::string& name, const std::type_info& signature) {
    auto it = Table<Entry>().find(name);
    if (it == Table<Entry>().end()) return nullptr;
    const Entry* parameterless = nullptr;
    for (const Entry& entry : it->second) {
        if (!entry.isInstance(target)) continue;
        // An exact match wins at once, even after a parameterless entry was seen; among the
        // parameterless ones the first registered is kept.
        if (*entry.signature == signature) return &entry;
        if (entry.parameterless && parameterless == nullptr) parameterless = &entry;
    }
    return parameterless;
}

void UIMethods::ReportMissing(Object* target, const std::string& name) {
    if (target == nullptr) {
        Logger::Log(LogType::Error, "UI event: the target of listener \"" + name + "\" is missing");
        return;
    }
    Logger::Log(LogType::Error,
                "UI event: \"" + target->name() + "\" has no method \"" + name + "\" callable with the event's arguments",
                target);
}
