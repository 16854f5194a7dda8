/*
 * Carries a tower battle from its start to its end. Towers enter through RegisterTower, and the
 * list they form feeds the target queries and the weakening at the start. StartGame creates the
 * bot brains before it starts the once-a-second speed check, because that check may ask a brain
 * whether its side can still afford anything. Timer ticks lead to LevelTimerEnd, which switches
 * targeting from towers to characters, declares the defeat and fells the player's towers after a
 * delay. When the battle is over the brains are stopped but stay listed until CreateBotsBrain or
 * ClearBotBrains removes them.
 */
#include "battle/flow/BattleSequence.h"

#include "battle/bots/BotBrain.h"
#include "battle/flow/LevelData.h"
#include "battle/flow/TimeScaleManager.h"
#include "battle/powerups/PowerupsManager.h"
#include "battle/screens/LevelTimerUI.h"
#include "battle/screens/Timer321UI.h"
#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/BotsManager.h"
#include "core/managers/DifficultyManager.h"
#include "core/managers/DrawEnergyManager.h"
#include "core/managers/InventoryManager.h"
#include "core/managers/LevelsManager.h"
#include "core/services/localisation/Localized.h"
#include "core/services/tweens/TweenExtensions.h"
#include "core/services/ui/IUIController.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyExtensions.h"
#include "entities/framework/army/ArmyManager.h"
#include "entities/mortal/Tower.h"
#include "entities/units/CastleDefence.h"
#include "entities/units/Character.h"
#include "entities/units/MortalEntityStatsModifier.h"
#include "entities/units/StatsManager.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/Waits.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

