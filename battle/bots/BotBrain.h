#pragma once
#include "battle/flow/EnemyDrawerInfo.h"
#include "core/entity/Entity.h"
#include "core/types/EntityTypes.h"

#include <engine/loop/Routine.h>

namespace Vantu {

/// One opponent of a battle: it plays its drawer's side by sending waves
/// through the drawer. The battle sequence creates one per enemy drawer on a
/// scene object of its own, initialises it, and stops it when the battle is
/// over or the brains are replaced; the tutorials stop and restart it.
// STAND-IN: bots (no spell routine, no energy; every kind draws the classic waves)
class BotBrain : public Entity {
public:
    EnemyDrawerInfo DrawerInfo;
    /// Set when the brain is stopped; its routines end at their next check.
    bool BrakeBrain = false;

    ArmyType GetArmyType() const { return DrawerInfo.ArmyType; }

    /// Sets the drawer, then InitDrawer, StartSequences and Subscribe.
    void Init(const EnemyDrawerInfo& drawerInfo);
    /// Starts the wave routine on the brain's object and keeps it.
    void StartSequences();
    /// Stops the wave routine when it was started.
    void StopSequences();
    /// Stops the brain for good: the flag, the drawer's placing, the routines.
    void Deinit();
    /// Whether the brain can pay for a wave; the stand-in draws without energy.
    virtual bool HasEnergy() { return true; }
    /// Whether the brain's side still holds a living tower.
    bool HasAliveTowers() const;
    /// Prepares the drawer around the drawer's centre.
    virtual void InitDrawer();

    void Subscribe() override;
    void Unsubscribe() override;

protected:
    /// Seconds left on the level timer; nothing in the base.
    virtual void OnLevelTimerTick(int time) { (void)time; }
    /// The wave routine of the brain's kind.
    virtual Routine BattleSequenceCoroutine() = 0;
    /// The classic wave list: after the initial delay each wave is drawn in
    /// turn, its cooldown apart; after the last the list goes back
    /// RepeatLastWaves waves from its end. No waves, no drawing.
    Routine DrawClassicWaves();

    void OnDisable() override;

private:
    RoutineHandle _battleSequenceCoroutine;
};

}  // namespace Vantu
