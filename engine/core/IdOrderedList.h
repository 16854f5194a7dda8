#pragma once
#include <engine/core/Object.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

/// Objects by instance id, in id order (creation order), in one dense list
/// walked by index, with a flag per entry saying whether a pass serves it.
/// The flags sit apart from the entries, so a pass over many unflagged
/// entries reads a byte each. Engine systems that advance many components
/// every frame keep their components here.
///
/// While a pass runs the list keeps its shape: an entry removed then is only
/// emptied (null, dropped when the pass ends; added again before its turn,
/// it is served after all), and one added for the first time waits until
/// the pass ends, so the first pass to serve it is the next one.
template <class T>
class IdOrderedList {
public:
    using Entry = std::pair<InstanceId, T*>;

    void Add(InstanceId id, T* item, bool flagged = true) {
        auto at = At(id);
        if ((at != _entries.end() && at->first == id) || _passes == 0) {
            Insert({id, item}, flagged);
            return;
        }
        auto waiting = std::find_if(_arrived.begin(), _arrived.end(), [id](const Arrived& a) { return a.entry.first == id; });
        if (waiting != _arrived.end()) *waiting = {{id, item}, flagged};
        else _arrived.push_back({{id, item}, flagged});
    }

    void Remove(InstanceId id) {
        auto at = At(id);
        if (at != _entries.end() && at->first == id) {
            const auto index = static_cast<std::size_t>(at - _entries.begin());
            if (_passes > 0) {
                at->second = nullptr;
                _flags[index] = 0;
                _holes = true;
            } else {
                _entries.erase(at);
                _flags.erase(_flags.begin() + static_cast<std::ptrdiff_t>(index));
            }
            return;
        }
        std::erase_if(_arrived, [id](const Arrived& a) { return a.entry.first == id; });
    }

    /// Whether passes serve the entry (nothing when it is not in the list).
    void SetFlagged(InstanceId id, bool flagged) {
        auto at = At(id);
        if (at != _entries.end() && at->first == id) {
            if (at->second != nullptr) _flags[static_cast<std::size_t>(at - _entries.begin())] = flagged ? 1 : 0;
            return;
        }
        for (Arrived& a : _arrived) {
            if (a.entry.first == id) a.flagged = flagged;
        }
    }

    /// The entries held, those waiting for the pass to end included.
    std::size_t count() const {
        const auto live = std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.second != nullptr; });
        return static_cast<std::size_t>(live) + _arrived.size();
    }

    /// Serves every flagged entry with `serve(item)`, in id order. Passes may nest.
    template <class Serve>
    void ForEachFlagged(Serve&& serve) {
        struct Pass {
            IdOrderedList& list;
            explicit Pass(IdOrderedList& l) : list(l) { ++list._passes; }
            ~Pass() {
                if (--list._passes == 0) list.Settle();
            }
        } pass(*this);
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if (_flags[i] == 0) continue;
            if (T* item = _entries[i].second) serve(item);
        }
    }

    /// In id order; an entry removed during a pass reads null until it ends.
    const std::vector<Entry>& entries() const { return _entries; }

private:
    struct Arrived {
        Entry entry;
        bool flagged = false;
    };

    typename std::vector<Entry>::iterator At(InstanceId id) {
        return std::lower_bound(_entries.begin(), _entries.end(), id,
                                [](const Entry& e, InstanceId key) { return e.first < key; });
    }

    void Insert(const Entry& entry, bool flagged) {
        auto at = At(entry.first);
        const auto index = at - _entries.begin();
        if (at != _entries.end() && at->first == entry.first) {
            at->second = entry.second;
            _flags[static_cast<std::size_t>(index)] = flagged ? 1 : 0;
            return;
        }
        _entries.insert(at, entry);
        _flags.insert(_flags.begin() + index, flagged ? 1 : 0);
    }

    // After the last pass running: drops emptied entries and files the new ones.
    void Settle() {
        if (_holes) {
            std::size_t kept = 0;
            for (std::size_t i = 0; i < _entries.size(); ++i) {
                if (_entries[i].second == nullptr) continue;
                _entries[kept] = _entries[i];
                _flags[kept] = _flags[i];
                ++kept;
            }
            _entries.resize(kept);
            _flags.resize(kept);
            _holes = false;
        }
        for (const Arrived& a : _arrived) Insert(a.entry, a.flagged);
        _arrived.clear();
    }

    std::vector<Entry> _entries;
    std::vector<std::uint8_t> _flags;  // beside `_entries`, index for index
    std::vector<Arrived> _arrived;
    int _passes = 0;
    bool _holes = false;
};