namespace Vantu::Flow {

using Entities::ArmyController;
using Entities::MortalEntity;
using Entities::Tower;

namespace {

constexpr float DOUBLE_SPEED = 2.0f;
constexpr float NORMAL_SPEED = 1.0f;
constexpr int TIME_IS_UP_TICK = 5;
constexpr int HIDE_TIMER_PANEL_TICK = 3;

// Without a game service the battle counts as still running.
bool IsBattleOver() {
    const IGameService* game = Services::Game();
    return game != nullptr && game->IsBattleOver();
}

MortalEntity* FirstCharacter(ArmyType side) {
    const ArmyController* army = Entities::ArmyExtensions::GetArmyController(side);
    if (army == nullptr) return nullptr;
    for (const Ref<Entities::Character>& character : army->AllCharacters()) {
        // References to destroyed characters can remain in the list, so the first live one is
        // returned, in list order and without regard to distance.
        if (character.Get() != nullptr) return character.Get();
    }
    return nullptr;
}

}  // namespace

VANTU_DEFINE_FIELDS(BattleSequence, LevelSequence, _enemyDrawers)

void BattleSequence::AwakeInit() {
    LevelSequence::AwakeInit();
    Vantu::BattleSequence::SetInstance(this);
    // On a default level the level's own spawn settings replace those of the first drawer; further
    // drawers keep theirs. An empty list in the level data leaves the first drawer as it was
    // configured.
    if (!Managers::LevelsManager::IsDefaultLevel() || _enemyDrawers.empty()) return;
    const LevelData* level = Managers::LevelsManager::GetCurrentLevelData(false);
    if (level != nullptr && !level->SpawnSettings.empty()) _enemyDrawers.front().SetSpawnSettings(level->SpawnSettings);
}

void BattleSequence::OnDestroy() {
    LevelSequence::OnDestroy();
    // Leaving the scene: no wave a drawer is still placing runs on into the next one.
    DeinitBotBrains();
    Vantu::BattleSequence::ClearInstance(this);
}

void BattleSequence::Subscribe() {
    LevelSequence::Subscribe();
    // Unlike a subscription that removes itself first, these lines simply add. Each Subscribe
    // therefore needs its Unsubscribe, or a single spell would be counted twice.
    ServicesEvents::OnBattleOver = ServicesEvents::OnBattleOver + HANDLER(this, BattleSequence::OnBattleOver);
    GameEvents::OnLevelTimerTick = GameEvents::OnLevelTimerTick + HANDLER(this, BattleSequence::OnLevelTimerTick);
    GameEvents::OnSpellDestinated = GameEvents::OnSpellDestinated + HANDLER(this, BattleSequence::OnSpellDestinated);
}

void BattleSequence::Unsubscribe() {
    LevelSequence::Unsubscribe();
    ServicesEvents::OnBattleOver = ServicesEvents::OnBattleOver - HANDLER(this, BattleSequence::OnBattleOver);
    GameEvents::OnLevelTimerTick = GameEvents::OnLevelTimerTick - HANDLER(this, BattleSequence::OnLevelTimerTick);
    GameEvents::OnSpellDestinated = GameEvents::OnSpellDestinated - HANDLER(this, BattleSequence::OnSpellDestinated);
}

// Towers.

void BattleSequence::RegisterTower(Tower* tower) {
    if (tower == nullptr) return;
    // A tower registered twice would get a second closure and report each invasion twice, so a
    // known one is turned away here.
    const bool listed = std::any_of(_towers.begin(), _towers.end(), [tower](const Ref<Tower>& t) { return t.Get() == tower; });
    if (listed) return;
    _towers.emplace_back(tower);
    // The closure holds a Ref instead of the raw pointer, so OnTowerInvaded gets null, not a
    // dangling pointer, if the tower is gone by then.
    Ref<Tower> invaded(tower);
    tower->OnInvadeByArmy += Handler<ArmyController*>::Closure(
        this, static_cast<std::uintptr_t>(tower->GetInstanceID()),
        [this, invaded](ArmyController* army) { OnTowerInvaded.Invoke(invaded.Get(), army); },
        "BattleSequence::OnTowerInvadeByArmy");
}

std::vector<Tower*> BattleSequence::LiveTowers() const {
    std::vector<Tower*> towers;
    for (const Ref<Tower>& tower : _towers) {
        if (tower.Get() != nullptr) towers.push_back(tower.Get());
    }
    return towers;
}

bool BattleSequence::HasTowersAliveByArmy(ArmyType armyType) {
    // Asked on hot paths (health states, the end check): no list is built.
    return std::any_of(_towers.begin(), _towers.end(), [armyType](const Ref<Tower>& ref) {
        const Tower* t = ref.Get();
        return t != nullptr && t->GetHitPoints() > 0.0f && t->ArmyType == armyType;
    });
}

std::vector<Tower*> BattleSequence::GetTowersByArmy(ArmyType armyType) {
    std::vector<Tower*> towers = LiveTowers();
    // Filters by side alone. A tower at zero hit points that still exists is returned here, though
    // HasTowersAliveByArmy would not count it.
    std::erase_if(towers, [armyType](Tower* t) { return t->ArmyType != armyType; });
    return towers;
}

Tower* BattleSequence::NearestTower(MortalEntity* sender) const {
    if (sender == nullptr) return nullptr;
    ArmyType side = ArmyType::Neutral;
    const bool sided = sender->TryGetArmyType(side);
    Tower* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const Ref<Tower>& ref : _towers) {
        Tower* tower = ref.Get();
        // Skips destroyed and dead towers and those of the sender's own side. A sender without a
        // side has no own towers, so every living tower is a candidate for it.
        if (tower == nullptr || !tower->IsAlive() || (sided && tower->ArmyType == side)) continue;
        // Squared distances sort the same way as real ones and spare the square root: towers 3 and
        // 4 units away compare as 9 and 16.
        const float distance = (tower->Position() - sender->Position()).sqrMagnitude();
        // Strictly smaller: the first listed keeps a tie.
        if (distance < best) {
            best = distance;
            nearest = tower;
        }
    }
    return nearest;
}

