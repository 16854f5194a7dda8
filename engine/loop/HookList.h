#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class Behaviour;

/// The behaviours one per-frame hook (Update, LateUpdate or FixedUpdate) is
/// called on: only started, live ones that did not declare the hook idle, in
/// creation order. A pass visits exactly those that are in the list when its
/// turn comes, as a walk over every behaviour checking each would: one added
/// during the pass is visited if it comes later in creation order, one
/// removed leaves a hole. Parked and idle behaviours cost nothing per frame.
/// Engine use only.
class HookList {
public:
    void Add(Behaviour* behaviour);
    void Remove(Behaviour* behaviour);
    void Clear();

    template <class Visit>
    void ForEach(Visit&& visit) {
        if (_passes == 0) Settle();
        ++_passes;
        std::uint64_t last = 0;
        std::size_t i = 0;
        for (;;) {
            while (i < _entries.size() && _entries[i].behaviour == nullptr) ++i;
            const Entry* added = _pending.empty() ? nullptr : FirstPendingAfter(last);
            Behaviour* next = nullptr;
            if (i < _entries.size() && (added == nullptr || _entries[i].order < added->order)) {
                next = _entries[i].behaviour;
                last = _entries[i].order;
                ++i;
            } else if (added != nullptr) {
                next = added->behaviour;
                last = added->order;
            } else {
                break;
            }
            visit(next);
        }
        --_passes;
        if (_passes == 0) Settle();
    }

private:
    struct Entry {
        std::uint64_t order;
        Behaviour* behaviour;  // null: a hole left by a removal during a pass
    };
    const Entry* FirstPendingAfter(std::uint64_t order) const;
    /// Merges the added entries in and drops the holes; only between passes.
    void Settle();

    std::vector<Entry> _entries;  // by creation order
    std::vector<Entry> _pending;  // added since the last settle, by creation order
    std::vector<Entry> _merged;   // scratch of Settle
    std::size_t _holes = 0;
    int _passes = 0;
};
