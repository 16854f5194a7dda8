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

/// Runs each phase's list of an entity's phase methods in order at the
/// entity's engine and pool callbacks. Owned by its EntityPartial.
///
/// The lists follow from the entity's class alone, so every entity of a
/// class shares one table, made when the first of them is created (and one
/// per set of methods dropped by Drop): a controller holds no list of its own.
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

    using Member = void (EntityPartial::*)();
    struct Table;

    /// Finds or builds the table; throws when a method's name starts with no phase name.
    explicit PartialController(EntityPartial* entity);
    virtual ~PartialController() = default;
    PartialController(const PartialController&) = delete;
    PartialController& operator=(const PartialController&) = delete;

    virtual void CollectSubscribersData();
    /// Calls the phase's methods in order; an exception ends the call.
    virtual void InvokeMethods(SubscribeSettings phase);
    /// Takes the method out of this entity's list of its phase, so it is no
    /// longer called (an override of it goes with it: it is one virtual member).
    void Drop(SubscribeSettings phase, Member method);

    const std::vector<Member>& Methods(SubscribeSettings phase) const;
    /// The phase a method of that name belongs to; false when none.
    static bool TryMatchPhase(const std::string& methodName, SubscribeSettings& phase);
    static const char* PhaseName(SubscribeSettings phase);

private:
    EntityPartial* _entity;         // owns this controller
    const Table* _table = nullptr;  // shared; tables live as long as the program
};

}  // namespace Vantu
