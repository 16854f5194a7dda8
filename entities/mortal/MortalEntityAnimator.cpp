/*
 * Caches the owner and the engine animator once, whichever Awake comes first, restarts that
 * animator on reset, and tells derived kinds whether the owner's stats are ready.
 */
#include "entities/mortal/MortalEntityAnimator.h"

#include "entities/mortal/MortalEntity.h"

#include <engine/animation/Animator.h>
#include <engine/core/GameObject.h>

namespace Vantu::Entities {

void MortalEntityAnimator::EnsureSetUp() {
    if (_setUp) return;
    // Set before SetUp runs, so an override that leads back here returns at once instead of
    // setting up again.
    _setUp = true;
    SetUp();
}

void MortalEntityAnimator::SetUp() {
    _owner = GetComponent<MortalEntity>();
    _animator = GetComponentInChildren<::Animator>(true);
}

::Animator* MortalEntityAnimator::GetAnimator() {
    if (_animator.Get() == nullptr) _animator = GetComponentInChildren<::Animator>(true);
    return _animator.Get();
}

void MortalEntityAnimator::Reset() {
    _animator = GetComponentInChildren<::Animator>(true);
    ::Animator* animator = _animator.Get();
    if (animator == nullptr) return;
    animator->SetEnabled(false);
    animator->SetEnabled(true);
}

bool MortalEntityAnimator::UpdateAnimations() {
    MortalEntity* owner = _owner.Get();
    return owner != nullptr && owner->EntityData.StatsInited;
}

}  // namespace Vantu::Entities
