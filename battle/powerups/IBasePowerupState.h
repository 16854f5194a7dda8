#pragma once
#include "battle/config/CharmConfig.h"
#include "core/types/MetaTypes.h"

namespace Vantu {

/// A powerup of one side as code outside the powerups manager sees it.
class IBasePowerupState {
public:
    virtual ~IBasePowerupState() = default;
    virtual bool Enabled() const = 0;
    /// Switches the powerup on for the rest of the battle; `itemFlowReason`
    /// says how the player got it (an advertisement, a skip token, a gift).
    virtual void Enable(CurrencyFlowReason itemFlowReason) = 0;
    virtual void Disable() = 0;
    /// The kind's parameters in the charm config in force; null without a config.
    virtual const CharmConfig::BasePowerupParameters* BaseParameters() const = 0;
};

}  // namespace Vantu
