#pragma once
#include <array>
#include <initializer_list>
#include <cstdint>
#include <string>
#include <vector>

namespace Vantu {

class EntityPartial;

/// One phase method as a class lists it: its name (which says its phase)
/// and the member to call, converted to a member of EntityPartial.
struct PhaseMethod {
    const char* name;
    void (EntityPartial::*method)();
};

/// The phase methods of an entity's class chain, most derived class first.
/// A name already listed by a derived class is skipped when a base lists it
/// again: the derived class's position wins, and since phase methods that
/// are overridden are virtual, the one call reaches the override.
class PhaseMethodList {
public:
    /// Appends one class's methods, in their declaration order.
    void AddClass(std::initializer_list<PhaseMethod> methods);
    const std::vector<PhaseMethod>& methods() const { return _methods; }

private:
    std::vector<PhaseMethod> _methods;
};

/// Collects the phase methods of one entity once, when it is created, and
/// runs each phase's list in order at the entity's engine and pool
/// callbacks. Owned by its EntityPartial.
class PartialController {
public:
    /// The phases, in the order names are matched against them.
    enum class SubscribeSettings : std::int32_t {
        Awake = 0,
        Start = 1,
        Reset = 2,
        Subscribe = 3,
        Unsubscribe = 4,
        OnEnable = 5,
        OnDisable = 6,
        OnTakeFromPool = 7,
        OnReturnToPool = 8,
        Update = 9,
        LateUpdate = 10,
        FixedUpdate = 11,
    };
    static constexpr int PHASE_COUNT = 12;

    /// A phase method bound to its entity.
    struct BoundMethod {
        EntityPartial* target;
        void (EntityPartial::*method)();
        void operator()() const { (target->*method)(); }
    };

    /// Builds the table; throws when a method's name starts with no phase name.
    explicit PartialController(EntityPartial* entity);
    virtual ~PartialController() = default;
    PartialController(const PartialController&) = delete;
    PartialController& operator=(const PartialController&) = delete;

    virtual void CollectSubscribersData();
    /// Calls the phase's methods in order; an exception ends the call.
    virtual void InvokeMethods(SubscribeSettings phase);

    /// Takes the method out of its phase's list, so it is no longer called
    /// (an override of it goes with it: it is one virtual member).
    void Drop(SubscribeSettings phase, void (EntityPartial::*method)());

    const std::vector<BoundMethod>& Methods(SubscribeSettings phase) const {
        return _methods[static_cast<std::size_t>(phase)];
    }
    /// The phase a method of that name belongs to; false when none.
    static bool TryMatchPhase(const std::string& methodName, SubscribeSettings& phase);
    static const char* PhaseName(SubscribeSettings phase);

private:
    EntityPartial* _entity;  // owns this controller
    std::array<std::vector<BoundMethod>, PHASE_COUNT> _methods;
};

}  // namespace Vantu
