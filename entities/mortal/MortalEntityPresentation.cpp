// The presentation hooks (animations, bars, feedback, mounting, visuals) and
// the entity's parts. The hooks wait for their subsystems; a battle runs without them.
#include "entities/mortal/MortalEntity.h"

#include "entities/framework/MortalEntityPart.h"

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

void MortalEntity::AwakeParts() { InitPartsAt(this); }

void MortalEntity::InitPartsAt(MortalEntity* entity) {
    _parts.clear();
    if (entity == nullptr) return;
    for (MortalEntityPart* part : entity->GetComponentsInChildren<MortalEntityPart>(true)) {
        _parts.emplace_back(part);
        part->Init(this);
    }
}

void MortalEntity::ExecuteOnParts(const std::function<void(MortalEntityPart*)>& callback) {
    for (const Ref<MortalEntityPart>& entry : _parts) {
        if (MortalEntityPart* part = entry.Get()) callback(part);
    }
}

void MortalEntity::OnTakeFromPoolParts() {
    ExecuteOnParts([](MortalEntityPart* part) { part->OnReset(); });
}

void MortalEntity::OnDiedParts() {
    ExecuteOnParts([](MortalEntityPart* part) { part->OnEntityDied(); });
}

void MortalEntity::AwakeVisual() {}
void MortalEntity::ResetVisual() {}
void MortalEntity::OnReturnToPoolClearVFX() {}
Transform* MortalEntity::GetVisualParent() { return transform(); }
void MortalEntity::PlayHealEffect(Vector3 /*offset*/) {}

}  // namespace Vantu::Entities
