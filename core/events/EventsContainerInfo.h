#pragma once
#include "core/events/VEventBase.h"

#include <memory>
#include <span>
#include <type_traits>

namespace Vantu {

/// One public static event field of a hub, as the registry sees it: its
/// name, how to make its event object, and how to store into and read the
/// field. Made by `EventFieldInfo::Of<&Hub::Field>("Field")`.
struct EventFieldInfo {
    const char* name;
    std::unique_ptr<VEventBase> (*create)();
    void (*store)(VEventBase* event);
    VEventBase* (*read)();

    template <auto Field>
    static constexpr EventFieldInfo Of(const char* name) {
        return EventFieldInfo{name, &Create<Field>, &Store<Field>, &Read<Field>};
    }

private:
    template <auto Field>
    using EventOf = std::remove_pointer_t<std::remove_reference_t<decltype(*Field)>>;

    template <auto Field>
    static std::unique_ptr<VEventBase> Create() {
        return std::make_unique<EventOf<Field>>();
    }
    template <auto Field>
    static void Store(VEventBase* event) {
        *Field = static_cast<EventOf<Field>*>(event);
    }
    template <auto Field>
    static VEventBase* Read() {
        return *Field;
    }
};

/// A public static operation of a hub that takes no arguments.
struct EventsOperationInfo {
    const char* name;
    void (*call)();
};

/// What reflection would tell about one events container: its name, its
/// event fields and its parameterless public operations, each in
/// declaration order. Each hub writes its own table next to its fields.
struct EventsContainerInfo {
    const char* name;
    std::span<const EventFieldInfo> fields;
    std::span<const EventsOperationInfo> operations;
};

}  // namespace Vantu
