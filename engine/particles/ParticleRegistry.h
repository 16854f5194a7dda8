#pragma once
#include <engine/core/Object.h>

#include <cstdint>
#include <utility>
#include <vector>

class ParticleSystem;

/// The enabled particle systems in instance id order, dense, with a flag per
/// system saying whether it runs: the frame walks the list and touches only
/// the systems that run, so the many stopped ones cost a flag each.
///
/// While a frame's pass runs the list keeps its shape: a system disabled then
/// is only emptied (null, dropped when the pass ends; enabled again before
/// its turn, it is served after all), and one enabled for the first time
/// waits until the pass ends, so it is first served next frame.
class ParticleRegistry {
public:
    using Entry = std::pair<InstanceId, ParticleSystem*>;

    void Add(InstanceId id, ParticleSystem* system, bool running);
    void Remove(InstanceId id);
    /// Records whether the enabled system runs (nothing when it is not enabled).
    void SetRunning(InstanceId id, bool running);

    /// Serves every running system with `serve(system)`, in id order.
    template <class Serve> void ForEachRunning(Serve&& serve);

    const std::vector<Entry>& entries() const { return _entries; }

private:
    struct Arrived {
        Entry entry;
        bool running = false;
    };
    std::vector<Entry>::iterator At(InstanceId id);
    void Insert(const Entry& entry, bool running);
    void Settle();

    std::vector<Entry> _entries;
    std::vector<std::uint8_t> _running;  // beside `_entries`, index for index
    std::vector<Arrived> _arrived;
    int _passes = 0;
    bool _holes = false;
};

template <class Serve> void ParticleRegistry::ForEachRunning(Serve&& serve) {
    struct Pass {
        ParticleRegistry& r;
        explicit Pass(ParticleRegistry& registry) : r(registry) { ++r._passes; }
        ~Pass() {
            if (--r._passes == 0) r.Settle();
        }
    } pass(*this);
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_running[i] == 0) continue;
        if (ParticleSystem* system = _entries[i].second) serve(system);
    }
}