bool BattleSequence::TryGetNearTower(MortalEntity* sender, Tower*& nearTower) {
    nearTower = NearestTower(sender);
    return nearTower != nullptr;
}

// Targets.

bool BattleSequence::TryGetNearTarget(const Vector3& position, MortalEntity*& nearTarget) {
    (void)position;
    nearTarget = nullptr;
    throw std::logic_error("BattleSequence.TryGetNearTarget(position) is not implemented");
}

bool BattleSequence::TryGetNearTarget(MortalEntity* sender, MortalEntity*& nearTarget) {
    nearTarget = nullptr;
    // While the timer runs, units head for towers. Once _levelTimerEnded is set this branch is
    // closed, and targets come from the other side's characters.
    if (!_levelTimerEnded) {
        nearTarget = NearestTower(sender);
        return nearTarget != nullptr;
    }
    ArmyType side = ArmyType::Neutral;
    if (sender == nullptr || !sender->TryGetArmyType(side)) return false;
    // Only Enemy and Player have an opposite side here. For any other side nearTarget stays null
    // and the call returns false.
    if (side == ArmyType::Enemy) nearTarget = FirstCharacter(ArmyType::Player);
    if (side == ArmyType::Player) nearTarget = FirstCharacter(ArmyType::Enemy);
    return nearTarget != nullptr;
}

// Units and spells.

int BattleSequence::GetUsedSpellsCount(ArmyType armyType) {
    // Looked up with find so that asking about a side does not add an entry for it; a side that
    // has cast nothing reads as 0.
    const auto found = _usedSpellsCount.find(armyType);
    return found != _usedSpellsCount.end() ? found->second : 0;
}

void BattleSequence::OnSpellDestinated(ArmyType armyType, MortalEntityType spell) {
    (void)spell;
    // The map creates a missing entry with 0, so a side's first spell brings it to 1.
    ++_usedSpellsCount[armyType];
}

std::vector<MortalEntityType> BattleSequence::GetEnemyUnits() {
    std::vector<MortalEntityType> units;
    for (EnemyDrawerInfo& drawer : _enemyDrawers) {
        const SpawnSettings* settings = drawer.GetSpawnSettings();
        if (settings == nullptr) continue;
        for (const WaveSettings& wave : settings->Waves) {
            // Keeps each kind once, in order of first appearance: waves of A, B, A give A, B, also
            // when the repeat sits in another drawer.
            if (std::find(units.begin(), units.end(), wave.UnitType) == units.end()) units.push_back(wave.UnitType);
        }
    }
    return units;
}

std::vector<MortalEntityType> BattleSequence::GetLevelUnits(ArmyType armyType, bool ignoreStandaloneUnits) {
    // The side asked for shapes only the base's part of the list; the enemy kinds are appended for
    // either side.
    std::vector<MortalEntityType> units = LevelSequence::GetLevelUnits(armyType, ignoreStandaloneUnits);
    const std::vector<MortalEntityType> enemy = GetEnemyUnits();
    units.insert(units.end(), enemy.begin(), enemy.end());
    return units;
}

bool BattleSequence::ArmyHasEnergy(ArmyType armyType) {
    if (armyType == ArmyType::Neutral) return false;
    if (armyType == ArmyType::Player) {
        const std::vector<MortalEntityType>& hand = Managers::InventoryManager::GetPlayerHandUnits();
        // An empty hand counts as having energy. Otherwise a player without any cards would look
        // idle and set off the speed-up.
        if (hand.empty()) return true;
        const float energy = Managers::DrawEnergyManager::GetCurrentEnergy(ArmyType::Player);
        return std::any_of(hand.begin(), hand.end(), [energy](MortalEntityType card) {
            // One affordable card is enough, and an exact match counts: a cost of 3 with 3 energy
            // left can be played.
            return Managers::StatsManager::GetStats(card, ArmyType::Player).EnergyCost <= energy;
        });
    }
    const auto found = _aliveBotBrains.find(armyType);
    // For the remaining sides the brain decides, so one must be listed and alive. Asking before
    // CreateBotsBrain or after ClearBotBrains throws.
    if (found == _aliveBotBrains.end() || found->second.Get() == nullptr) {
        throw std::logic_error(std::string("No bot brain plays the side ") + ToString(armyType));
    }
    return found->second->HasEnergy();
}

