/*
 * Checks two layers of the level sequence: the shared instance, whose replacement empties an
 * army's registry without killing its unit, and the base sequence's handling of registered
 * buildings, standalone units and neutral kinds. Small subclasses find no targets and count
 * building starts, so the answers tested are the base's own. The second fixture registers
 * everything twice in SetUp. A frame has to run before the game's start, because the sequence
 * subscribes in its first frame and would otherwise miss the event.
 */
#include "core/app/LevelSequence.h"

#include "battle/flow/LevelSequence.h"
#include "core/config/Configs.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/events/ServicesEvents.h"
#include "entities/mortal/UnitsSpawnBuilding.h"

#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyExtensions.h"

#include "tests/entities/framework/BattleEntityFixture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Vantu;
using namespace FrameworkTests;

namespace {

// The least that satisfies the interface: it remembers nothing it is told and finds no target, so
// the instance can be tested without the battle's own sequence.
class EmptySequence : public ILevelSequence {
public:
    std::vector<MortalEntityType> GetLevelUnits(ArmyType, bool) override { return {}; }
    void RegisterStandaloneUnit(Entities::MortalEntity*) override {}
    void RegisterUnitsSpawnBuilding(Entities::UnitsSpawnBuilding*) override {}
    void RegisterNeutralUnityType(MortalEntityType) override {}
    bool TryGetNearTarget(Entities::MortalEntity*, Entities::MortalEntity*& nearTarget) override {
        nearTarget = nullptr;
        return false;
    }
};

/// The base's own answers, with no targets of its own.
class PlainSequence : public Flow::LevelSequence {
public:
    bool TryGetNearTarget(const Vector3&, Entities::MortalEntity*& nearTarget) override {
        nearTarget = nullptr;
        return false;
    }
    bool TryGetNearTarget(Entities::MortalEntity*, Entities::MortalEntity*& nearTarget) override {
        nearTarget = nullptr;
        return false;
    }
};

/// A spawn building that counts its starts.
class CountingSpawnBuilding : public Entities::UnitsSpawnBuilding {
public:
    int starts = 0;
    // Replaces the base's start instead of extending it, so a start raises the count and does
    // nothing else.
    void StartGameInit() override { ++starts; }
};

using LevelSequenceTest = BattleEntityTest;

/// A sequence with an enemy and a player spawn building, an enemy standalone
/// unit and a neutral kind, each registered twice.
class LevelUnitsTest : public BattleEntityTest {
protected:
    void SetUp() override {
        BattleEntityTest::SetUp();
        // The level's timer asks the shipped level configs at the game's start.
        Configs::Set<Remote::RemoteVersionConfigs>(versions.get());
        sequence = GameObject::Create("LevelSequence")->AddComponent<PlainSequence>();
        // Knight appears twice so that the list of level units has to drop the repeat.
        enemyWaves = Waves({MortalEntityType::Knight, MortalEntityType::Archer, MortalEntityType::Knight});
        playerWaves = Waves({MortalEntityType::Wolf});
        enemyBuilding = Building(ArmyType::Enemy, enemyWaves.get());
        playerBuilding = Building(ArmyType::Player, playerWaves.get());
        standalone = Spawn<ProbeKnight>();
        // The standalone unit gets its side from the army controller it joins, whereas the
        // buildings carry theirs in a field.
        standalone->RegisterArmyController(Entities::ArmyExtensions::GetArmyController(ArmyType::Enemy));
        // The second round repeats the first exactly; if duplicates were kept, there would be four
        // buildings and two neutral kinds.
        for (int i = 0; i < 2; ++i) {
            sequence->RegisterUnitsSpawnBuilding(enemyBuilding);
            sequence->RegisterUnitsSpawnBuilding(playerBuilding);
            sequence->RegisterStandaloneUnit(standalone);
            sequence->RegisterNeutralUnityType(MortalEntityType::Mammoth);
        }
    }

    static std::unique_ptr<SpawnSettings> Waves(std::vector<MortalEntityType> kinds) {
        auto settings = ScriptableObject::CreateInstance<SpawnSettings>();
        for (MortalEntityType kind : kinds) settings->Waves.emplace_back(kind, 1);
        return settings;
    }

