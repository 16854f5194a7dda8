#pragma once
#include "battle/flow/BattleSequence.h"
#include "entities/neutral/NullEntity.h"

#include <engine/core/Ref.h>

#include <map>

namespace Vantu::Flow {

/// The level sequence of defense levels: a tower battle that the player
/// wins by holding out until the defense timer runs out; only the player's
/// towers count, and the battle never speeds up. The player's units hold
/// where they were made: each has an invisible marker at its spawn point to
/// head back to when nothing is in reach. The defense timer is its own,
/// counted from the battle's start and shown on the defense bar; the level
/// timer does not run here.
class DefenseSequence : public BattleSequence {
public:
    void Subscribe() override;
    void Unsubscribe() override;
    /// The battle's start, then the defense timer.
    void StartGame(bool initial) override;
    /// The player's towers as in a battle; every other side always holds one.
    bool HasTowersAliveByArmy(ArmyType armyType) override;
    /// A player unit gets its own base marker; any other sender as in a battle.
    bool TryGetNearTarget(Entities::MortalEntity* sender, Entities::MortalEntity*& nearTarget) override;
    using BattleSequence::TryGetNearTarget;
    /// Nothing: a defense level ends by its own timer.
    void OnLevelTimerTick(int time) override;
    /// Waits one frame and ends.
    Routine BattleTimeCoroutine() override;

    /// The base marker of a living player unit; null when it has none.
    Entities::NullEntity* BaseMarkerOf(const Entities::MortalEntity* unit) const;
    int BaseMarkersCount() const { return static_cast<int>(_unitsBasePositions.size()); }

protected:
    void OnDestroy() override;
    /// A victory, and every side but the player's killed.
    void LevelTimerEnd() override;

private:
    /// From one frame after the start: the configured seconds counted down
    /// in scaled time on the defense bar, then the victory; it ends without
    /// a result when the battle is over first.
    Routine DefenseTimer();

    void OnMortalEntityCreated(Entities::MortalEntity* entity);
    void OnMortalEntityDied(Entities::MortalEntity* entity);
    /// The marker goes to its unit a frame after the unit was made: by then it stands at its spawn point.
    Routine PlaceMarkerLater(Ref<Entities::MortalEntity> unit, Ref<Entities::NullEntity> marker);
    void ReleaseMarker(Entities::MortalEntity* unit);

    RoutineHandle _defenseTimer;
    std::map<const Entities::MortalEntity*, Ref<Entities::NullEntity>> _unitsBasePositions;
};

}  // namespace Vantu::Flow
