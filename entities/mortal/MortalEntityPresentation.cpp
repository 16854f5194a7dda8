// The presentation hooks (bars, feedback, visuals, effects) and
// the entity's parts. The hooks wait for their subsystems; a battle runs without them.
#include "entities/mortal/MortalEntity.h"

#include "entities/framework/MortalEntityPart.h"

#include <engine/core/Transform.h>
#include <engine/render/Renderer.h>

namespace Vantu::Entities {

void MortalEntity::CreateBars() {}
void MortalEntity::HideBars() {}
void MortalEntity::OnReturnToPoolBars() {}

void MortalEntity::AwakeFeedback() {}
void MortalEntity::ResetFeedback() {}
void MortalEntity::HitFeedback() {}
void MortalEntity::OnKilledByFeedback() {}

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

// The renderers of the whole object stand for the template's renderer list,
// which the presentation subsystem will bring.
void MortalEntity::ApplyMainMaterial(const std::string& materialPath) {
    for (Renderer* renderer : GetComponentsInChildren<Renderer>(true)) renderer->SetSharedMaterialPath(materialPath);
}
void MortalEntity::PlayHealEffect(Vector3 /*offset*/) {}

}  // namespace Vantu::Entities
