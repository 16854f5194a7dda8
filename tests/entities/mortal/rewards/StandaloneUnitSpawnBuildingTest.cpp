/*
 * Drives a unit-spawning hut through its waves, its death and its spawn animation. The fixture
 * registers the types, fills the pools and prepares one repeating wave of a single knight; each
 * test makes huts from a JSON template and hands them those settings. Waves are judged by counting
 * the knights in an army or by reading the hut's own list of units, the animation by the scale and
 * angle of its child transforms. A test that needs another wave size changes the shared settings
 * before it makes its hut.
 */
#include "entities/mortal/StandaloneUnitSpawnBuilding.h"

#include "core/app/IGameService.h"
#include "core/managers/LevelsManager.h"
#include "core/storage/StorageTypes.h"
#include "core/services/tweens/Tween.h"
#include "entities/combat/AttackCommand.h"
#include "entities/effects/CombatParticles.h"
#include "entities/effects/EffectTypes.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/mortal/RewardTypes.h"
#include "entities/units/Knight.h"

#include "tests/support/LevelGame.h"
#include "tests/entities/mortal/MortalTestWorld.h"
#include "tests/support/BattleSceneFake.h"

#include <engine/serialization/Instantiate.h>
#include <engine/serialization/JsonValue.h>
#include <engine/serialization/TemplateLoader.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace MortalTests;

namespace {

// Answers the battle-over question from a plain flag, so a test can end the battle between two
// steps.
class BattleGame : public TestSupport::LevelGame {
public:
    bool IsBattleOver() const override { return battleOver; }
    bool battleOver = false;
};

class StandaloneUnitSpawnBuildingTest : public MortalWorldTest {
protected:
    /// A level kind set by a test counts while a battle scene is current.
    TestSupport::BattleSceneFake battleScene{true};

    void SetUp() override {
        MortalWorldTest::SetUp();
        RegisterStorageTypes();
        RegisterRewardTypes();
        RegisterEffectTypes();
        // The service is a pointer to a fixture member, which keeps the game alive while the test
        // body runs and lets the test change its flag directly.
        Services::Provide<IGameService>(&game);
        // The hut's waves need a pool of knights and its destruction a pool of particles, so both
        // are added before a hut exists.
        pools.AddUnitTemplate<Knight>("GroundUnit");
        pools.AddTemplate<SmallSpawnerDestructParticle>();
        settings = ScriptableObject::CreateInstance<SpawnSettings>();
        settings->InitialDelay = 0.0f;
        settings->RepeatLastWaves = 1;
        // One knight per wave with a cooldown of one second: the army's head count then equals the
        // number of waves that came out.
        WaveSettings wave(MortalEntityType::Knight, 1);
        wave.WaveCooldown = 1.0f;
        settings->Waves = {wave};
    }

    /// A hut of `side` with its door, set up with `settings`.
    StandaloneUnitSpawnBuilding* MakeHut(ArmyType side) {
        const auto json = JsonValue::Parse(R"({"name": "Hut", "components": [{"type": "StandaloneUnitSpawnBuilding",
            "_building": {"ref": "Model", "type": "Transform"},
            "_door": {"ref": "Model/Door", "type": "Transform"}}],
            "children": [{"name": "Model", "children": [{"name": "Door"}]}]})");
        std::string error;
        GameObject* original = TemplateLoader::Load(*json, "Test/Hut", "Hut.json", "Hut", error);
        EXPECT_NE(original, nullptr) << error;
        auto* hut = Instantiate(original)->GetComponent<StandaloneUnitSpawnBuilding>();
        hut->InitStats(FighterStats(10.0f));  // ignored: the hut's health is its own
        Managers::CharacterManager::DistributeEntity(hut, side);
        // The hut gets a raw pointer while the fixture keeps ownership, so the settings have to
        // outlast the hut's use of them.
        hut->Setup(settings.get());
        return hut;
    }

    // Gives the size of that side's army list, or 0 when the side has no army. It counts all
    // characters there, so it equals the number of knights just because the tests put nothing else
    // in.
    int KnightsOf(ArmyType side) const {
        int count = 0;
        for (const auto& [armyType, army] : Managers::ArmyManager::Armies()) {
            if (armyType == side && army != nullptr) count = static_cast<int>(army->AllCharacters().size());
        }
        return count;
    }

    // Reads the model's x scale: 1 is the resting size, and more than 1 means the spawn animation
    // is under way.
    static float Swell(StandaloneUnitSpawnBuilding* hut) {
        return hut->transform()->Find("Model")->localScale().x;
    }

    BattleGame game;
    std::unique_ptr<SpawnSettings> settings;
};

}  // namespace

