/*
 * Runs a journey battle as a chain of stages, each a group of spawn buildings. StartInit loads the
 * wave options and picks a prespawn, and a routine then creates the enemy's bot brain. StartGame
 * hands the options to the buildings and listens for their deaths. When a stage loses its last
 * building, the road map is shown and the camera moves on. Killed entities are watched as well, to
 * detect the player's defeat.
 */
#include "battle/flow/JourneySequence.h"

#include "battle/bots/BotBrain.h"
#include "battle/bots/JourneyModeBotBrain.h"
#include "battle/config/WavesConfig.h"
#include "battle/flow/JourneyModeCamera.h"
#include "battle/flow/JourneyRoadmapUI.h"
#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/events/GameEvents.h"
#include "core/managers/BotsManager.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyExtensions.h"
#include "entities/mortal/UnitsSpawnBuilding.h"

#include <engine/loop/Waits.h>
#include <engine/math/Random.h>

#include <algorithm>
#include <cstdint>

namespace Vantu::Flow {

using Entities::MortalEntity;
using Entities::UnitsSpawnBuilding;

namespace {

void AppendKinds(std::vector<MortalEntityType>& kinds, const std::vector<WaveSettings>& waves) {
    for (const WaveSettings& wave : waves) {
        if (std::find(kinds.begin(), kinds.end(), wave.UnitType) == kinds.end()) kinds.push_back(wave.UnitType);
    }
}

// A missing army counts as having no characters.
bool PlayerHasNoCharacter() {
    const Entities::ArmyController* army = Entities::ArmyExtensions::GetArmyController(ArmyType::Player);
    return army == nullptr || army->AllCharacters().empty();
}

}  // namespace

VANTU_DEFINE_FIELDS(JourneySequence, BattleSequence, _stages)

// Stages.

void JourneySequence::JourneyStage::Init(const std::vector<SpawnSettings*>& spawnSettings, int offset) {
    // Drops the subscriptions of an earlier Init, so a restarted game does not hear one death
    // twice.
    Release();
    const int options = static_cast<int>(spawnSettings.size());
    // A destroyed building would never report its death and so would keep the stage from
    // completing; the loop below also relies on the refs being live.
    std::erase_if(_spawnBuildings, [](const Ref<UnitsSpawnBuilding>& b) { return b.Get() == nullptr; });
    for (std::size_t j = 0; j < _spawnBuildings.size(); ++j) {
        UnitsSpawnBuilding* building = _spawnBuildings[j].Get();
        // Deals the options out in turn from the offset. With three options and offset 2, the
        // buildings get options 2, 0, 1 and then 2 again.
        if (options > 0) building->Setup(spawnSettings[static_cast<std::size_t>((offset + static_cast<int>(j)) % options)]);
        // The handler is identified by the stage's address and the name, and it captures that
        // address. The stage must therefore stay in place in its vector until Release.
        building->OnKilledByEntity += Handler<MortalEntity*, MortalEntity*>::Closure(
            reinterpret_cast<std::uintptr_t>(this),
            [this](MortalEntity* killed, MortalEntity* killer) {
                (void)killer;
                OnBuildingKilled(killed);
            },
            "JourneyStage::OnBuildingKilled");
        // Kept apart from _spawnBuildings because killed buildings leave that list, while Release
        // still has to unsubscribe from them.
        _watched.push_back(_spawnBuildings[j]);
    }
}

void JourneySequence::JourneyStage::Release() {
    // Only the address and name have to match those used in Init; the empty body is never run.
    const Handler<MortalEntity*, MortalEntity*> handler = Handler<MortalEntity*, MortalEntity*>::Closure(
        reinterpret_cast<std::uintptr_t>(this), [](MortalEntity*, MortalEntity*) {}, "JourneyStage::OnBuildingKilled");
    for (const Ref<UnitsSpawnBuilding>& watched : _watched) {
        if (UnitsSpawnBuilding* building = watched.Get()) building->OnKilledByEntity -= handler;
    }
    _watched.clear();
}

void JourneySequence::JourneyStage::OnBuildingKilled(MortalEntity* building) {
    const auto it = std::find_if(_spawnBuildings.begin(), _spawnBuildings.end(),
                                 [building](const Ref<UnitsSpawnBuilding>& b) { return b.Raw() == building; });
    if (it == _spawnBuildings.end()) return;
    _spawnBuildings.erase(it);
    // Checked only after a removal, so a building reported twice cannot complete the stage again.
    if (_spawnBuildings.empty()) OnStageCompleted.Invoke();
}

// The sequence.

void JourneySequence::AwakeInit() {
    BattleSequence::AwakeInit();
    JourneySequenceInstance::SetInstance(this);
}

void JourneySequence::OnDestroy() {
    // The buildings' handlers point at the stages, which go away with this object, so they are
    // removed first.
    for (JourneyStage& stage : _stages) stage.Release();
    BattleSequence::OnDestroy();
    JourneySequenceInstance::ClearInstance(this);
}

void JourneySequence::StartInit() {
    BattleSequence::StartInit();
    // Both lists are emptied first, so without a config the journey runs with no wave options and
    // no prespawn.
    _waveOptions.clear();
    _prespawnWaves.clear();
    if (const WavesConfig* config = Configs::Get<WavesConfig>()) {
        for (const auto& option : config->GetCurrentJourneyLevelSettingsList()) {
            if (SpawnSettings* settings = option.Get()) _waveOptions.push_back(settings);
        }
        const WavesConfig::SpawnSettingsList& prespawns = config->GetCurrentJourneyLevelPrespawnSettingsList();
        if (!prespawns.empty()) {
            // The upper bound is exclusive: a list of three gives 0, 1 or 2.
            const int pick = Random::Range(0, static_cast<int>(prespawns.size()));
            if (const SpawnSettings* settings = prespawns[static_cast<std::size_t>(pick)].Get()) {
                _prespawnWaves = settings->Waves;
            }
        }
    }
    StopRoutine(_botsRoutine);
    _botsRoutine = StartRoutine(BotsRoutine());
}

void JourneySequence::Subscribe() {
    BattleSequence::Subscribe();
    GameEvents::OnMortalEntityKilled =
        GameEvents::OnMortalEntityKilled + HANDLER(this, JourneySequence::OnMortalEntityKilled);
}

void JourneySequence::Unsubscribe() {
    BattleSequence::Unsubscribe();
    GameEvents::OnMortalEntityKilled =
        GameEvents::OnMortalEntityKilled - HANDLER(this, JourneySequence::OnMortalEntityKilled);
}

Routine JourneySequence::BotsRoutine() {
    co_await NextFrame{};
    co_await NextFrame{};
    // The qualified call gets past this class's own empty CreateBotsBrain, making this routine the
    // place where the journey's brain is created.
    BattleSequence::CreateBotsBrain(false);
    const auto found = AliveBotBrains().find(ArmyType::Enemy);
    if (found == AliveBotBrains().end()) co_return;
    if (auto* journey = dynamic_cast<JourneyModeBotBrain*>(found->second.Get())) journey->Prespawn(_prespawnWaves);
}

// Left empty so that a call through the virtual method creates no brain; BotsRoutine does that at
// its own time.
void JourneySequence::CreateBotsBrain(bool forceClassic) { (void)forceClassic; }

BotBrain* JourneySequence::CreateCurrentModeBotBrain() {
    return Managers::BotsManager::CreateBotBrain(Managers::BotsManager::BotType::JourneyModeBot);
}

// Ends after one frame without counting time, so this routine puts no time limit on a journey.
Routine JourneySequence::BattleTimeCoroutine() { co_await NextFrame{}; }

// Sides other than the player always count as having energy.
bool JourneySequence::ArmyHasEnergy(ArmyType armyType) {
    return armyType != ArmyType::Player || BattleSequence::ArmyHasEnergy(armyType);
}

// The base class's units come first, then the kinds from the wave options and the prespawn.
// Repeats are removed among the journey kinds only.
std::vector<MortalEntityType> JourneySequence::GetEnemyUnits() {
    std::vector<MortalEntityType> units = BattleSequence::GetEnemyUnits();
    std::vector<MortalEntityType> journey;
    for (const SpawnSettings* option : _waveOptions) AppendKinds(journey, option->Waves);
    AppendKinds(journey, _prespawnWaves);
    units.insert(units.end(), journey.begin(), journey.end());
    return units;
}

bool JourneySequence::TryGetNearTarget(MortalEntity* sender, MortalEntity*& nearTarget) {
    ArmyType side = ArmyType::Neutral;
    if (sender != nullptr && sender->TryGetArmyType(side) && side == ArmyType::Player) {
        // Picks the first living building in stage order, not the closest, which sends the
        // player's units through the stages in sequence. Other sides, and the player once no
        // building lives, use the base rule.
        for (const Ref<UnitsSpawnBuilding>& building : _spawnBuildings) {
            if (building.Get() != nullptr && building->IsAlive()) {
                nearTarget = building.Get();
                return true;
            }
        }
    }
    return BattleSequence::TryGetNearTarget(sender, nearTarget);
}

void JourneySequence::StartGame(bool initial) {
    BattleSequence::StartGame(initial);
    const int options = static_cast<int>(_waveOptions.size());
    // Drawn once per start and shared by the stages, so the first building of each gets the same
    // option.
    const int offset = options > 0 ? Random::Range(0, options) : 0;
    _spawnBuildings.clear();
    for (std::size_t i = 0; i < _stages.size(); ++i) {
        JourneyStage& stage = _stages[i];
        stage.Init(_waveOptions, offset);
        const int index = static_cast<int>(i);
        const Handler<> completed = Handler<>::Closure(
            this, static_cast<std::uintptr_t>(i), [this, index]() { OnStageCompleted(index); },
            "JourneySequence::OnStageCompleted");
        // Removing before adding leaves one subscription after a restart. The index is part of the
        // handler's identity, which keeps the stages apart.
        stage.OnStageCompleted -= completed;
        stage.OnStageCompleted += completed;
        const auto& buildings = stage.GetBuildings();
        // Copied after Init has dropped destroyed buildings. Later deaths do not shorten this
        // list, so its readers must check that a building is alive.
        _spawnBuildings.insert(_spawnBuildings.end(), buildings.begin(), buildings.end());
    }
}

void JourneySequence::OnStageCompleted(int stageIndex) {
    UI::JourneyRoadmapUI::Show(stageIndex, static_cast<int>(_stages.size()));
    // Step 0 is shown from the start of the game, so clearing stage 0 leads to step 1. After the
    // last stage the index may pass the end of the route, and the camera clamps it.
    if (JourneyModeCamera* camera = JourneyModeCamera::Instance()) camera->CameraTransition(stageIndex + 1);
}

void JourneySequence::OnMortalEntityKilled(MortalEntity* entity, MortalEntity* killer) {
    (void)killer;
    if (entity == nullptr) return;
    ArmyType side = ArmyType::Neutral;
    // The player loses when one of their entities dies with no energy left and no character on the
    // field; either of the two keeps the battle going.
    if (entity->TryGetArmyType(side) && side == ArmyType::Player && !ArmyHasEnergy(ArmyType::Player) &&
        PlayerHasNoCharacter()) {
        IGameService* game = Services::Game();
        // A battle already decided keeps its result.
        if (game != nullptr && !game->IsBattleOver()) game->Defeat();
    }
    // Asks for new global targets when a spawn building falls, whichever side it belonged to.
    if (entity->GetMortalEntityType() == MortalEntityType::SpawnBuilding) Raise(GameEvents::OnRecalculateGlobalTargets);
}

}  // namespace Vantu::Flow
