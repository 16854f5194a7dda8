#pragma once
#include "entities/combat/StunAttack.h"

namespace Vantu::Entities {

/// A stun that shows frost on the stunned entity.
class FrostAttack : public StunAttack {
protected:
    void StunUnit(MortalEntity* mortalEntity) override;
};

}  // namespace Vantu::Entities