TEST_F(StandaloneUnitSpawnBuildingTest, SixtyEnemyCharactersHoldTheWavesBackWhileTheRoutineKeepsItsCooldown) {
    StandaloneUnitSpawnBuilding* hut = MakeHut(ArmyType::Player);
    EXPECT_EQ(hut->EntityData.MaxHitPoints(), 1500.0f);
    std::vector<Knight*> enemies;
    // The enemies stand in a row at z 200, three units apart, with x from 0 to 174. With 59 of
    // them the count is one short of the limit.
    for (int i = 0; i < 59; ++i) {
        enemies.push_back(Spawn<Knight>(ArmyType::Enemy, Vector3(static_cast<float>(i) * 3.0f, 0, 200)));
    }
    hut->StartGameInit();
    World::StepSeconds(0.3f);
    ASSERT_EQ(KnightsOf(ArmyType::Player), 1) << "59 enemies: the first wave comes after 0.1 s";

    enemies.push_back(Spawn<Knight>(ArmyType::Enemy, Vector3(200, 0, 200)));
    World::StepSeconds(2.0f);  // two cooldowns pass with 60 enemies out
    EXPECT_EQ(KnightsOf(ArmyType::Player), 1);

    // The first wave came at about 0.1 s, so tries fall near 1.1, 2.1 and 3.1 s. This death is at
    // about 2.3 s: at 2.7 s there is still no new wave, at 3.2 s the try at 3.1 s has succeeded.
    enemies.back()->Die();  // 59 again, in the middle of a cooldown
    ASSERT_EQ(KnightsOf(ArmyType::Enemy), 59);
    World::StepSeconds(0.4f);
    EXPECT_EQ(KnightsOf(ArmyType::Player), 1) << "the routine waits out the cooldown before it tries again";
    World::StepSeconds(0.5f);
    EXPECT_EQ(KnightsOf(ArmyType::Player), 2);

    game.battleOver = true;
    // Three cooldowns pass with 59 enemies out, so the enemy limit cannot be what holds the waves
    // back here.
    World::StepSeconds(3.0f);
    EXPECT_EQ(KnightsOf(ArmyType::Player), 2) << "no wave once the battle is over";
}

TEST_F(StandaloneUnitSpawnBuildingTest, OnJourneyLevelsItsLivingUnitsFallWithIt) {
    struct Case {
        LevelType level;
        bool unitsDie;
    } cases[] = {{LevelType::Journey, true}, {LevelType::Default, false}};
    // Three units let one go back to the pool while two are left to show what the hut's death does
    // to them.
    settings->Waves[0].UnitsCount = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        // The level kind is read while a battle scene is current, so the scene service is provided
        // before the kind is set and the hut is made.
        Services::Provide<ISceneService>(&battleScene);
        Managers::LevelsManager::SetLoadedSceneType(c.level);
        StandaloneUnitSpawnBuilding* hut = MakeHut(ArmyType::Enemy);
        SpawnCallback callback;
        ASSERT_TRUE(hut->TrySpawnWave(false, callback));
        StepUntil([hut] { return hut->CanSpawnWave(); }, 600);  // the wave is drawn over frames
        ASSERT_EQ(hut->SpawnedUnits().size(), 3u);
        // The pointers are copied out first, because the hut's list shrinks when a unit returns to
        // its pool, which would shift or drop entries.
        std::vector<MortalEntity*> units;
        for (const auto& unit : hut->SpawnedUnits()) units.push_back(unit.Get());
        units[0]->ReturnToPool();
        EXPECT_EQ(hut->SpawnedUnits().size(), 2u) << "a unit back in its pool leaves the list";
        // Same side and same type as the hut's units but not spawned by it, so its survival shows
        // that the hut goes by its own list and not by the army.
        Knight* bystander = Spawn<Knight>(ArmyType::Enemy, Vector3(0, 0, 50));

        Knight* attacker = Place<Knight>(ArmyType::Player, Vector3(0, 0, -50));
        // A blow of 100000 is far above the hut's 1500 hit points, so a single hit is enough.
        auto blow = std::make_shared<AttackCommand>(attacker, 1.0f, 100000.0f);
        hut->Hit(*blow);
        ASSERT_FALSE(hut->IsAlive());
        EXPECT_EQ(units[1]->IsAlive(), !c.unitsDie);
        EXPECT_EQ(units[2]->IsAlive(), !c.unitsDie);
        EXPECT_TRUE(bystander->IsAlive()) << "only the hut's own units";
        // Both cases draw on the same pool, so the count is checked as a minimum and not as an
        // exact number.
        EXPECT_GE(pools.PoolOf<SmallSpawnerDestructParticle>()->TakenCount(), 1);
    }
}

TEST_F(StandaloneUnitSpawnBuildingTest, ASpawnDuringTheAnimationRestartsItFromTheBeginning) {
    StandaloneUnitSpawnBuilding* hut = MakeHut(ArmyType::Player);
    hut->AnimateSpawn();
    World::StepSeconds(0.2f);
    EXPECT_GT(Swell(hut), 1.08f) << "at the top of the swell";
    // Euler angles are read back between 0 and 360, so a door turned to -130 degrees shows as 360
    // - 130 = 230.
    const Vector3 door = hut->transform()->Find("Model/Door")->localEulerAngles();
    EXPECT_NEAR(door.z, 230.0f, 3.0f) << "the door open at -130 degrees";

    World::StepSeconds(0.1f);  // on the way back
    // This second start comes 0.3 s into the first run. About 0.3 s later the first run would be
    // over, but the restarted one is still swollen; another 0.3 s ends it.
    hut->AnimateSpawn();
    World::Step();
    EXPECT_LT(Swell(hut), 1.02f) << "the restart begins unswollen";
    World::StepSeconds(0.3f);
    EXPECT_GT(Swell(hut), 1.02f) << "the first run would have ended by now";
    World::StepSeconds(0.3f);
    // The size must come back to exactly 1. A restart that took the half-swollen model as its
    // resting size would leave the hut a little larger after each interrupted run.
    EXPECT_FLOAT_EQ(Swell(hut), 1.0f);
    EXPECT_FALSE(hut->SpawnTween()->IsPlaying());
}
