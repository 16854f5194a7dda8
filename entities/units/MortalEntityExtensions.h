#pragma once
#include "core/types/EntityTypes.h"

#include <functional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace Vantu::Entities {
class MortalEntity;
}

namespace Vantu {

/// The type table: which entity class each battle-entity kind is, and which
/// of the four groups (spell, flying unit, walking unit, building) a class
/// falls in. The group and spell classes come last in the table, so a
/// search from the end meets the group of a class before any other base.
/// Built on first use.
class MortalEntityExtensions {
public:
    using TypePair = std::pair<MortalEntityType, std::type_index>;
    /// Looks a localisation key up.
    using Localise = std::function<std::string(const std::string& id)>;

    /// Kind and class, in the table's order.
    static const std::vector<TypePair>& MortalEntityTypePairs();
    static const std::vector<MortalEntityType>& MortalEntityTypeKeys();
    static const std::vector<MortalEntityType>& MortalEntityTypeKeysReversed();

    /// The entity class of a kind; throws std::out_of_range for a kind
    /// without one (None, HeroSpell).
    static std::type_index GetMortalEntityClass(MortalEntityType type);

    /// The kind of a class of the table. Throws "{0} has not type or subtype!"
    /// for a class outside it.
    static MortalEntityType GetMortalEntityType(std::type_index entityClass);
    /// The kind of an entity: its class's own entry, else the first entry
    /// (in table order) whose class it derives from; throws as above when none.
    static MortalEntityType GetMortalEntityType(const Entities::MortalEntity& entity);

    /// The group of a class of the table: Dummy for the dummy, else the last
    /// entry whose class is a proper base of it. Throws "{0} has not subtype!"
    /// when there is none.
    static MortalEntityType GetMortalEntitySubType(std::type_index entityClass);
    /// The same for an entity of any class.
    static MortalEntityType GetMortalEntitySubType(const Entities::MortalEntity& entity);
    /// The group of a kind's class; None for a kind without a class or a group
    /// (for callers that treat such a kind as belonging to no group).
    static MortalEntityType GetMortalEntitySubTypeOrNone(MortalEntityType type);

    /// The card name of the kind from the UI config, localised through
    /// `localise` (without one, the localisation key itself).
    static std::string GetMortalEntityName(MortalEntityType type, const Localise& localise = {});
};

}  // namespace Vantu
