// The energy's course through a battle: the start values at every game
// start, regeneration and the split schedules each frame of a battle scene,
// and the kill rewards shared between the killer's side and its opponent.
#include "core/managers/DrawEnergyManager.h"
#include "battle/bots/SmartBotBrain.h"

#include "core/app/BattleUI.h"
#include "core/app/ISceneService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/config/remote/EnergySettings.h"
#include "core/config/remote/RemoteVariables.h"
#include "core/config/remote/WithRemoteVariables.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/util/Debug.h"
#include "entities/framework/army/ArmyExtensions.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/core/StaticSlot.h>
#include <engine/loop/Time.h>

#include <algorithm>
#include <array>
#include <exception>
#include <map>
#include <string>
#include <vector>

namespace Vantu::Managers {

namespace {

using Configs::ArmyEnergySplit;
using ArmyEnergyInfo = DrawEnergyManager::ArmyEnergyInfo;

constexpr std::array SIDES{ArmyType::Neutral, ArmyType::Player, ArmyType::Enemy};

// Ordered by side so the frame walks them the same way every run.
StaticSlot<std::map<ArmyType, ArmyEnergyInfo>> g_splits("DrawEnergyManager.splits");

// The split settings the remote value sends, else the game config's default.
// A bad remote text is reported and the default serves.
Remote::EnergySettings ReadSplitSettings() {
    Remote::EnergySettings settings;
    if (GameConfig* config = Configs::Get<::GameConfig>()) settings = config->EnergySettings.EnergyInfo;
    auto read = [&settings](Remote::RemoteVariables& variables) {
        try {
            if (auto* remote = variables.GetJsonValue<Remote::EnergySettings>()) settings = *remote;
        } catch (const std::exception& error) {
            Debug::LogError(std::string("EnergySplitSettings: ") + error.what());
        }
    };
    Remote::WithRemoteVariables(read);
    return settings;
}

// Every schedule needs a step: a list the settings leave out or send empty
// keeps the default split for the whole battle.
ArmyEnergyInfo MakeInfo(const std::vector<ArmyEnergySplit>& splits, const char* listName) {
    ArmyEnergyInfo info;
    info.EnergySplits = splits;
    if (info.EnergySplits.empty()) {
        Debug::LogWarning(std::string("EnergySplitSettings: no ") + listName + " steps; the default split serves");
        info.EnergySplits.push_back(ArmyEnergySplit{});  // 0.71, final
    }
    return info;
}

void OnStartGame(bool /*initial*/) {
    DrawEnergyManager::Setup();
    const Remote::EnergySettings settings = ReadSplitSettings();
    // The neutral side follows the enemy's schedule.
    const ArmyEnergyInfo enemy = MakeInfo(settings.EnemyEnergySplit, "EnemyEnergySplit");
    *g_splits = {
        {ArmyType::Neutral, enemy},
        {ArmyType::Player, MakeInfo(settings.PlayerEnergySplit, "PlayerEnergySplit")},
        {ArmyType::Enemy, enemy},
    };
    for (ArmyType side : SIDES) {
        DrawEnergyManager::SetCurrentEnergy(side, DrawEnergyManager::GetStartEnergy(side), 0.0f);
    }
}

// A step with a positive delay moves on when it has run that long; the last
// step then restarts its timer without moving.
void AdvanceSplit(ArmyType side, ArmyEnergyInfo& info, float deltaTime) {
    const ArmyEnergySplit& step = info.EnergySplits[static_cast<std::size_t>(info.CurrentSplitIndex)];
    if (step.NextDelay <= 0.0f) return;
    info.CurrentDelayTime += deltaTime;
    if (info.CurrentDelayTime < step.NextDelay) return;
    const int last = static_cast<int>(info.EnergySplits.size()) - 1;
    info.CurrentSplitIndex = std::clamp(info.CurrentSplitIndex + 1, 0, last);
    info.CurrentDelayTime = 0.0f;
    SmartBot::SmartBotBrain::BotBrainLogFormat("Energy split for {0} changed to {1}", ToString(side),
                                               info.EnergySplits[static_cast<std::size_t>(info.CurrentSplitIndex)].EnergySplit);
}

void OnGameUpdated() {
    ISceneService* scene = Services::Scene();
    if (scene == nullptr || !scene->IsGameScene()) return;
    // Scaled time: a faster battle regenerates faster.
    const float deltaTime = Time::deltaTime();
    for (ArmyType side : SIDES) {
        DrawEnergyManager::AddEnergy(side, DrawEnergyManager::GetEnergyRegenSpeed(side) * deltaTime, false);
    }
    for (auto& [side, info] : *g_splits) AdvanceSplit(side, info, deltaTime);
}

void OnMortalEntityKilled(Entities::MortalEntity* killed, Entities::MortalEntity* killer) {
    ArmyType killerSide = ArmyType::Neutral;
    if (killed == nullptr || killer == nullptr || !killer->TryGetArmyType(killerSide)) return;
    const float reward = killed->EntityData.CurrentStats.EnergyReward(killerSide);
    const float split = DrawEnergyManager::GetCurrentEnergySplit(killerSide);
    const float kept = reward * split;
    DrawEnergyManager::AddEnergy(killerSide, kept, false);
    const float rest = reward * (1.0f - split);
    if (rest > 0.0f) DrawEnergyManager::AddEnergy(Entities::ArmyExtensions::GetOpponent(killerSide), rest, false);
    // The player is shown what it gained: the kept share of its own kills,
    // the rest of the others'.
    if (killerSide == ArmyType::Player) {
        BattleUI::SpawnEnergyCloud(killed, kept);
    } else if (rest > 0.0f) {
        BattleUI::SpawnEnergyCloud(killed, rest);
    }
}

}  // namespace

void DrawEnergyManager::Init() {
    Setup();
    SubscribeOnce(ServicesEvents::OnStartGame, Handler<bool>(STATIC_HANDLER(OnStartGame)));
    SubscribeOnce(ServicesEvents::OnGameUpdated, Handler<>(STATIC_HANDLER(OnGameUpdated)));
    SubscribeOnce(GameEvents::OnMortalEntityKilled,
                  Handler<Entities::MortalEntity*, Entities::MortalEntity*>(STATIC_HANDLER(OnMortalEntityKilled)));
}

float DrawEnergyManager::GetCurrentEnergySplit(ArmyType armyType) {
    auto found = g_splits->find(armyType);
    if (found == g_splits->end()) return DEFAULT_ENERGY_SPLIT;
    const ArmyEnergyInfo& info = found->second;
    return info.EnergySplits[static_cast<std::size_t>(info.CurrentSplitIndex)].EnergySplit;
}

}  // namespace Vantu::Managers