// The start of the battle.

void BattleSequence::StartGame(bool initial) {
    LevelSequence::StartGame(initial);
    const LevelData* level = Managers::LevelsManager::IsDefaultLevel()
                                 ? Managers::LevelsManager::GetCurrentLevelData(false)
                                 : nullptr;
    // A positive timer delays the current mode's bots: with 10, classic brains play for 10 seconds
    // and are then replaced. Other levels, and those with a timer of 0, get the current mode's
    // brains at once.
    if (level != nullptr && level->BotSettings.ActivationTimer > 0.0f) {
        CreateBotsBrain(true);
        // A delay left from an earlier start is stopped first, so only one swap of brains is
        // pending.
        if (_botsActivationTween != nullptr) _botsActivationTween->Stop();
        _botsActivationTween = TweenExtensions::TweenDelay(this, level->BotSettings.ActivationTimer)
                                   ->OnComplete([this]() { OnBotsActivationTimer(); });
    } else {
        CreateBotsBrain(false);
    }
    const GameConfig* config = Configs::Get<GameConfig>();
    const IGameService* game = Services::Game();
    if (config != nullptr && game != nullptr && game->Level() >= config->StartTimeScaleLevel) {
        // Ends the routine of an earlier start, so that two of them never set the time scale side
        // by side.
        StopBattleTimeCoroutine();
        _battleTimeCoroutine = StartRoutine(BattleTimeCoroutine());
    }
    DowngradeTowers();
}

void BattleSequence::OnBotsActivationTimer() {
    CreateBotsBrain(false);
    // Raised after the replacement, so listeners that read AliveBotBrains find the new brains.
    Raise(GameEvents::OnBotBrainChanged);
}

// Weakens the towers registered by this point, so one that registers later keeps its full values.
// The side is read from the army controller, and a tower without one is left out of the count.
void BattleSequence::DowngradeTowers() {
    std::vector<Tower*> player;
    std::vector<Tower*> enemy;
    for (Tower* tower : LiveTowers()) {
        const ArmyController* army = tower->GetArmyController();
        if (army == nullptr) continue;
        if (army->ArmyType() == ArmyType::Player) player.push_back(tower);
        if (army->ArmyType() == ArmyType::Enemy) enemy.push_back(tower);
    }
    for (const std::vector<Tower*>* side : {&player, &enemy}) {
        // A lone tower keeps its full strength. With two or more, each has its hit points
        // multiplied by 0.6, so 1000 become 600 before other modifiers, and its defender's damage
        // likewise.
        if (side->size() <= 1) continue;
        auto hitPoints = std::make_shared<MortalEntityStatsModifier>(ModifierParameterType::HP, ModifierApplyType::Multiply,
                                                                     SEVERAL_TOWERS_FACTOR);
        auto damage = std::make_shared<MortalEntityStatsModifier>(ModifierParameterType::Damage,
                                                                  ModifierApplyType::Multiply, SEVERAL_TOWERS_FACTOR);
        for (Tower* tower : *side) {
            tower->EntityData.AddStatsModifier(hitPoints);
            if (auto* defence = tower->GetComponentInChildren<Entities::CastleDefence>(true)) {
                defence->EntityData.AddStatsModifier(damage);
            }
        }
    }
}

// Bot brains.

