#include "core/managers/BotsManager.h"

#include <engine/core/StaticState.h>

namespace Vantu::Managers {

namespace {
std::vector<MortalEntityType> g_predicted;
}  // namespace

std::vector<MortalEntityType> BotsManager::PredictSmartBotCards() { return g_predicted; }

void BotsManager::SetPredictedSmartBotCards(std::vector<MortalEntityType> cards) {
    g_predicted = std::move(cards);
    StaticState::Register("BotsManager.Predicted", [] { g_predicted.clear(); });
}

}  // namespace Vantu::Managers
