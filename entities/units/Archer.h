#pragma once
#include "entities/units/GroundUnit.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

namespace Vantu::Entities {

class BlendshapeAnimator;

/// The bow unit: its bow's blend shapes play with each attack (the default
/// draw) and each skill (the skill draw), at the pace of its attack
/// animation. It shoots over front-line cells that only block walking.
class Archer : public GroundUnit {
public:
    bool IsBlockActionsAllowed(FrontLineGridPoint::BlockActions blockAction) override {
        return blockAction == FrontLineGridPoint::BlockActions::Walk;
    }
    /// For animation events.
    void PlayBlendShapeDefaultAttack();
    void PlayBlendShapeSkillAttack();

    VANTU_DECLARE_FIELDS()

protected:
    void StartAttackCycle(std::shared_ptr<AttackCommand> command, MortalEntity* enemy) override;
    void OnSkillUsed() override;
    void ResetBlendshapes();
    void OnTakeFromPoolBlendshapes();

    VANTU_PHASE_METHODS(Archer, GroundUnit, ResetBlendshapes, OnTakeFromPoolBlendshapes)

private:
    Ref<BlendshapeAnimator> _blendshapeAnimatorDefault;
    Ref<BlendshapeAnimator> _blendshapeAnimatorSkill;
};

}  // namespace Vantu::Entities
