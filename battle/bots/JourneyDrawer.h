#pragma once
#include "battle/bots/UnitsDrawer.h"

namespace Vantu {

/// The journey's drawer: it places a wave at once, one unit per call of its
/// strategy, free of energy, without trail or pauses, and its units stand on
/// their own (standalone) rather than march as a drawn wave.
class JourneyDrawer : public UnitsDrawer {
public:
    /// Creates up to `wave.UnitsCount` standalone units in this frame; the
    /// answer carries nothing (a journey wave is never retried).
    SpawnCallback TryDrawWave(const WaveSettings& wave, bool useEnergy) override;
};

}  // namespace Vantu
