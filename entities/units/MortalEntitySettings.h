#pragma once
#include "core/services/audio/AudioServiceData.h"
#include "core/services/navigation/NavigationAgentSettings.h"
#include "core/types/EntityTypes.h"
#include "entities/units/MortalEntityStats.h"

#include <engine/resources/ScriptableObject.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu {

/// The settings data asset of one unit, building or spell kind
/// ("Data/Entities/<Kind>Settings", spells under "Data/Entities/Spells/"):
/// its base stats, its inventory category and its sounds. Loaded once and
/// kept by the stats registry, which is the only writer of the asset's
/// stats (the multiply factor, and a spell's level); everyone else works on
/// copies of the stats.
class MortalEntitySettings : public ScriptableObject {
public:
    ~MortalEntitySettings() override = default;

    MortalEntityStats Stats;
    MortalEntityCategory Category = MortalEntityCategory::Infantry;
    Vantu::NavigationAgentSettings NavigationAgentSettings;
    AudioServiceData AttackStartSound;
    AudioServiceData AttackSound;
    AudioServiceData DestinationAttackSound;
    AudioServiceData MainTargetHitSound;
    AudioServiceData DieSounds;
    AudioServiceData UnitDescriptionSound;
    AudioServiceData SingleSpawnSound;
    AudioServiceData SmallGroupSpawnSound;
    AudioServiceData HugeGroupSpawnSound;

    VANTU_FIELDS(ScriptableObject, Stats, Category, NavigationAgentSettings, AttackStartSound, AttackSound, DestinationAttackSound,
                 MainTargetHitSound, DieSounds, UnitDescriptionSound, SingleSpawnSound, SmallGroupSpawnSound,
                 HugeGroupSpawnSound)
};

}  // namespace Vantu
