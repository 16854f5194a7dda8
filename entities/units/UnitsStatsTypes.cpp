/*
 * Connects this group of classes to the engine's type registry and gives the unit pools their way
 * from a kind to its entity class. Assets and components are registered through separate calls,
 * each class under a string name.
 */
#include "entities/units/UnitsStatsTypes.h"

#include "entities/units/CharacterPart.h"
#include "core/services/pools/UnitPoolClasses.h"
#include "entities/units/EntitySetuper.h"
#include "entities/units/MortalEntityExtensions.h"
#include "entities/units/MortalEntitySettings.h"
#include "entities/units/NavigationService.h"
#include "entities/units/RagdollBone.h"
#include "entities/units/RemoteStatsConfig.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu {

namespace {

// A linear search in which the first pair for the kind wins; a kind without a pair gives nullopt,
// so the caller must handle having no class.
std::optional<std::type_index> EntityClassOf(MortalEntityType type) {
    for (const auto& [kind, entityClass] : MortalEntityExtensions::MortalEntityTypePairs()) {
        if (kind == type) return entityClass;
    }
    return std::nullopt;
}

}  // namespace

void RegisterUnitsStatsTypes() {
    // The pools top a battle up by kind; the type table knows each kind's class.
    UnitPoolClasses::SetResolver(&EntityClassOf);
    TypeRegistry::RegisterAsset<MortalEntitySettings>("MortalEntitySettings");
    TypeRegistry::RegisterAsset<Remote::RemoteStatsConfig>("RemoteStatsConfig");
    TypeRegistry::RegisterComponent<Entities::EntitySetuper>("EntitySetuper");
    TypeRegistry::RegisterComponent<Entities::CharacterPart>("CharacterPart");
    // Registered under its own name in addition to its base class CharacterPart.
    TypeRegistry::RegisterComponent<Entities::RagdollBone>("RagdollBone");
    TypeRegistry::RegisterComponent<NavigationService>("NavigationService");
}

}  // namespace Vantu
