#pragma once
// The game's sounds and music that no single entity owns: money, purchases,
// castle works, the button click, the three themes and the location
// ambiences, with the cross-fade and mixer transition times.

#include "core/types/BattleTypes.h"
#include "core/config/Config.h"
#include "core/services/audio/AudioServiceData.h"
#include <engine/serialization/FieldVisitor.h>

#include <vector>

class AudioConfig : public Vantu::Configs::Config {
public:
    /// The ambience loop of one kind of battle location.
    struct AmbientSoundData {
        Vantu::LocationType LocationType = Vantu::LocationType::None;
        Vantu::AudioServiceData SoundData;

        VANTU_RECORD(LocationType, SoundData)
    };

    /// The default click of buttons.
    Vantu::AudioServiceData ButtonSounds;
    Vantu::AudioServiceData MoneyInSounds;
    Vantu::AudioServiceData MoneyInSingleSounds;
    Vantu::AudioServiceData MoneyOutSounds;
    Vantu::AudioServiceData MoneyOutSingleSounds;
    Vantu::AudioServiceData MoneyLoopSounds;
    Vantu::AudioServiceData TicketsInSingleSounds;
    Vantu::AudioServiceData TicketsOutSounds;
    Vantu::AudioServiceData BuySounds;
    Vantu::AudioServiceData CastleBuildSound;
    Vantu::AudioServiceData CastleStartUpgradingSounds;
    Vantu::AudioServiceData TutorialTheme;
    Vantu::AudioServiceData BattleTheme;
    Vantu::AudioServiceData MenuTheme;
    /// Seconds of a whole music cross-fade (half down, half up).
    float ChangeThemesTime = 2.0f;
    /// Ambiences by location type; the first entry stands in for a type without one.
    std::vector<AmbientSoundData> AmbientSounds;
    /// Seconds of a mixer snapshot transition.
    float ChangeSnapshotsTime = 0.5f;

    VANTU_FIELDS(Vantu::Configs::Config, ButtonSounds, MoneyInSounds, MoneyInSingleSounds, MoneyOutSounds,
                 MoneyOutSingleSounds, MoneyLoopSounds, TicketsInSingleSounds, TicketsOutSounds, BuySounds,
                 CastleBuildSound, CastleStartUpgradingSounds, TutorialTheme, BattleTheme, MenuTheme, ChangeThemesTime,
                 AmbientSounds, ChangeSnapshotsTime)
};
