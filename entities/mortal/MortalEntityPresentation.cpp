// The presentation hooks: animations, bars, feedback, mounting, parts and
// visuals. Their subsystems fill them in; a battle runs without them.
#include <entities/mortal/MortalEntity.h>

#include <engine/core/Transform.h>

namespace Vantu::Entities {

void MortalEntity::AwakeAnimations() {}
void MortalEntity::ResetAnimation() {}
void MortalEntity::OnTakeFromPoolSpawnAnimation() {}
void MortalEntity::UpdateAnimations() {}

void MortalEntity::CreateBars() {}
void MortalEntity::HideBars() {}
void MortalEntity::OnReturnToPoolBars() {}

void MortalEntity::AwakeFeedback() {}
void MortalEntity::ResetFeedback() {}
void MortalEntity::HitFeedback() {}
void MortalEntity::OnKilledByFeedback() {}

void MortalEntity::AwakeMounting() {}
void MortalEntity::ResetMounting() {}
void MortalEntity::OnDiedMounting() {}
void MortalEntity::OnMounted() {}
void MortalEntity::OnDismounted() {}

void MortalEntity::AwakeParts() {}
void MortalEntity::OnTakeFromPoolParts() {}
void MortalEntity::OnDiedParts() {}

void MortalEntity::AwakeVisual() {}
void MortalEntity::ResetVisual() {}
void MortalEntity::OnReturnToPoolClearVFX() {}
Transform* MortalEntity::GetVisualParent() { return transform(); }
void MortalEntity::PlayHealEffect(Vector3 /*offset*/) {}

}  // namespace Vantu::Entities
