#pragma once
#include "battle/config/CharmConfig.h"

namespace Vantu {

/// A powerup of one side as code outside the powerups manager sees it.
class IBasePowerupState {
public:
    virtual ~IBasePowerupState() = default;
    virtual bool Enabled() const = 0;
    /// The kind's parameters in the charm config in force; null without a config.
    virtual const CharmConfig::BasePowerupParameters* BaseParameters() const = 0;
};

}  // namespace Vantu
