#pragma once
#include <engine/core/StaticSlot.h>

#include <typeinfo>

namespace Vantu {

/// Where the one current object behind interface `I` is reached: null until
/// it sets itself, forgotten when it goes away or the world is reset.
template <class I>
class CurrentInstance {
public:
    static I* Instance() { return *Slot(); }
    static void SetInstance(I* instance) { Slot() = instance; }
    /// Forgets `instance` if it is the current one.
    static void ClearInstance(I* instance) {
        if (*Slot() == instance) Slot() = nullptr;
    }

private:
    static StaticSlot<I*>& Slot() {
        static StaticSlot<I*> slot(typeid(I).name(), nullptr);
        return slot;
    }
};

}  // namespace Vantu