void BattleSequence::CreateBotsBrain(bool forceClassic) {
    ClearBotBrains();
    for (EnemyDrawerInfo& drawer : _enemyDrawers) {
        // The list was just cleared, so a side found here got its brain from an earlier drawer in
        // this same pass. With two drawers for one side, the first one supplies the brain's
        // settings.
        if (_aliveBotBrains.count(drawer.ArmyType) != 0) continue;
        BotBrain* brain = forceClassic
                              ? Managers::BotsManager::CreateBotBrain(Managers::BotsManager::BotType::ClassicModeBot)
                              : CreateCurrentModeBotBrain();
        if (brain == nullptr) continue;
        InitBotBrain(brain, drawer);
        _aliveBotBrains[drawer.ArmyType] = Ref<BotBrain>(brain);
    }
}

BotBrain* BattleSequence::CreateCurrentModeBotBrain() {
    using Managers::BotsManager;
    // Decided at the moment of creation. A powerup activated later does not change the running
    // brains until CreateBotsBrain runs again.
    const bool smart =
        Managers::DifficultyManager::SmartBotEnabled() || Managers::PowerupsManager::IsAnyPlayerPowerupActivated();
    return BotsManager::CreateBotBrain(smart ? BotsManager::BotType::SmartBot : BotsManager::BotType::ClassicModeBot);
}

void BattleSequence::InitBotBrain(BotBrain* brain, EnemyDrawerInfo& drawer) {
    GameObject* object = brain->gameObject();
    object->transform()->SetParent(transform(), false);
    object->SetName(std::string("(") + ToString(drawer.ArmyType) + ")_" + brain->TypeName());
    brain->Init(drawer);
}

void BattleSequence::ClearBotBrains() {
    for (auto& [side, brain] : _aliveBotBrains) {
        if (BotBrain* alive = brain.Get()) {
            // Stopped before its object is destroyed, so the brain can end its work while the
            // object still exists. Brains already gone are skipped, and the map is emptied only
            // after the loop, since erasing inside it would upset the iteration.
            alive->Deinit();
            Object::Destroy(alive->gameObject());
        }
    }
    _aliveBotBrains.clear();
}

// Keeping the entries lets ArmyHasEnergy still find a brain after the battle instead of throwing.
// The end of the battle and the scene's closing can both come through here, so a brain's Deinit
// has to bear a second call.
void BattleSequence::DeinitBotBrains() {
    for (auto& [side, brain] : _aliveBotBrains) {
        if (BotBrain* alive = brain.Get()) alive->Deinit();
    }
}

void BattleSequence::OnBattleOver() {
    // A pending swap to the current mode's brains would start fresh ones in a finished battle.
    if (_botsActivationTween != nullptr) _botsActivationTween->Stop();
    DeinitBotBrains();
    Raise(GameEvents::OnRecalculateGlobalTargets);
}

// The level timer.

void BattleSequence::OnLevelTimerTick(int time) {
    IUIController* ui = Services::UI();
    // The popup and the panel steps match one exact tick, so a count that went from 6 to 4 would
    // show no popup. The end accepts anything from 0 down and can't be missed that way.
    if (time == TIME_IS_UP_TICK) {
        const std::string timeIsUp = Localized("OtherUI/TimeIsUp");
        if (ui == nullptr) return;
        if (auto* popup = ui->ShowPopup<UI::Timer321UI>()) popup->SetTexts("", timeIsUp);
    } else if (time == HIDE_TIMER_PANEL_TICK) {
        if (ui == nullptr) return;
        if (auto* part = ui->GetPart<UI::LevelTimerUI>()) part->HideTimerPanel();
    } else if (time <= 0) {
        LevelTimerEnd();
    }
}

