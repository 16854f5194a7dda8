/*
 * Keeps behaviours in the order they were added, each storing its own index so that Remove needs
 * no search and shifts nothing under a running pass.
 */
#include <engine/loop/BehaviourSequence.h>

#include <engine/core/Behaviour.h>

void BehaviourSequence::Add(Behaviour* behaviour) {
    behaviour->_inSequence = true;
    behaviour->_sequenceIndex = static_cast<std::uint32_t>(_entries.size());
    _entries.push_back(behaviour);
}

void BehaviourSequence::Remove(Behaviour* behaviour) {
    if (!behaviour->_inSequence) return;
    behaviour->_inSequence = false;
    _entries[behaviour->_sequenceIndex] = nullptr;
    ++_holes;
}

// Works in place, as `write` never overtakes the read position: [A, null, C] becomes [A, C] and
// C's index drops from 2 to 1.
void BehaviourSequence::Compact() {
    std::size_t write = 0;
    for (Behaviour* b : _entries) {
        if (b == nullptr) continue;
        b->_sequenceIndex = static_cast<std::uint32_t>(write);
        _entries[write++] = b;
    }
    _entries.resize(write);
    _holes = 0;
}

void BehaviourSequence::Clear() {
    for (Behaviour* b : _entries) {
        if (b != nullptr) b->_inSequence = false;
    }
    _entries.clear();
    _holes = 0;
}
