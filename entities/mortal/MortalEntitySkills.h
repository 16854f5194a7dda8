#pragma once
#include "core/entity/Entity.h"

namespace Vantu::Entities {

class AttackCommand;
class MortalEntity;

// The least a mortal entity needs of its skills: which ones it has, whether
// the first active one may fire, and firing it. The skill catalogue derives
// its skills from these and fills in what each does.

/// A skill component on a mortal entity's object or its children.
class EntitySkill : public Entity {
public:
    /// Brings the skill up to date with its owner's tier and level.
    virtual void UpdateSkill() {}
    virtual bool IsSkillAvailable() { return true; }
};

/// A skill that fires in place of an attack when the energy is full.
class ActiveEntitySkill : public EntitySkill {
public:
    virtual bool CanUseSkill(MortalEntity* /*target*/) { return true; }
    virtual void UseSkill(AttackCommand& /*command*/, MortalEntity* /*target*/) {}
};

/// A skill whose effect holds for the whole use of its owner.
class PassiveEntitySkill : public EntitySkill {
public:
    virtual void ApplyPassiveEffect() {}
};

}  // namespace Vantu::Entities
