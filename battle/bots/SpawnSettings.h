#pragma once
#include <vector>

#include <engine/resources/ScriptableObject.h>
#include <engine/serialization/FieldVisitor.h>
#include "core/types/EntityTypes.h"

namespace Vantu {

/// One wave a bot or a spawn building draws: which unit, how many, and the
/// pause before the next wave.
struct WaveSettings {
    MortalEntityType UnitType = MortalEntityType::None;
    int UnitsCount = 5;
    /// Seconds.
    float WaveCooldown = 10.0f;

    WaveSettings() = default;
    WaveSettings(MortalEntityType unitType, int unitsCount) : UnitType(unitType), UnitsCount(unitsCount) {}

    VANTU_RECORD(UnitType, UnitsCount, WaveCooldown)
};

/// A wave list played by bot brains and spawn buildings: after the last
/// wave the player goes back `RepeatLastWaves` waves from the end.
class SpawnSettings : public ScriptableObject {
public:
    /// Seconds before the first wave.
    float InitialDelay = 2.0f;
    int RepeatLastWaves = 1;
    std::vector<WaveSettings> Waves;

    VANTU_FIELDS(ScriptableObject, InitialDelay, RepeatLastWaves, Waves)
};

}  // namespace Vantu
