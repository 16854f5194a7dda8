#include "core/managers/BotsManager.h"

#include <engine/core/StaticSlot.h>

namespace Vantu::Managers {

namespace {
StaticSlot<std::vector<MortalEntityType>> g_predicted("BotsManager.Predicted");
}  // namespace

std::vector<MortalEntityType> BotsManager::PredictSmartBotCards() { return *g_predicted; }

void BotsManager::SetPredictedSmartBotCards(std::vector<MortalEntityType> cards) {
    g_predicted = std::move(cards);
}

}  // namespace Vantu::Managers
