#pragma once
#include "battle/flow/EnemyDrawerInfo.h"
#include "battle/flow/LevelSequence.h"
#include "core/app/BattleSequence.h"
#include "core/app/IBattleSequence.h"
#include "core/services/tweens/Tween.h"

#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>

#include <map>
#include <vector>

namespace Vantu::Entities {
class Character;
}  // namespace Vantu::Entities

namespace Vantu::Flow {

/// The level sequence of tower battles (story, revenge and PvP levels; the
/// defense kind derives from it). It lists the towers and answers which
/// side holds a living one and which tower a unit heads for; at the game's
/// start it creates the opponent's bot brains under its own object, weakens
/// the towers of a side that has several and, from the configured level on,
/// doubles the speed while a side can do nothing. The level timer's end
/// loses the battle and turns the units from towers to characters.
class BattleSequence : public LevelSequence, public IBattleSequence {
public:
    /// What a side keeps of its towers' hit points and their defenders' damage when it has several.
    static constexpr float SEVERAL_TOWERS_FACTOR = 0.6f;
    /// Seconds after the timer's end at which the player's towers fall.
    static constexpr float TOWERS_DESTROY_DELAY = 1.0f;
    /// No speed-up with this many seconds or fewer left.
    static constexpr int LAST_SECONDS_WITHOUT_SPEED_UP = 10;

    static IBattleSequence* Instance() { return Vantu::BattleSequence::Instance(); }

    void RegisterTower(Entities::Tower* tower) override;
    bool TryGetNearTower(Entities::MortalEntity* sender, Entities::Tower*& nearTower) override;
    bool HasTowersAliveByArmy(ArmyType armyType) override;
    std::vector<Entities::Tower*> GetTowersByArmy(ArmyType armyType) override;
    const std::map<ArmyType, Ref<BotBrain>>& AliveBotBrains() override { return _aliveBotBrains; }
    int GetUsedSpellsCount(ArmyType armyType) override;
    std::vector<MortalEntityType> GetEnemyUnits() override;

    /// The base's list followed by the enemy drawers' kinds (repeats kept).
    std::vector<MortalEntityType> GetLevelUnits(ArmyType armyType, bool ignoreStandaloneUnits) override;
    /// Throws: only the bonus level targets from a position.
    bool TryGetNearTarget(const Vector3& position, Entities::MortalEntity*& nearTarget) override;
    /// The nearest enemy tower; after the timer's end the other side's first character.
    bool TryGetNearTarget(Entities::MortalEntity* sender, Entities::MortalEntity*& nearTarget) override;
    bool IsTowerTargetingAvailable() override { return !_levelTimerEnded; }

    void Subscribe() override;
    void Unsubscribe() override;
    /// Spawn buildings, bots, the speed-up routine, the towers' weakening.
    void StartGame(bool initial) override;

    /// 5: the time-is-up popup; 3: the timer panel hides; 0 or less: defeat.
    virtual void OnLevelTimerTick(int time);
    /// Replaces every brain with one per enemy drawer's side.
    virtual void CreateBotsBrain(bool forceClassic);
    virtual void ClearBotBrains();
    /// The smart bot when the difficulty asks for it or a player powerup is on, else the classic one.
    virtual BotBrain* CreateCurrentModeBotBrain();
    /// Twice the speed while a side has no character and nothing affordable.
    virtual Routine BattleTimeCoroutine();
    virtual bool ArmyHasEnergy(ArmyType armyType);

    bool LevelTimerEnded() const { return _levelTimerEnded; }
    const std::vector<EnemyDrawerInfo>& EnemyDrawers() const { return _enemyDrawers; }

    VANTU_DECLARE_FIELDS()

protected:
    void AwakeInit() override;
    void OnDestroy() override;

    /// The end of the level timer on a tower battle: a defeat.
    virtual void LevelTimerEnd();

    std::vector<EnemyDrawerInfo> _enemyDrawers;
    bool _levelTimerEnded = false;

private:
    void OnBattleOver();
    /// Stops every brain for good; they stay listed.
    void DeinitBotBrains();
    void OnSpellDestinated(ArmyType armyType, MortalEntityType spell);
    void OnBotsActivationTimer();
    void InitBotBrain(BotBrain* brain, EnemyDrawerInfo& drawer);
    void DowngradeTowers();
    void DestroyPlayerTowersLater();
    void StopBattleTimeCoroutine();
    /// The first side (Neutral skipped) with no character and nothing to afford.
    bool TryFindIdleSide(ArmyType& side);
    Entities::Tower* NearestTower(Entities::MortalEntity* sender) const;
    std::vector<Entities::Tower*> LiveTowers() const;

    std::vector<Ref<Entities::Tower>> _towers;
    std::map<ArmyType, int> _usedSpellsCount;
    std::map<ArmyType, Ref<BotBrain>> _aliveBotBrains;
    RoutineHandle _battleTimeCoroutine;
    TweenPtr _botsActivationTween;
};

}  // namespace Vantu::Flow
