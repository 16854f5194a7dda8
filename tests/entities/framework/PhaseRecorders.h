#pragma once
// Entities whose phase methods write "<Class>.<Method>" to one log, for the
// lifecycle tests: a base with one method per phase and a virtual ResetStun,
// and a derived class with methods of its own that overrides ResetStun.
#include "core/services/pools/Pool.h"
#include "entities/framework/EntityPartial.h"

#include <engine/serialization/TypeRegistry.h>

#include <string>
#include <vector>

namespace PhaseTests {

inline std::vector<std::string>& PhaseLog() {
    static std::vector<std::string> entries;
    return entries;
}

class BaseRecorder : public Vantu::EntityPartial {
public:
    void AwakeBase() { PhaseLog().push_back("Base.AwakeBase"); }
    void StartBase() { PhaseLog().push_back("Base.StartBase"); }
    virtual void ResetStun() { PhaseLog().push_back("Base.ResetStun"); }
    void ResetBase() { PhaseLog().push_back("Base.ResetBase"); }
    void SubscribeBase() { PhaseLog().push_back("Base.SubscribeBase"); }
    void UnsubscribeBase() { PhaseLog().push_back("Base.UnsubscribeBase"); }
    void OnEnableBase() { PhaseLog().push_back("Base.OnEnableBase"); }
    void OnDisableBase() { PhaseLog().push_back("Base.OnDisableBase"); }
    void OnTakeFromPoolBase() { PhaseLog().push_back("Base.OnTakeFromPoolBase"); }
    void OnReturnToPoolBase() { PhaseLog().push_back("Base.OnReturnToPoolBase"); }
    void UpdateBase() { PhaseLog().push_back("Base.UpdateBase"); }
    void LateUpdateBase() { PhaseLog().push_back("Base.LateUpdateBase"); }
    void FixedUpdateBase() { PhaseLog().push_back("Base.FixedUpdateBase"); }

    VANTU_PHASE_METHODS(BaseRecorder, Vantu::EntityPartial, AwakeBase, StartBase, ResetStun, ResetBase, SubscribeBase,
                        UnsubscribeBase, OnEnableBase, OnDisableBase, OnTakeFromPoolBase, OnReturnToPoolBase,
                        UpdateBase, LateUpdateBase, FixedUpdateBase)
};

class DerivedRecorder : public BaseRecorder {
public:
    void ResetDerived() { PhaseLog().push_back("Derived.ResetDerived"); }
    void ResetStun() override { PhaseLog().push_back("Derived.ResetStun"); }
    void UpdateDerived() { PhaseLog().push_back("Derived.UpdateDerived"); }

    VANTU_PHASE_METHODS(DerivedRecorder, BaseRecorder, ResetDerived, ResetStun, UpdateDerived)
};

/// Lists no phase method at all.
class PlainPartial : public Vantu::EntityPartial {};

/// A phase method whose name begins with no phase, between two good ones.
class MisnamedPartial : public Vantu::EntityPartial {
public:
    void AwakeFirst() { PhaseLog().push_back("Misnamed.AwakeFirst"); }
    void HandleHit() {}
    void DamageTaken() {}
    void UpdateLast() {}

    VANTU_PHASE_METHODS(MisnamedPartial, Vantu::EntityPartial, AwakeFirst, HandleHit, DamageTaken, UpdateLast)
};

/// Reports how many copies its pool has ready while it is given back.
class ReturnProbe : public Vantu::EntityPartial {
public:
    void UnsubscribeProbe() { Record("Unsubscribe"); }
    void OnReturnToPoolProbe() { Record("OnReturnToPool"); }

    VANTU_PHASE_METHODS(ReturnProbe, Vantu::EntityPartial, UnsubscribeProbe, OnReturnToPoolProbe)

private:
    void Record(const std::string& phase) {
        // Unsubscribe also runs at destruction, when the pool may be gone.
        if (GetPool() != nullptr) PhaseLog().push_back(phase + " ready=" + std::to_string(GetPool()->ReadyCount()));
    }
};

inline void RegisterPhaseTestTypes() {
    TypeRegistry::RegisterComponent<BaseRecorder>("BaseRecorder");
    TypeRegistry::RegisterComponent<DerivedRecorder>("DerivedRecorder");
    TypeRegistry::RegisterComponent<PlainPartial>("PlainPartial");
    TypeRegistry::RegisterComponent<MisnamedPartial>("MisnamedPartial");
    TypeRegistry::RegisterComponent<ReturnProbe>("ReturnProbe");
}

}  // namespace PhaseTests
