/*
 * Forwards the lookup by type value to FindComponentOfType on the entity's own object.
 */
#include "core/entity/Entity.h"

#include "core/services/tweens/ComponentLookup.h"

namespace Vantu {

Component* Entity::GetComponent(std::type_index type) { return FindComponentOfType(gameObject(), type); }

}  // namespace Vantu
