#pragma once
#include "entities/units/GroundUnit.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

class GameObject;

namespace Vantu::Entities {

/// The healer: it heals wounded allies that are not towers and attacks enemy
/// towers, nothing else. Of the near targets in reach it takes the last one
/// in list order. It sees past front-line cells that only block walking.
class Cleric : public GroundUnit {
public:
    bool ProcceedFoundedTarget(MortalEntity* target) override;
    MortalEntity* GetTargetForAttack() override;
    bool IsTargetPriority(const MortalEntity* target) const override;
    bool IsBlockActionsAllowed(FrontLineGridPoint::BlockActions blockAction) override {
        return blockAction == FrontLineGridPoint::BlockActions::Walk;
    }
    /// A blow on an ally heals it.
    void ApplyAttackHit(AttackCommand& command, MortalEntity* enemy, Vector3 center) override;

    VANTU_DECLARE_FIELDS()

protected:
    bool SearchesOwnSide() const override { return true; }
    /// The staff's flash, after each completed attack.
    void OnAttackCompleted() override;

private:
    bool IsDamagedAlly(const MortalEntity* target) const;

    // An effect object: its particle systems play from the top at each completed attack.
    Ref<GameObject> _attackParticle;
};

}  // namespace Vantu::Entities
