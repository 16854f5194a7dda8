#pragma once
#include <vector>

#include "battle/bots/SmartBotDifficulty.h"
#include "core/config/Config.h"
#include <engine/serialization/FieldVisitor.h>
#include "core/types/EntityTypes.h"

namespace Vantu::SmartBot {

/// The tuning of the adaptive opponent: the defaults of the remote
/// difficulty and effectiveness records and the units the bot plays by
/// their own rules (no matchup table, no difficulty levels).
// STAND-IN: adaptive bot
class SmartBotConfig : public Configs::Config {
public:
    SmartBotDifficulty BotDifficulty;
    SmartBotCardEffectiveness BotCardEffectiveness;
    /// Left out of normal wave choice, class counting and effectiveness ordering.
    std::vector<MortalEntityType> CustomUnitRules;

    VANTU_FIELDS(Configs::Config, BotDifficulty, BotCardEffectiveness, CustomUnitRules)
};

}  // namespace Vantu::SmartBot
