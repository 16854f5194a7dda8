#pragma once
#include "core/app/ILevelSequence.h"
#include "core/app/LevelSequence.h"
#include "core/types/EntityTypes.h"
#include "entities/framework/EntityPartial.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

#include <vector>

namespace Vantu::Flow {

/// The level sequence of a battle scene, the base of every kind (tower
/// battle, defense, bonus): it lists the level's spawn buildings, pre-placed
/// units and neutral kinds, keeps the scene's player-card settings, and
/// starts the spawn buildings with the game. It becomes the current one
/// when it wakes, before the scene's entities start and register.
///
/// The current slot forgets the sequence when its object is destroyed, so a
/// destroyed sequence is never handed out; until then it keeps naming the
/// last battle scene's sequence.
class LevelSequence : public EntityPartial, public ILevelSequence {
public:
    static ILevelSequence* Instance() { return Vantu::LevelSequence::Instance(); }

    void RegisterUnitsSpawnBuilding(Entities::UnitsSpawnBuilding* building) override;
    void RegisterStandaloneUnit(Entities::MortalEntity* entity) override;
    void RegisterNeutralUnityType(MortalEntityType type) override;
    /// The kinds of the side's spawn buildings' waves, its standalone units
    /// (every side's for Neutral) and the neutral kinds, each once, in
    /// first-seen order; empty when `ignoreStandaloneUnits`.
    std::vector<MortalEntityType> GetLevelUnits(ArmyType armyType, bool ignoreStandaloneUnits) override;
    std::vector<MortalEntityType> GetPlayerUnits() override { return _playerCards; }
    std::vector<MortalEntityType> GetExcludedPlayerUnits() override { return _excludedPlayerCards; }
    bool IsPlayerCardsOverrided() override { return false; }
    bool IsTowerTargetingAvailable() override { return true; }
    bool TryGetNearTarget(const Vector3& position, Entities::MortalEntity*& nearTarget) override = 0;
    bool TryGetNearTarget(Entities::MortalEntity* sender, Entities::MortalEntity*& nearTarget) override = 0;
    bool CanDrawAtPosition(const Vector3& position) override {
        (void)position;
        return true;
    }

    /// The entity's subscriptions, then the game start.
    void Subscribe() override;
    void Unsubscribe() override;

    /// Starts the registered spawn buildings, in registration order.
    virtual void StartGame(bool initial);

    /// Live spawn buildings, in registration order.
    std::vector<Entities::UnitsSpawnBuilding*> UnitsSpawnBuildings() const;
    const std::vector<MortalEntityType>& NeutralUnits() const { return _neutralUnits; }

    VANTU_DECLARE_FIELDS()

protected:
    /// Becomes the current sequence, which empties every army.
    virtual void AwakeInit();
    virtual void StartInit();
    void OnDestroy() override;

    VANTU_PHASE_METHODS(LevelSequence, EntityPartial, AwakeInit, StartInit)

    bool _overridePlayerCards = false;
    std::vector<MortalEntityType> _playerCards;
    std::vector<MortalEntityType> _excludedPlayerCards;

private:
    std::vector<Ref<Entities::UnitsSpawnBuilding>> _unitsSpawnBuildings;
    std::vector<Ref<Entities::MortalEntity>> _standaloneUnits;
    std::vector<MortalEntityType> _neutralUnits;
};

}  // namespace Vantu::Flow
