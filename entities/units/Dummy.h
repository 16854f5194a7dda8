#pragma once
#include "entities/mortal/MortalEntity.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

#include <algorithm>
#include <limits>
#include <vector>

class Component;

namespace Vantu::Entities {

/// A training target hosted by an obstacle: a mortal entity of its own
/// group, not a character. Only the attacker kinds it lists may choose it;
/// it never attacks and shows no hit feedback, and its host is told when it dies.
class Dummy : public MortalEntity {
public:
    /// The largest float: it never completes an attack.
    float GetHitDelay() override { return std::numeric_limits<float>::max(); }
    void Die() override;
    void HitFeedback() override {}

    /// The unit kinds that may target it.
    const std::vector<MortalEntityType>& GetAggredUnits() const { return _aggredUnits; }
    bool AllowsAttacker(MortalEntityType attackerType) const {
        return std::find(_aggredUnits.begin(), _aggredUnits.end(), attackerType) != _aggredUnits.end();
    }
    void SetAllowedAttackers(std::vector<MortalEntityType> attackerTypes) { _aggredUnits = std::move(attackerTypes); }

    VANTU_DECLARE_FIELDS()

protected:
    void AwaketSetup() override;
    void AwakeAnimations() override {}
    void AwakeVisual() override {}
    void ResetVisual() override {}

private:
    std::vector<MortalEntityType> _aggredUnits;
    /// The component that implements IDummyHost, on the dummy or its parents.
    Ref<Component> _host;
};

}  // namespace Vantu::Entities
