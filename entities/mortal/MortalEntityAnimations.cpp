// The entity's animator component, driven by the entity's phases.
#include "entities/mortal/MortalEntity.h"

namespace Vantu::Entities {

void MortalEntity::AwakeAnimations() {}
void MortalEntity::ResetAnimation() {}
void MortalEntity::OnTakeFromPoolSpawnAnimation() {}
void MortalEntity::UpdateAnimations() {}

}  // namespace Vantu::Entities
