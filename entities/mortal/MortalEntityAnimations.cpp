// The entity's animator component, driven by the entity's phases.
#include "entities/mortal/MortalEntity.h"
#include "entities/mortal/MortalEntityAnimator.h"

#include <engine/core/GameObject.h>

namespace Vantu::Entities {

MortalEntityAnimator* MortalEntity::GetMortalEntityAnimator() {
    if (_mortalEntityAnimator.Get() == nullptr) _mortalEntityAnimator = GetComponentInChildren<MortalEntityAnimator>(true);
    return _mortalEntityAnimator.Get();
}

void MortalEntity::AwakeAnimations() {
    _mortalEntityAnimator = GetComponentInChildren<MortalEntityAnimator>(true);
    // Its own Awake may come after the entity's, and the phases use it from now on.
    if (MortalEntityAnimator* animator = _mortalEntityAnimator.Get()) animator->EnsureSetUp();
}

void MortalEntity::ResetAnimation() {
    if (MortalEntityAnimator* animator = _mortalEntityAnimator.Get()) animator->Reset();
}

void MortalEntity::OnTakeFromPoolSpawnAnimation() {
    if (MortalEntityAnimator* animator = _mortalEntityAnimator.Get()) animator->OnTakeFromPool();
}

void MortalEntity::UpdateAnimations() {
    if (!EntityData.StatsInited) return;
    if (MortalEntityAnimator* animator = _mortalEntityAnimator.Get()) animator->UpdateAnimations();
}

}  // namespace Vantu::Entities
