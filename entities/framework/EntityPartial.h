#pragma once
#include "core/entity/Element.h"
#include "entities/framework/PartialController.h"

#include <engine/serialization/FieldMacros.h>

#include <memory>
#include <type_traits>

namespace Vantu {

/// Base of every battle entity with health. Its behaviour is split into
/// phase methods whose names begin with their phase (`AwakeTargets`,
/// `ResetStun`, `UpdateAnimations`); each class lists its own with
/// VANTU_PHASE_METHODS, and the controller made at creation runs them at
/// each engine and pool callback. A class that replaces an inherited phase
/// method makes it virtual in the base and lists the name again, so it runs
/// once, at the derived class's position.
class EntityPartial : public Element {
public:
    /// Null before creation, or when building the phase table failed.
    PartialController* Controller() const { return _controller.get(); }

    void Subscribe() override { Run(PartialController::SubscribeSettings::Subscribe); }
    void Unsubscribe() override { Run(PartialController::SubscribeSettings::Unsubscribe); }
    void OnTakeFromPool() override;
    void OnReturnedToPool() override;
    /// The phase Reset; the enable hook runs it after OnEnable.
    virtual void OnReset() { Run(PartialController::SubscribeSettings::Reset); }

protected:
    EntityPartial() = default;

    void Awake() override;
    void Start() override { Run(PartialController::SubscribeSettings::Start); }
    void OnEnable() override;
    void OnDisable() override { Run(PartialController::SubscribeSettings::OnDisable); }
    // Final: an entity works per frame only through its phase methods, so a
    // phase with none is declared idle to the loop (see Awake).
    void Update() final { Run(PartialController::SubscribeSettings::Update); }
    void LateUpdate() final { Run(PartialController::SubscribeSettings::LateUpdate); }
    void FixedUpdate() final { Run(PartialController::SubscribeSettings::FixedUpdate); }

    /// For a per-frame phase method found to have no work for this entity
    /// (its data leaves it nothing to do, for good): it is no longer called,
    /// and a phase left with none is declared idle to the loop.
    template <class T>
    void DropIdlePhaseMethod(PartialController::SubscribeSettings phase, void (T::*method)()) {
        static_assert(std::is_base_of_v<EntityPartial, T>, "phase methods belong to an EntityPartial");
        if (_controller == nullptr) return;
        _controller->Drop(phase, static_cast<void (EntityPartial::*)()>(method));
        DeclareIdlePhases();
    }

    /// Adds this class's phase methods, then its base's (VANTU_PHASE_METHODS
    /// writes it). This base has none.
    virtual void CollectPhaseMethods(PhaseMethodList& /*list*/) const {}

private:
    friend class PartialController;

    void DeclareIdlePhases();
    void Run(PartialController::SubscribeSettings phase) {
        if (_controller != nullptr) _controller->InvokeMethods(phase);
    }

    std::unique_ptr<PartialController> _controller;
};

/// A phase method of class T, as the table holds it.
template <class T>
PhaseMethod PhaseEntry(const char* name, void (T::*method)()) {
    static_assert(std::is_base_of_v<EntityPartial, T>, "phase methods belong to an EntityPartial");
    return PhaseMethod{name, static_cast<void (EntityPartial::*)()>(method)};
}

}  // namespace Vantu

#define VANTU_DETAIL_PHASE_ENTRY(method) ::Vantu::PhaseEntry<VantuPhaseSelf>(#method, &VantuPhaseSelf::method),

/// In an EntityPartial class: its phase methods in declaration order, after
/// which come those of `Base`. Leaves the class in its protected section.
///     VANTU_PHASE_METHODS(Knight, MortalEntity, AwakeSword, ResetSword, UpdateSword)
#define VANTU_PHASE_METHODS(Self, Base, ...)                                                   \
protected:                                                                                     \
    void CollectPhaseMethods(::Vantu::PhaseMethodList& vantuList) const override {            \
        using VantuPhaseSelf = Self;                                                           \
        vantuList.AddClass({VANTU_DETAIL_FOR_EACH(VANTU_DETAIL_PHASE_ENTRY, __VA_ARGS__)});  \
        Base::CollectPhaseMethods(vantuList);                                                  \
    }
