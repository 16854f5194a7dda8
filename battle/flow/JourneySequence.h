#pragma once
#include "battle/bots/SpawnSettings.h"
#include "battle/flow/BattleSequence.h"
#include "battle/flow/IJourneySequence.h"
#include "entities/mortal/UnitsSpawnBuilding.h"

#include <engine/core/Delegate.h>
#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>
#include <engine/serialization/FieldVisitor.h>

#include <vector>

namespace Vantu::Flow {

/// The level sequence of journey missions: the opponent's spawn buildings
/// stand in stages along the field and the player fights through them one
/// stage after the other while the journey camera moves on. The buildings
/// play the journey wave options of the waves config, part of the opponent
/// stands on the field before the start, and the player loses as soon as no
/// unit is left and no card can be paid. Towers, their weakening and the end
/// by captured towers are the tower battle's.
class JourneySequence : public BattleSequence, public IJourneySequence {
public:
    /// One stage: the spawn buildings of one stretch of the route. It
    /// watches them die and tells when the last one has.
    class JourneyStage {
    public:
        /// The stage's buildings still standing, in scene order.
        const std::vector<Ref<Entities::UnitsSpawnBuilding>>& GetBuildings() const { return _spawnBuildings; }
        /// Building j gets the option at (offset + j) modulo the options'
        /// count and is watched for its death. Empty options leave the
        /// buildings with their own waves.
        void Init(const std::vector<SpawnSettings*>& spawnSettings, int offset);
        /// Stops watching the buildings.
        void Release();

        /// Raised once, when the last building of the stage has died.
        Delegate<> OnStageCompleted;

        VANTU_RECORD(_spawnBuildings)

    private:
        void OnBuildingKilled(Entities::MortalEntity* building);

        std::vector<Ref<Entities::UnitsSpawnBuilding>> _spawnBuildings;
        /// Every building Init watched, so Release unsubscribes the living ones.
        std::vector<Ref<Entities::UnitsSpawnBuilding>> _watched;
    };

    static IJourneySequence* Instance() { return JourneySequenceInstance::Instance(); }

    void Subscribe() override;
    void Unsubscribe() override;
    /// The battle's start (towers weakened), then the stages armed with the
    /// wave options from a random offset.
    void StartGame(bool initial) override;
    /// Nothing: the bot routine of the start phase makes the brains.
    void CreateBotsBrain(bool forceClassic) override;
    BotBrain* CreateCurrentModeBotBrain() override;
    /// Waits one frame and ends: no speed-up on a journey.
    Routine BattleTimeCoroutine() override;
    /// The player as in a battle; every other side always can.
    bool ArmyHasEnergy(ArmyType armyType) override;
    /// The battle's kinds, then the wave options' and the prespawn waves' kinds.
    std::vector<MortalEntityType> GetEnemyUnits() override;
    /// A player unit heads for the first living building in stage order,
    /// then for the battle's answer (the nearest enemy tower).
    bool TryGetNearTarget(Entities::MortalEntity* sender, Entities::MortalEntity*& nearTarget) override;

    const std::vector<JourneyStage>& Stages() const { return _stages; }
    std::vector<JourneyStage>& Stages() { return _stages; }
    /// Every stage's buildings, stage by stage; the dead ones stay listed.
    const std::vector<Ref<Entities::UnitsSpawnBuilding>>& SpawnBuildings() const { return _spawnBuildings; }
    const std::vector<SpawnSettings*>& WaveOptions() const { return _waveOptions; }
    const std::vector<WaveSettings>& PrespawnWaves() const { return _prespawnWaves; }

    VANTU_DECLARE_FIELDS()

protected:
    void AwakeInit() override;
    /// Subscriptions, the wave options, one prespawn list at random, the bot routine.
    void StartInit() override;
    void OnDestroy() override;

private:
    /// Two frames on, the journey brains, then the prespawned units.
    Routine BotsRoutine();
    void OnStageCompleted(int stageIndex);
    void OnMortalEntityKilled(Entities::MortalEntity* entity, Entities::MortalEntity* killer);

    std::vector<JourneyStage> _stages;
    std::vector<Ref<Entities::UnitsSpawnBuilding>> _spawnBuildings;
    std::vector<SpawnSettings*> _waveOptions;
    std::vector<WaveSettings> _prespawnWaves;
    RoutineHandle _botsRoutine;
};

}  // namespace Vantu::Flow
