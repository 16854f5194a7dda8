#pragma once
#include "core/types/BotLogicType.h"
#include "core/types/EntityTypes.h"

#include <vector>

namespace Vantu {
class BotBrain;
}  // namespace Vantu

namespace Vantu::Managers {

/// The bots: the brains of each kind, and the cards the bot of the current
/// level is expected to play. Until the bots read the level data and the
/// waves configuration the prediction is empty; the bots and tests set it.
class BotsManager {
public:
    enum class BotType : int { ClassicModeBot = 0, SmartBot = 1, JourneyModeBot = 2, TwoCardsBot = 3 };

    /// A new scene object named after the kind, carrying one brain of the
    /// kind's class; it becomes the current brain. A kind without a brain
    /// class throws.
    static BotBrain* CreateBotBrain(BotType botType);
    /// The brain created last; null when it is gone.
    static BotBrain* GetCurrentBotBrain();
    static BotType GetCurrentBotType();
    /// The difficulty tier in force: a hard story level's own tier (Easy
    /// unless the bot's deck outpowers the player's), else the current
    /// difficulty record's.
    static BotLogicType GetCurrentBotLogicType();

    static std::vector<MortalEntityType> PredictSmartBotCards();
    static void SetPredictedSmartBotCards(std::vector<MortalEntityType> cards);
};

/// The kind's member name ("SmartBot").
const char* ToString(BotsManager::BotType botType);

}  // namespace Vantu::Managers
