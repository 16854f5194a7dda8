#pragma once
// Chests: the settings of each chest kind by pack code, the rewarded-ad
// streak limits of the chest speed-up, the lose-bonus chest and the spells
// offer, and the chest order per league. Read by the chests manager and the
// chest screens.

#include <vector>

#include "core/config/Config.h"
#include <engine/serialization/FieldVisitor.h>

class ChestsConfig : public Vantu::Configs::Config {
public:
    struct ChestSettings {
        int PackCode = 0;
        int RewardsIndex = 0;
        /// Seconds.
        int OpenTime = 0;
        int BoostersCount = 0;
        std::vector<float> BoostersChances;

        VANTU_RECORD(PackCode, RewardsIndex, OpenTime, BoostersCount, BoostersChances)
    };

    /// How many rewarded ads may follow each other, and the seconds before the next streak.
    struct RvTimerConfig {
        int MaxRvStreak = 0;
        int RvReloadTime = 0;

        VANTU_RECORD(MaxRvStreak, RvReloadTime)
    };

    /// The chests of one league, by index.
    struct GachaChests {
        std::vector<int> ChestsByIndex;

        VANTU_RECORD(ChestsByIndex)
    };

    bool ChestsEnabled = false;
    /// Seconds.
    int SpeedUpTipDelay = 0;
    std::vector<ChestSettings> ChestsSettings;
    RvTimerConfig ChestSpeedUpRvTimer;
    RvTimerConfig LoseBonusRvTimer;
    RvTimerConfig SpellsOfferRvTimer;
    std::vector<GachaChests> GachaChestsByLeague;

    VANTU_FIELDS(Vantu::Configs::Config, ChestsEnabled, SpeedUpTipDelay, ChestsSettings, ChestSpeedUpRvTimer,
                 LoseBonusRvTimer, SpellsOfferRvTimer, GachaChestsByLeague)
};
