#pragma once
#include "entities/mortal/MortalEntity.h"

#include <algorithm>
#include <vector>

namespace Vantu::Entities {

/// A training target: a mortal entity of its own group, not a character.
/// Only the attacker kinds it lists may choose it.
class Dummy : public MortalEntity {
public:
    /// It never attacks.
    float GetHitDelay() override { return -1.0f; }

    bool AllowsAttacker(MortalEntityType attackerType) const {
        return std::find(_aggredUnits.begin(), _aggredUnits.end(), attackerType) != _aggredUnits.end();
    }
    void SetAllowedAttackers(std::vector<MortalEntityType> attackerTypes) { _aggredUnits = std::move(attackerTypes); }

private:
    std::vector<MortalEntityType> _aggredUnits;
};

}  // namespace Vantu::Entities
