#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class Behaviour;

/// Every live behaviour in one global creation sequence: the order in which
/// the frame loop calls their hooks. A behaviour leaving the sequence during
/// a pass only leaves a hole; holes are compacted once no pass is running.
/// Engine use only.
class BehaviourSequence {
public:
    void Add(Behaviour* behaviour);
    void Remove(Behaviour* behaviour);

    /// Calls `visit` for every behaviour present, including those added
    /// during the pass; the behaviour may leave the sequence meanwhile.
    template <class Visit>
    void ForEach(Visit&& visit) {
        ++_passes;
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if (Behaviour* b = _entries[i]) visit(b);
        }
        --_passes;
        if (_passes == 0 && _holes > 0) Compact();
    }

    void CompactIfIdle() {
        if (_passes == 0 && _holes > 0) Compact();
    }
    std::size_t size() const { return _entries.size() - _holes; }
    void Clear();

private:
    void Compact();

    std::vector<Behaviour*> _entries;
    std::size_t _holes = 0;
    int _passes = 0;
};
