#pragma once
#include "core/types/BotLogicType.h"
#include "core/types/EntityTypes.h"

#include <vector>

class GameObject;

namespace Vantu {
class BotBrain;
class SpawnSettings;
}  // namespace Vantu

namespace Vantu::Managers {

/// The bots: the brain class of each bot kind, the brain made last, the
/// difficulty tier in force, and the unit cards the bot of the current level
/// is expected to play (read by the screens, deck powers, pools and ratings).
class BotsManager {
public:
    enum class BotType : int { ClassicModeBot = 0, SmartBot = 1, JourneyModeBot = 2, TwoCardsBot = 3 };

    /// A brain class: adds one brain of the class to an object.
    using BotBrainClass = BotBrain* (*)(GameObject* object);

    /// The brain class of the kind; a kind without one throws
    /// std::out_of_range "bot <kind> does't icluded".
    static BotBrainClass GetBotClassByType(BotType botType);
    /// A new scene object named after the kind, carrying one brain of the
    /// kind's class; it becomes the current brain. A kind without a brain
    /// class throws, as GetBotClassByType.
    static BotBrain* CreateBotBrain(BotType botType);
    /// The brain created last; null when it is gone.
    static BotBrain* GetCurrentBotBrain();
    static BotType GetCurrentBotType();
    /// The difficulty tier in force: a hard story level's own tier (Easy
    /// unless the bot's deck outpowers the player's), else the current
    /// difficulty record's.
    static BotLogicType GetCurrentBotLogicType();

    /// The bot's cards: the default waves' on a PvP level, else the story ones.
    static std::vector<MortalEntityType> PredictSmartBotCards();
    /// The cards of the waves config's spawn settings for the current level.
    static std::vector<MortalEntityType> PredictDefaultBotCards();
    /// The cards of the current level's own spawn settings, else the default ones.
    static std::vector<MortalEntityType> PredictStoryBotCards();
    /// The distinct unit kinds of the waves, in wave order; none without settings.
    static std::vector<MortalEntityType> TakeCardsFromWaves(const SpawnSettings* spawnSettings);

    /// Takes the units the smart-bot config plays by their own rules out of
    /// `units`, in place; the same list.
    static std::vector<MortalEntityType>& RemoveCustomUnits(std::vector<MortalEntityType>& units);
    /// The units (without the custom ones when asked) from the least to the
    /// most effective against `target`, by r + r × energy cost with r the
    /// ratio of target to unit; ties keep their order.
    static std::vector<MortalEntityType> GetOrderedEffectivenessUnits(const std::vector<MortalEntityType>& units,
                                                                      MortalEntityType target, bool removeCustomUnits);
    /// The unit of `orderedUnits` an effectiveness (0 to 100) points at: from
    /// the index it gives, the first unit not in `currentList` upwards, else
    /// downwards, else the last unit (None for an empty list).
    static MortalEntityType GetEffectiveUnit(const std::vector<MortalEntityType>& currentList, float effectiveness,
                                             const std::vector<MortalEntityType>& orderedUnits);

    /// Test hook, for tests whose data root holds no wave lists: from then on
    /// (until the static state is reset) PredictSmartBotCards answers these
    /// cards instead of reading the waves.
    static void SetPredictedSmartBotCards(std::vector<MortalEntityType> cards);
};

/// The kind's member name ("SmartBot").
const char* ToString(BotsManager::BotType botType);

}  // namespace Vantu::Managers
