/*
 * Keeps one replaceable resolver function in a static slot and forwards each kind lookup to it,
 * answering nothing while the slot still holds its initial null.
 */
#include "core/services/pools/UnitPoolClasses.h"

#include <engine/core/StaticSlot.h>

namespace Vantu {

namespace {
StaticSlot<UnitPoolClasses::Resolver> g_resolver("UnitPoolClasses.resolver", nullptr);
}  // namespace

void UnitPoolClasses::SetResolver(Resolver resolver) { g_resolver = resolver; }

bool UnitPoolClasses::HasResolver() { return *g_resolver != nullptr; }

std::optional<std::type_index> UnitPoolClasses::ClassOf(MortalEntityType type) {
    if (*g_resolver == nullptr) return std::nullopt;
    return (*g_resolver)(type);
}

}  // namespace Vantu
