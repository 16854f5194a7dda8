/*
 * Holds the type filter shared by the attack modificators and binds their availability flag to
 * serialization.
 */
#include "entities/combat/AttackModificator.h"

#include "entities/mortal/MortalEntity.h"

#include <engine/serialization/FieldVisitor.h>

#include <algorithm>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(AttackModificator, MortalEntityPart, _isAvailable)

bool AttackModificator::IsTypeListed(const MortalEntity* entity, const std::vector<MortalEntityType>& types) {
    const auto listed = [&types](MortalEntityType type) {
        return std::find(types.begin(), types.end(), type) != types.end();
    };
    // One match is enough, so a listed main type also covers entities whose sub-type is not
    // listed; an empty list matches nothing.
    return listed(entity->GetMortalEntityType()) || listed(entity->GetMortalEntitySubType());
}

}  // namespace Vantu::Entities
