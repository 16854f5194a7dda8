#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A property block's values of one kind by property name. A block holds a
/// handful of names and is written every frame of a flash, so they sit in
/// a short list, read in turn, rather than in a tree; the list is kept in
/// name order so that two blocks with the same values compare equal
/// whatever order they were set in. Clearing keeps the room.
template <class Value> class MaterialPropertyBlockEntries {
public:
    const Value* Find(std::string_view name) const {
        for (const auto& entry : _entries) {
            if (entry.first == name) return &entry.second;
        }
        return nullptr;
    }

    template <class Given> void Set(std::string_view name, Given&& value) {
        for (auto& entry : _entries) {
            if (entry.first == name) {
                entry.second = std::forward<Given>(value);
                return;
            }
        }
        auto at = std::lower_bound(_entries.begin(), _entries.end(), name,
                                   [](const auto& entry, std::string_view key) { return entry.first < key; });
        _entries.emplace(at, std::string(name), std::forward<Given>(value));
    }

    bool contains(std::string_view name) const { return Find(name) != nullptr; }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    friend bool operator==(const MaterialPropertyBlockEntries&, const MaterialPropertyBlockEntries&) = default;

private:
    std::vector<std::pair<std::string, Value>> _entries;
};