    static CountingSpawnBuilding* Building(ArmyType side, const SpawnSettings* settings) {
        auto* building = Spawn<CountingSpawnBuilding>("SpawnBuilding");
        building->ArmyType = side;
        building->Setup(settings);
        return building;
    }

    std::unique_ptr<Remote::RemoteVersionConfigs> versions =
        ScriptableObject::CreateInstance<Remote::RemoteVersionConfigs>();
    PlainSequence* sequence = nullptr;
    // Both settings are owned here because the buildings are given plain pointers to them.
    std::unique_ptr<SpawnSettings> enemyWaves;
    std::unique_ptr<SpawnSettings> playerWaves;
    CountingSpawnBuilding* enemyBuilding = nullptr;
    CountingSpawnBuilding* playerBuilding = nullptr;
    ProbeKnight* standalone = nullptr;
};

}  // namespace

TEST_F(LevelSequenceTest, ANewSequenceStartsTheBattleWithEmptyRegistriesAndKillsNobody) {
    auto* knight = Spawn<ProbeKnight>();
    Entities::ArmyController* army = Entities::ArmyExtensions::GetArmyController(ArmyType::Player);
    knight->RegisterArmyController(army);
    EmptySequence sequence;
    EXPECT_EQ(LevelSequence::Instance(), nullptr);

    LevelSequence::SetInstance(&sequence);

    EXPECT_EQ(LevelSequence::Instance(), &sequence);
    // The knight joined this army a moment ago. The count falls to 0 while its death counter stays
    // at 0, so it was dropped from the registry and not killed.
    EXPECT_EQ(army->GetCount(), 0);
    EXPECT_EQ(knight->deaths, 0);
    // The sequence lives on the stack, so it has to be cleared before the test returns or the
    // shared pointer would outlive it.
    LevelSequence::ClearInstance(&sequence);
    EXPECT_EQ(LevelSequence::Instance(), nullptr);
}

TEST_F(LevelUnitsTest, RegisteringTwiceKeepsOneEntryAndTheGameStartsEachBuildingOnce) {
    World::Step();  // the sequence's first frame subscribes it
    ServicesEvents::StartGame(true);

    EXPECT_EQ(enemyBuilding->starts, 1);
    EXPECT_EQ(playerBuilding->starts, 1);
    EXPECT_EQ(sequence->UnitsSpawnBuildings().size(), 2u);
    EXPECT_EQ(sequence->NeutralUnits(), std::vector<MortalEntityType>{MortalEntityType::Mammoth});
}

TEST_F(LevelUnitsTest, LevelUnitsAreTheSidesKindsOnceAndTheNeutralKindsForEverySide) {
    using K = MortalEntityType;
    struct Case {
        ArmyType side;
        std::vector<K> expected;
    };
    // The vectors are compared with their order: a side's kinds come first, as they first appear,
    // and neutral kinds last. Knight, Archer, Knight plus Mammoth becomes Knight, Archer, Mammoth.
    // The neutral side gathers the kinds of both armies.
    for (const Case& c : {Case{ArmyType::Enemy, {K::Knight, K::Archer, K::Mammoth}},
                          Case{ArmyType::Player, {K::Wolf, K::Mammoth}},
                          Case{ArmyType::Neutral, {K::Knight, K::Archer, K::Wolf, K::Mammoth}}}) {
        SCOPED_TRACE(ToString(c.side));
        EXPECT_EQ(sequence->GetLevelUnits(c.side, false), c.expected);
        EXPECT_TRUE(sequence->GetLevelUnits(c.side, true).empty());
    }
}

TEST_F(LevelUnitsTest, TheSceneSettingsAnswerThePlayerCards) {
    // The kinds registered in SetUp do not leak into the player's card lists: Wolf belongs to the
    // player's building, yet both lists stay empty.
    EXPECT_TRUE(sequence->GetPlayerUnits().empty());
    EXPECT_TRUE(sequence->GetExcludedPlayerUnits().empty());
    EXPECT_FALSE(sequence->IsPlayerCardsOverrided());
    EXPECT_TRUE(sequence->IsTowerTargetingAvailable());
    EXPECT_TRUE(sequence->CanDrawAtPosition(Vector3::zero()));
}
