#pragma once
#include "entities/units/GroundUnit.h"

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

protected:
    bool SearchesOwnSide() const override { return true; }

private:
    bool IsDamagedAlly(const MortalEntity* target) const;
};

}  // namespace Vantu::Entities
