// A tower's look: the side's tower material after an invasion clip, the
// squash of its visual root on enemy hits, its clips and effects.
#include "entities/mortal/Tower.h"

#include "core/services/tweens/TweenExtensions.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/effects/EffectObject.h"
#include "entities/framework/army/ArmySettings.h"
#include "entities/units/BlendshapeAnimator.h"

#include <engine/animation/Animation.h>
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/Waits.h>

#include <utility>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(Tower, Building, _visualParent, _animation, _changeColorDelay, _hitImpactDuration,
                    _hitImpactScaleCurve, _capturable, _blendshapeAnimator, _invadeParticles, _destroyParticles, _lootingParticles)

Transform* Tower::GetVisualParent() {
    Transform* visual = _visualParent.Get();
    return visual != nullptr ? visual : MortalEntity::GetVisualParent();
}

void Tower::ApplyMainMaterial(const std::string& /*materialPath*/) {}

void Tower::InvadeApplyVisual(ArmyController* controller, bool animate) {
    StopRoutine(_applyVisualCoroutine);
    const ArmySettings* settings = controller != nullptr ? controller->GetArmySettings() : nullptr;
    if (settings == nullptr) return;
    std::string material = settings->TowerMaterial.path();
    if (material == _appliedMaterial) return;
    StopHitImpact();
    // The burst of the capture draws with the new side's invade material.
    GameObject* invade = _invadeParticles.Get();
    if (invade != nullptr && !settings->InvadeParticlesMaterial.empty()) {
        for (::ParticleSystem* system : invade->GetComponentsInChildren<::ParticleSystem>(true)) {
            system->renderer.material = settings->InvadeParticlesMaterial.path();
        }
    }
    // A tower set up while inactive (from a pool, or before its scene runs)
    // has no frames to wait on: it shows its side at once.
    if (!animate || !gameObject()->activeInHierarchy()) {
        ApplyMaterial(std::move(material));
        return;
    }
    _applyVisualCoroutine = StartRoutine(ApplyVisual(std::move(material)));
}

Routine Tower::ApplyVisual(std::string material) {
    PlayAnimation(TOWER_INVADING_ANIMATION_ID);
    if (BlendshapeAnimator* blendshapes = _blendshapeAnimator.Get()) blendshapes->Play();
    co_await WaitForSeconds(_changeColorDelay);
    SetEffectPlaying(_invadeParticles.Get(), true);
    ApplyMaterial(std::move(material));
}

void Tower::ApplyMaterial(std::string material) {
    _appliedMaterial = std::move(material);
    MortalEntity::ApplyMainMaterial(_appliedMaterial);
}

void Tower::PlayHitImpact() {
    if (!gameObject()->activeInHierarchy()) return;
    if (_tween != nullptr) {
        // From the start again: the running pass is dropped first.
        _tween->Stop();
        _tween->Play();
        return;
    }
    _tween = TweenExtensions::TweenTo01(this, _hitImpactDuration, [this](float t) {
        if (Transform* visual = GetVisualParent()) visual->SetLocalScale(Vector3::one() * _hitImpactScaleCurve.Evaluate(t));
    });
}

void Tower::StopHitImpact() {
    if (_tween != nullptr) _tween->Stop();
}

void Tower::PlayAnimation(const char* clip) {
    if (Animation* animation = _animation.Get()) animation->Play(clip);
}

}  // namespace Vantu::Entities
