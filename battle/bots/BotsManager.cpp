#include "core/managers/BotsManager.h"

#include "battle/bots/ClassicModeBotBrain.h"
#include "battle/bots/SmartBotBrain.h"
#include "core/managers/DifficultyManager.h"

#include <engine/core/GameObject.h>
#include <engine/core/Ref.h>
#include <engine/core/StaticSlot.h>

#include <array>
#include <stdexcept>
#include <string>

namespace Vantu::Managers {

namespace {

StaticSlot<std::vector<MortalEntityType>> g_predicted("BotsManager.Predicted");
StaticSlot<Ref<BotBrain>> g_currentBotBrain("BotsManager.currentBotBrain");
StaticSlot<BotsManager::BotType> g_currentBotType("BotsManager.currentBotType", BotsManager::BotType::ClassicModeBot);

constexpr std::array<const char*, 4> BOT_TYPE_NAMES{"ClassicModeBot", "SmartBot", "JourneyModeBot", "TwoCardsBot"};

// STAND-IN: bots (the journey and two-cards brains come later)
BotBrain* AddBrain(GameObject* object, BotsManager::BotType botType) {
    switch (botType) {
        case BotsManager::BotType::ClassicModeBot: return object->AddComponent<ClassicModeBotBrain>();
        case BotsManager::BotType::SmartBot: return object->AddComponent<SmartBotBrain>();
        default: return nullptr;
    }
}

bool HasBrainClass(BotsManager::BotType botType) {
    return botType == BotsManager::BotType::ClassicModeBot || botType == BotsManager::BotType::SmartBot;
}

}  // namespace

const char* ToString(BotsManager::BotType botType) {
    const auto index = static_cast<std::size_t>(botType);
    return index < BOT_TYPE_NAMES.size() ? BOT_TYPE_NAMES[index] : "Unknown";
}

BotBrain* BotsManager::CreateBotBrain(BotType botType) {
    if (!HasBrainClass(botType)) {
        throw std::out_of_range(std::string("bot ") + ToString(botType) + " does't icluded");
    }
    GameObject* object = GameObject::Create(ToString(botType));
    BotBrain* brain = AddBrain(object, botType);
    g_currentBotType = botType;
    g_currentBotBrain = Ref<BotBrain>(brain);
    return brain;
}

BotBrain* BotsManager::GetCurrentBotBrain() { return g_currentBotBrain->Get(); }

BotsManager::BotType BotsManager::GetCurrentBotType() { return *g_currentBotType; }

// STAND-IN: bots (the hard-level tier comes with the brains)
BotLogicType BotsManager::GetCurrentBotLogicType() { return DifficultyManager::GetCurrentDifficultyData().BotLogicType; }

std::vector<MortalEntityType> BotsManager::PredictSmartBotCards() { return *g_predicted; }

void BotsManager::SetPredictedSmartBotCards(std::vector<MortalEntityType> cards) {
    g_predicted = std::move(cards);
}

}  // namespace Vantu::Managers
