#pragma once
#include <vector>

#include "battle/bots/BotUnitsSettings.h"
#include "battle/bots/SmartBotDifficulty.h"
#include "battle/bots/SmartBotRubber.h"
#include "battle/bots/UnitsRatioSettings.h"
#include "core/config/Config.h"
#include <engine/resources/AssetRef.h>
#include <engine/serialization/FieldVisitor.h>
#include "core/types/EntityTypes.h"

namespace Vantu::SmartBot {

/// The tuning of the adaptive opponent: the matchup table, the bot's class
/// and spawn distance per unit, its difficulty levels, the defaults of the
/// remote difficulty and effectiveness records, and the units the bot plays
/// by their own rules.
class SmartBotConfig : public Configs::Config {
public:
    /// The matchup table, a data asset of its own (it caches unit powers).
    AssetRef<Vantu::UnitsRatioSettings> UnitsRatioSettings;
    Vantu::BotUnitsSettings BotUnitsSettings;
    SmartBotDifficulty BotDifficulty;
    SmartBotCardEffectiveness BotCardEffectiveness;
    SmartBotRubber BotRubber;
    SmartBotTrophies BotTrophies;
    /// Left out of normal wave choice, class counting and effectiveness ordering.
    std::vector<MortalEntityType> CustomUnitRules;

    VANTU_FIELDS(Configs::Config, UnitsRatioSettings, BotUnitsSettings, BotDifficulty, BotCardEffectiveness,
                 BotRubber, BotTrophies, CustomUnitRules)
};

}  // namespace Vantu::SmartBot
