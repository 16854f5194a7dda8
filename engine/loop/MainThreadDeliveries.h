#pragma once
#include <engine/core/StaticSlot.h>
#include <engine/loop/World.h>

#include <algorithm>
#include <vector>

/// The live instances of a local platform service (a test may make several)
/// and the one frame system that hands each its due callbacks, in the Input
/// phase after the UI event system, as a platform callback posted to the
/// main thread lands before the frame's behaviours update. `Service` offers
/// `DeliverDueCallbacks()` and `DropPendingCallbacks()`; an instance calls
/// `Add` when made, `Remove` when destroyed and `EnsureSystem` once it has
/// something to deliver. The world drops its systems before the resets run:
/// a reset only forgets the system's id, and the live instances drop what
/// they had yet to deliver.
template <class Service>
class MainThreadDeliveries {
public:
    MainThreadDeliveries(const char* name, const char* systemName, int order)
        : _systemName(systemName), _order(order), _system(name, -1, &DropAll) {}

    void Add(Service* service) {
        _system.get();  // the first instance registers the reset
        Live().push_back(service);
    }
    void Remove(Service* service) { std::erase(Live(), service); }
    void EnsureSystem() {
        if (*_system >= 0) return;
        _system = World::AddSystem(FramePhase::Input, _order, &DeliverAll, _systemName);
    }

private:
    /// Never destroyed: the platform's own instance may go during static teardown.
    static std::vector<Service*>& Live() {
        static auto* live = new std::vector<Service*>();
        return *live;
    }
    static void DropAll(int&) {
        for (Service* service : Live()) service->DropPendingCallbacks();
    }
    static void DeliverAll() {
        // A copy: a callback may create or destroy an instance.
        const std::vector<Service*> services = Live();
        for (Service* service : services) {
            if (std::find(Live().begin(), Live().end(), service) != Live().end()) service->DeliverDueCallbacks();
        }
    }

    const char* _systemName;
    int _order;
    StaticSlot<int> _system;
};