void BattleSequence::LevelTimerEnd() {
    IGameService* game = Services::Game();
    // Read before BattleOver and Defeat run, so it tells whether a result already stood when the
    // time ran out.
    const bool resultDeclared = game != nullptr && game->LastGameOverResult() != GameOverResult::None;
    if (game != nullptr) game->BattleOver(true);
    // Must be set before the recalculation is raised: units that ask for a target in response
    // would otherwise still be sent to towers.
    _levelTimerEnded = true;
    if (!resultDeclared) StopBattleTimeCoroutine();
    Raise(GameEvents::OnRecalculateGlobalTargets);
    if (game != nullptr) game->Defeat();
    DestroyPlayerTowersLater();
    // A routine stopped from outside doesn't reach its own reset, so a battle that was running at
    // double speed is brought back to normal here.
    Managers::TimeScaleManager::SetTimeScale(NORMAL_SPEED);
    Raise(GameEvents::OnBattleSpeedChanged, false);
}

void BattleSequence::DestroyPlayerTowersLater() {
    const ArmyController* player = Entities::ArmyExtensions::GetArmyController(ArmyType::Player);
    if (player == nullptr) return;
    for (const Ref<MortalEntity>& entity : player->AllEntities()) {
        // The cast of a null entity gives null too, so destroyed entities and those that are not
        // towers are skipped by the same test.
        auto* tower = dynamic_cast<Tower*>(entity.Get());
        if (tower == nullptr) continue;
        Ref<Tower> doomed(tower);
        TweenExtensions::TweenDelay(tower, TOWERS_DESTROY_DELAY)->OnComplete([doomed]() {
            // The tower can be destroyed during the delay, so the reference is checked again
            // before it is touched.
            Tower* live = doomed.Get();
            if (live == nullptr) return;
            // The hit points go to zero first, so the tower is already empty when it is asked to
            // fall.
            live->EntityData.CurrentHitPoints = 0.0f;
            live->TrySetTowerDestroyed();
        });
    }
}

// The speed-up.

void BattleSequence::StopBattleTimeCoroutine() { StopRoutine(_battleTimeCoroutine); }

bool BattleSequence::TryFindIdleSide(ArmyType& side) {
    for (const auto& [armyType, army] : Managers::ArmyManager::Armies()) {
        if (armyType == ArmyType::Neutral || army == nullptr) continue;
        // The characters are tested first, so energy is asked about only for a side with an empty
        // field. Both must hold: a side with one unit left, or one affordable card, is not idle.
        if (army->AllCharacters().empty() && !ArmyHasEnergy(armyType)) {
            side = armyType;
            return true;
        }
    }
    return false;
}

Routine BattleSequence::BattleTimeCoroutine() {
    bool previous = false;
    ArmyType side = ArmyType::Neutral;
    for (bool first = true;; first = false) {
        // The first pass ignores the battle-over state; from the second on it ends the routine.
        const bool over = !first && IsBattleOver();
        // The duration test keeps a level with a duration of 1 or less from counting as in its
        // last seconds. With a duration of 120, the routine goes on at 11 seconds left and ends at
        // 10.
        const bool lastSeconds = Managers::LevelsManager::GetLevelDuration() > 1.0f &&
                                 Managers::LevelsManager::GetLevelRemainingTime() <= LAST_SECONDS_WITHOUT_SPEED_UP;
        if (over || lastSeconds) {
            Managers::TimeScaleManager::SetTimeScale(NORMAL_SPEED);
            Raise(GameEvents::OnBattleSpeedChanged, false);
            co_return;
        }
        const bool speedUp = TryFindIdleSide(side);
        // Acts on changes only. If the idle side switches from one army to the other between two
        // passes, the speed stays doubled and no event is raised.
        if (speedUp != previous) {
            Managers::TimeScaleManager::SetTimeScale(speedUp ? DOUBLE_SPEED : NORMAL_SPEED);
            Raise(GameEvents::OnBattleSpeedChanged, speedUp);
            // TryFindIdleSide leaves side alone when it finds none, so on the return to normal
            // speed this event carries the side that was last found idle.
            Raise(GameEvents::OnEnergyOver, side);
        }
        previous = speedUp;
        co_await WaitForSeconds{1.0f};
    }
}

}  // namespace Vantu::Flow
