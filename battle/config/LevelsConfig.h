#pragma once
#include <vector>

#include "core/types/ExtraBotType.h"
#include "battle/flow/LevelData.h"
#include "core/types/LocationSettings.h"
#include "core/types/SerializedScene.h"
#include "core/config/Config.h"
#include "core/config/remote/LevelOverrides.h"
#include <engine/math/Vector2Int.h>
#include <engine/serialization/FieldVisitor.h>

/// The level lists and their durations: the story levels, the scenes each
/// kind of level is drawn from, the locations, and where in a location the
/// bonus, journey and defence levels fall. Read by the levels manager, the
/// locations service, the extra-bot manager, match making and the save
/// migration.
class LevelsConfig : public Vantu::Configs::Config {
public:
    /// The story level from which a special opponent plays.
    struct ExtraBotLevel {
        Vantu::ExtraBotType Type = Vantu::ExtraBotType::None;
        int DefaultLevelIndex = 0;

        VANTU_RECORD(Type, DefaultLevelIndex)
    };

    /// The story levels in play order.
    std::vector<Vantu::LevelData> TutorialLevels;
    std::vector<Vantu::SerializedScene> LoopLevels;
    std::vector<Vantu::SerializedScene> BonusLevels;
    std::vector<Vantu::SerializedScene> DefenseLevels;
    std::vector<Vantu::SerializedScene> JourneyLevels;
    std::vector<Vantu::SerializedScene> UnusedLevels;
    std::vector<Vantu::SerializedScene> DebugLevels;
    std::vector<Vantu::LocationSettings> LocationSettings;
    int LocationBonusLevelIndex = 0;
    int LocationJourneyLevelIndex = 4;
    int LocationDefenseLevelIndex = 8;
    int PvpOpenLevelIndex = 19;
    Vector2Int DefaultInPvpRange{10, 50};
    std::vector<ExtraBotLevel> ExtraBotLevels;
    /// Seconds, for every level but bonus and defence ones, unless the
    /// remote configuration gives another value.
    int DefaultLevelDuration = 120;
    /// Seconds.
    int BonusLevelDuration = 30;
    /// Seconds.
    int DefenceLevelDuration = 30;
    /// The default of the remote level overrides.
    Vantu::Remote::LevelOverrides LevelOverrides;

    VANTU_FIELDS(Vantu::Configs::Config, TutorialLevels, LoopLevels, BonusLevels, DefenseLevels, JourneyLevels,
                 UnusedLevels, DebugLevels, LocationSettings, LocationBonusLevelIndex, LocationJourneyLevelIndex,
                 LocationDefenseLevelIndex, PvpOpenLevelIndex, DefaultInPvpRange, ExtraBotLevels,
                 DefaultLevelDuration, BonusLevelDuration, DefenceLevelDuration, LevelOverrides)
};
