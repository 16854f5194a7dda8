#pragma once
#include "core/types/EntityTypes.h"

#include <vector>

namespace Vantu::Managers {

/// The bots, as far as the meta game asks: the cards the bot of the current
/// level is expected to play. Until the bots read the level data and the
/// waves configuration the prediction is empty; the bots and tests set it.
class BotsManager {
public:
    static std::vector<MortalEntityType> PredictSmartBotCards();
    static void SetPredictedSmartBotCards(std::vector<MortalEntityType> cards);
};

}  // namespace Vantu::Managers
