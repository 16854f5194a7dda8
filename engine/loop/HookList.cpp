/*
 * Keeps one hook's behaviours sorted by creation order in two lists, so that they can change while
 * a pass walks them. Add puts newcomers in `_pending`, Remove blanks settled entries, and Settle
 * later folds both changes into `_entries`.
 */
#include <engine/loop/HookList.h>

#include <engine/core/Behaviour.h>

#include <algorithm>
#include <iterator>

namespace {
template <class Entries>
auto FindOrder(Entries& entries, std::uint64_t order) {
    auto it = std::lower_bound(entries.begin(), entries.end(), order,
                               [](const auto& entry, std::uint64_t value) { return entry.order < value; });
    return it != entries.end() && it->order == order ? it : entries.end();
}
}  // namespace

void HookList::Add(Behaviour* behaviour) {
    const std::uint64_t order = behaviour->_creationOrder;
    auto at = std::upper_bound(_pending.begin(), _pending.end(), order,
                               [](std::uint64_t value, const Entry& entry) { return value < entry.order; });
    _pending.insert(at, Entry{order, behaviour});
}

// Pending is searched first: a behaviour removed and added again during a pass has both a hole in
// `_entries` and a live pending entry under the same order.
void HookList::Remove(Behaviour* behaviour) {
    const std::uint64_t order = behaviour->_creationOrder;
    auto pending = FindOrder(_pending, order);
    if (pending != _pending.end()) {
        _pending.erase(pending);
        return;
    }
    auto entry = FindOrder(_entries, order);
    if (entry == _entries.end() || entry->behaviour == nullptr) return;
    // The entry keeps its order, so binary search still works and a running pass keeps its index.
    entry->behaviour = nullptr;
    ++_holes;
}

void HookList::Clear() {
    _entries.clear();
    _pending.clear();
    _holes = 0;
}

const HookList::Entry* HookList::FirstPendingAfter(std::uint64_t order) const {
    auto it = std::upper_bound(_pending.begin(), _pending.end(), order,
                               [](std::uint64_t value, const Entry& entry) { return value < entry.order; });
    return it == _pending.end() ? nullptr : &*it;
}

// Holes go first, so a re-added behaviour does not end up listed twice.
void HookList::Settle() {
    if (_holes > 0) {
        std::erase_if(_entries, [](const Entry& entry) { return entry.behaviour == nullptr; });
        _holes = 0;
    }
    if (_pending.empty()) return;
    // Orders 2, 5 with 7 pending need only an append; with 3 pending they are merged into 2, 3, 5.
    if (_entries.empty() || _entries.back().order < _pending.front().order) {
        _entries.insert(_entries.end(), _pending.begin(), _pending.end());
    } else {
        _merged.clear();
        _merged.reserve(_entries.size() + _pending.size());
        std::merge(_entries.begin(), _entries.end(), _pending.begin(), _pending.end(), std::back_inserter(_merged),
                   [](const Entry& a, const Entry& b) { return a.order < b.order; });
        _entries.swap(_merged);
    }
    _pending.clear();
}
