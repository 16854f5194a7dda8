/*
 * Keeps particle systems sorted by id, with a run flag at the same index in a second vector.
 * Lookups go through a binary search, so both vectors must change together and stay in order.
 * While a pass is counted in _passes nothing in them moves: removals leave null entries, new ids
 * wait in _arrived, and Settle applies both.
 */
#include <engine/particles/ParticleRegistry.h>

#include <algorithm>

// Gives the first entry whose id is not below `id`, possibly the end, so callers compare the id
// before using it.
std::vector<ParticleRegistry::Entry>::iterator ParticleRegistry::At(InstanceId id) {
    return std::lower_bound(_entries.begin(), _entries.end(), id,
                            [](const Entry& e, InstanceId key) { return e.first < key; });
}

void ParticleRegistry::Insert(const Entry& entry, bool running) {
    auto at = At(entry.first);
    // Taken before the insert, which may invalidate `at`.
    const auto index = at - _entries.begin();
    if (at != _entries.end() && at->first == entry.first) {
        at->second = entry.second;
        _running[static_cast<std::size_t>(index)] = running ? 1 : 0;
        return;
    }
    _entries.insert(at, entry);
    _running.insert(_running.begin() + index, running ? 1 : 0);
}

void ParticleRegistry::Add(InstanceId id, ParticleSystem* system, bool running) {
    auto at = At(id);
    // An id still listed, even as an emptied entry, is overwritten in place, which shifts nothing
    // under a pass.
    if ((at != _entries.end() && at->first == id) || _passes == 0) {
        Insert({id, system}, running);
        return;
    }
    auto waiting = std::find_if(_arrived.begin(), _arrived.end(), [id](const Arrived& a) { return a.entry.first == id; });
    if (waiting != _arrived.end()) *waiting = {{id, system}, running};
    else _arrived.push_back({{id, system}, running});
}

void ParticleRegistry::Remove(InstanceId id) {
    auto at = At(id);
    if (at != _entries.end() && at->first == id) {
        const auto index = static_cast<std::size_t>(at - _entries.begin());
        if (_passes > 0) {
            at->second = nullptr;
            _running[index] = 0;
            _holes = true;
        } else {
            _entries.erase(at);
            _running.erase(_running.begin() + static_cast<std::ptrdiff_t>(index));
        }
        return;
    }
    std::erase_if(_arrived, [id](const Arrived& a) { return a.entry.first == id; });
}

void ParticleRegistry::SetRunning(InstanceId id, bool running) {
    auto at = At(id);
    if (at != _entries.end() && at->first == id) {
        if (at->second != nullptr) _running[static_cast<std::size_t>(at - _entries.begin())] = running ? 1 : 0;
        return;
    }
    for (Arrived& a : _arrived) {
        if (a.entry.first == id) a.running = running;
    }
}

void ParticleRegistry::Settle() {
    // Compacts in place, keeping order: ids 3, 5, 9 with 5 emptied become 3, 9.
    if (_holes) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if (_entries[i].second == nullptr) continue;
            _entries[kept] = _entries[i];
            _running[kept] = _running[i];
            ++kept;
        }
        _entries.resize(kept);
        _running.resize(kept);
        _holes = false;
    }
    for (const Arrived& a : _arrived) Insert(a.entry, a.running);
    _arrived.clear();
}
