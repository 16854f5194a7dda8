#include <engine/core/StaticState.h>

#include <string>
#include <utility>
#include <vector>

namespace {
struct Entry {
    std::string name;
    std::function<void()> reset;
};

// Function-local so that statics registering from other translation units
// never see it unconstructed.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
}  // namespace

void StaticState::Register(const char* name, std::function<void()> reset) {
    auto& entries = Entries();
    for (auto& entry : entries) {
        if (entry.name == name) {
            entry.reset = std::move(reset);
            return;
        }
    }
    entries.push_back(Entry{name, std::move(reset)});
}

void StaticState::Add(const char* name, std::function<void()> reset) {
    Entries().push_back(Entry{name, std::move(reset)});
}

void StaticState::ResetAll() {
    // By index over the entries present now: a reset may register again
    // (replacing itself in place) or add new entries, which wait for the next call.
    auto& entries = Entries();
    for (std::size_t i = entries.size(); i-- > 0;) {
        std::function<void()> reset = entries[i].reset;
        if (reset) reset();
    }
}

bool StaticState::IsRegistered(const char* name) {
    for (const auto& entry : Entries()) {
        if (entry.name == name) return true;
    }
    return false;
}

int StaticState::count() { return static_cast<int>(Entries().size()); }
