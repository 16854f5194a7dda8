#pragma once
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Configs {

/// One step of a side's energy split during a battle: the share of energy
/// it gets and how long the step lasts (-1: to the end of the battle).
struct ArmyEnergySplit {
    /// 0 to 1.
    float EnergySplit = 0.71f;
    float NextDelay = -1.0f;

    VANTU_RECORD(EnergySplit, NextDelay)
};

}  // namespace Vantu::Configs
