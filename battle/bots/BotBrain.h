#pragma once
#include "battle/bots/BotSpellLogic.h"
#include "battle/flow/EnemyDrawerInfo.h"
#include "core/entity/Entity.h"
#include "core/types/BotLogicType.h"
#include "core/types/EntityTypes.h"

#include <engine/loop/Routine.h>
#include <engine/math/Vector3.h>

#include <map>
#include <memory>
#include <vector>

namespace Vantu {

/// One opponent of a battle: it plays its drawer's side by sending waves
/// through the drawer, by a strategy of its kind, and casts spells by a
/// routine every kind shares. The battle sequence creates one per enemy
/// drawer on a scene object of its own, initialises it, and stops it when
/// the battle is over or the brains are replaced; the tutorials stop and
/// restart it.
class BotBrain : public Entity {
public:
    BotBrain();
    ~BotBrain() override;

    EnemyDrawerInfo DrawerInfo;
    /// Set when the brain is stopped; its routines end at their next check.
    bool BrakeBrain = false;
    /// The spell logics by spell; a brain starts with the fireball's cluster logic.
    std::map<MortalEntityType, std::unique_ptr<BotSpellLogic>> Spells;

    ArmyType GetArmyType() const { return DrawerInfo.ArmyType; }

    /// Sets the drawer, then InitDrawer, StartSequences and Subscribe.
    void Init(const EnemyDrawerInfo& drawerInfo);
    /// Starts the wave and spell routines on the brain's object afresh and
    /// keeps both; after Deinit they end at their first check.
    void StartSequences();
    /// Stops whichever of the two routines was started.
    void StopSequences();
    /// Stops the brain for good: the flag, the drawer's running wave, the routines.
    void Deinit();
    /// Whether the brain's side still holds a living tower.
    bool HasAliveTowers() const;

    /// Whether the brain can pay for what it would draw next.
    virtual bool HasEnergy() = 0;
    /// Sets up the drawer with the strategy of the brain's kind.
    virtual void InitDrawer() = 0;
    /// Seconds between two casts of one spell logic.
    virtual float GetSpellDelay() = 0;
    /// The random offset of a cast from its target.
    virtual Vector3 GetSpellSpreading() = 0;

    /// Spell uses a battle hands out for a logic type: none on a journey
    /// level, else the remote entry's range, else a default by logic type
    /// and story level.
    static int GetSpellsPerLevel(BotLogicType logicType);
    /// Initialises the logic of every available spell; the fireball aims at the player.
    void InitSpells();
    /// Hands out the spell uses the current budget leaves, round the shuffled spells.
    void UpdateSpellsCount();

    void Subscribe() override;
    void Unsubscribe() override;

    /// Spell uses handed out so far in this battle.
    int LastSpellsCount() const { return _lastSpellsCount; }
    /// The spells this brain walks through, shuffled once per routine start.
    const std::vector<MortalEntityType>& CurrentBotSpells() const { return _currentBotSpells; }

protected:
    /// Seconds left on the level timer; nothing in the base.
    virtual void OnLevelTimerTick(int time) { (void)time; }
    /// The wave routine of the brain's kind.
    virtual Routine BattleSequenceCoroutine() = 0;
    /// The spell routine every kind shares.
    virtual Routine SpellsSequenceCoroutine();

    /// The side's drawer.
    UnitsDrawer& Drawer() { return DrawerInfo.Drawer(); }

    void OnDisable() override;

private:
    RoutineHandle _battleSequenceCoroutine;
    RoutineHandle _spellSequenceCorotutine;
    std::vector<MortalEntityType> _currentBotSpells;
    int _spellsUseCount = 0;
    int _lastSpellsCount = 0;
};

}  // namespace Vantu
