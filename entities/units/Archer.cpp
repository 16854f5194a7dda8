#include "entities/units/Archer.h"

#include "entities/units/BlendshapeAnimator.h"
#include "entities/units/CharacterAnimator.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(Archer, GroundUnit, _blendshapeAnimatorDefault, _blendshapeAnimatorSkill)

void Archer::PlayBlendShapeDefaultAttack() {
    if (BlendshapeAnimator* animator = _blendshapeAnimatorDefault.Get()) animator->Play();
}

void Archer::PlayBlendShapeSkillAttack() {
    if (BlendshapeAnimator* animator = _blendshapeAnimatorSkill.Get()) animator->Play();
}

void Archer::StartAttackCycle(std::shared_ptr<AttackCommand> command, MortalEntity* enemy) {
    GroundUnit::StartAttackCycle(std::move(command), enemy);
    PlayBlendShapeDefaultAttack();
}

void Archer::OnSkillUsed() {
    GroundUnit::OnSkillUsed();
    PlayBlendShapeSkillAttack();
}

void Archer::ResetBlendshapes() {
    // The bow keeps pace with the attack animation, which is sped up or
    // slowed down to last the archer's attack time. This phase comes before
    // the animator's own reset, so the speed is brought up to date here.
    float divider = 1.0f;
    if (Entities::CharacterAnimator* animator = CharacterAnimator.Get()) {
        animator->UpdateCurrentAttackAnimTime();
        divider = animator->AttackAnimationSpeedMultiplier;
    }
    for (const Ref<BlendshapeAnimator>& entry : {_blendshapeAnimatorDefault, _blendshapeAnimatorSkill}) {
        if (BlendshapeAnimator* animator = entry.Get()) animator->SetSpeedDivider(divider);
    }
}

void Archer::OnTakeFromPoolBlendshapes() {
    for (const Ref<BlendshapeAnimator>& entry : {_blendshapeAnimatorDefault, _blendshapeAnimatorSkill}) {
        if (BlendshapeAnimator* animator = entry.Get()) animator->ResetRenderer();
    }
}

}  // namespace Vantu::Entities
