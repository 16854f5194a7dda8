#pragma once
#include "core/types/EntityTypes.h"

#include <optional>
#include <typeindex>

namespace Vantu {

/// Which entity class, and so which pool, serves each battle-entity kind.
/// Core knows only the kinds; the entities' registration installs the
/// resolver that knows their classes; a world reset forgets it, so each
/// run (and each test) has it only once its registration ran.
class UnitPoolClasses {
public:
    /// The class of a kind, or nothing for a kind without one.
    using Resolver = std::optional<std::type_index> (*)(MortalEntityType type);

    static void SetResolver(Resolver resolver);
    /// Whether a resolver is installed (without one no kind has a class).
    static bool HasResolver();
    /// Nothing for a kind without a class, or before a resolver is set.
    static std::optional<std::type_index> ClassOf(MortalEntityType type);
};

}  // namespace Vantu
