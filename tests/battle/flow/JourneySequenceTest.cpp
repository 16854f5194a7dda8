/*
 * Plays a journey battle from scene text to its result and checks what the sequence does on the
 * way: which waves the buildings are dealt, whom units are sent against, when the roadmap and
 * camera move on, when the player loses and how the opponent is set up. The fixture installs a
 * waves config first, then builds the sequence with its buildings and steps a frame; tests start
 * the game after that and kill units and buildings with real blows. Buildings are kept in stage
 * order, 0 and 1 for the first stage, 2 to 4 for the second.
 */
#include "battle/flow/JourneySequence.h"

#include "battle/bots/JourneyModeBotBrain.h"
#include "battle/config/WavesConfig.h"
#include "battle/flow/JourneyModeCamera.h"
#include "battle/flow/JourneyRoadmapUI.h"
#include "core/managers/DrawEnergyManager.h"
#include "entities/combat/AttackCommand.h"
#include "entities/framework/CharacterManager.h"
#include "entities/mortal/UnitsSpawnBuilding.h"

#include "tests/battle/flow/BattleFlowWorld.h"
#include "tests/battle/flow/JourneyCameraRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace FlowTests;
using Entities::AttackCommand;
using Entities::UnitsSpawnBuilding;
using Flow::JourneySequence;

namespace {

/// A journey of two stages (two buildings, then three) under the sequence's
/// object, three wave options in the waves config and a camera of four steps.
class JourneySequenceTest : public BattleFlowTest {
protected:
    void SetUp() override {
        BattleFlowTest::SetUp();
        UI::JourneyRoadmapUI::Reset();
        waves = ScriptableObject::CreateInstance<WavesConfig>();
        waves->Journey.Options = {{0, {AssetRef<SpawnSettings>("Data/Waves/BotWaves"),
                                        AssetRef<SpawnSettings>("Data/Waves/NoWaves"),
                                        AssetRef<SpawnSettings>("Data/Waves/ArcherWaves")}}};
        waves->Journey.PrespawnOptions = {{0, {AssetRef<SpawnSettings>("Data/Waves/NoWaves")}}};
        // The towers ask for the story waves.
        waves->Default.Options = {{0, {AssetRef<SpawnSettings>("Data/Waves/BotWaves")}}};
        Configs::Set<WavesConfig>(waves.get());
        // Holds the resolved pointers in config order. The dealing test finds a building's
        // settings by pointer in this list, so the options have to be distinct objects.
        for (const auto& option : waves->Journey.Options[0].Waves) options.push_back(option.Get());
        ASSERT_EQ(options.size(), 3u);
        ASSERT_NE(options[0], options[1]);
    }

    void TearDown() override {
        // The config was handed over as a plain pointer while the fixture owns it, so it is
        // withdrawn before the fixture frees it.
        Configs::Set<WavesConfig>(nullptr);
        BattleFlowTest::TearDown();
    }

    static std::string Building(const std::string& name, int z) {
        return R"({"name": ")" + name + R"(", "position": [0, 0, )" + std::to_string(z) +
               R"(], "components": [{"type": "UnitsSpawnBuilding"}]})";
    }

    // Names a component by its object. In MakeJourney's text the stages come before the children,
    // so these references point forward to buildings defined later in the same text.
    static std::string Ref(const std::string& name) {
        return R"({"ref": ")" + name + R"(", "type": "UnitsSpawnBuilding"})";
    }

    /// The sequence woken and started a frame, its buildings on the enemy side.
    JourneySequence* MakeJourney(const std::string& drawers = Drawers({"Data/Waves/NoWaves"}),
                                 const std::string& extraChildren = "") {
        // The buildings stand along z at 5, 6, 9, 10 and 11 in stage order, which lets a test
        // place a unit closer to a later stage than to the first.
        const std::string text =
            R"({"name": "LevelSequence", "components": [{"type": "JourneySequence", )" + drawers +
            R"(, "_stages": [{"_spawnBuildings": [)" + Ref("A0") + ", " + Ref("A1") + R"(]}, {"_spawnBuildings": [)" +
            Ref("B0") + ", " + Ref("B1") + ", " + Ref("B2") + R"(]}]}], "children": [{"name": "DrawCenter", "position": [0, 0, 12]}, )" +
            Building("A0", 5) + ", " + Building("A1", 6) + ", " + Building("B0", 9) + ", " + Building("B1", 10) + ", " +
            Building("B2", 11) + extraChildren + "]}";
        JourneySequence* journey = FromText<JourneySequence>(text, "LevelSequence");
        // The order of the names fixes the indexes the tests use. The buildings get their stats
        // and side by hand before the sequence's first frame. They are appended, so a test that
        // makes another journey has to empty the list itself.
        for (const char* name : {"A0", "A1", "B0", "B1", "B2"}) {
            auto* building = journey->transform()->Find(name)->GetComponent<UnitsSpawnBuilding>();
            building->InitStats(FighterStats(10.0f));
            Managers::CharacterManager::DistributeEntity(building, ArmyType::Enemy);
            building->ResetEntity();
            buildings.push_back(building);
        }
        World::Step();
        return journey;
    }

    Flow::JourneyModeCamera* MakeCamera() {
        Flow::JourneyModeCamera* camera = MakeJourneyCameraRig(0.5f);
        World::Step();
        return camera;
    }

    /// A blow past every hit point from a knight of the other side.
    void Kill(Entities::MortalEntity* entity) {
        ArmyType side = ArmyType::Neutral;
        entity->TryGetArmyType(side);
        // A victim on any side but the player's is struck by a player knight. When a player unit
        // dies the killer is an enemy, so it does not add to the player's units still standing.
        Knight* killer = Place<Knight>(side == ArmyType::Player ? ArmyType::Enemy : ArmyType::Player, Vector3(30, 0, -40));
        AttackCommand blow(killer, 1.0f, 100000.0f);
        entity->Hit(blow);
        ASSERT_FALSE(entity->IsAlive());
    }

    // Owned by the fixture; the two lists below hold borrowed pointers.
    std::unique_ptr<WavesConfig> waves;
    std::vector<SpawnSettings*> options;
    std::vector<UnitsSpawnBuilding*> buildings;
};

}  // namespace

TEST_F(JourneySequenceTest, EachStageDealsTheOptionsFromTheOffsetAgain) {
    JourneySequence* journey = MakeJourney();
    ASSERT_EQ(journey->WaveOptions(), options);
    auto& stages = journey->Stages();
    ASSERT_EQ(stages.size(), 2u);

    // With offset 2 and three options, building i of a stage gets option (2 + i) % 3: the first
    // stage receives 2, 0 and the second 2, 0, 1.
    for (JourneySequence::JourneyStage& stage : stages) stage.Init(journey->WaveOptions(), 2);

    EXPECT_EQ(buildings[0]->Settings, options[2]);
    EXPECT_EQ(buildings[1]->Settings, options[0]);
    EXPECT_EQ(buildings[2]->Settings, options[2]) << "the second stage starts again at the offset";
    EXPECT_EQ(buildings[3]->Settings, options[0]);
    EXPECT_EQ(buildings[4]->Settings, options[1]);
    // Ends the stages' hand-made start before the game's start deals the options itself.
    for (JourneySequence::JourneyStage& stage : stages) stage.Release();

    // The battle's start draws one offset for every stage.
    StartGame();
    // Gives the option's index, or 3 for settings that are none of the options. That is why the
    // offset has to be below 3 before the expectation is built from it.
    const auto at = [this](const SpawnSettings* settings) {
        return static_cast<int>(std::find(options.begin(), options.end(), settings) - options.begin());
    };
    const int offset = at(buildings[0]->Settings);
    ASSERT_LT(offset, 3);
    // The drawn offset is not known beforehand, so it is read from the first building and the
    // others are worked out from it: offset 1 gives 1, 2 for the first stage and 1, 2, 0 for the
    // second.
    const int expected[] = {offset, (offset + 1) % 3, offset, (offset + 1) % 3, (offset + 2) % 3};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(at(buildings[i]->Settings), expected[i]) << "building " << i;
    EXPECT_EQ(journey->SpawnBuildings().size(), 5u);
}

TEST_F(JourneySequenceTest, ClearingAStageShowsTheRoadmapAndMovesTheCameraOn) {
    JourneySequence* journey = MakeJourney();
    Flow::JourneyModeCamera* camera = MakeCamera();
    StartGame();
    EXPECT_EQ(camera->CurrentStep(), 0) << "the game's start goes to the first viewpoint";
    // Taken after the start, so that recalculations raised by the start itself do not count.
    const int recalculated = events.recalculateTargets;

    // The second building falls first, which shows that a stage is cleared when none stands, not
    // when the last one listed dies.
    Kill(buildings[1]);
    EXPECT_EQ(UI::JourneyRoadmapUI::ShownCount(), 0) << "one building of the stage still stands";
    EXPECT_EQ(events.recalculateTargets, recalculated + 1) << "a spawn building's death sends units on";
    Kill(buildings[0]);

    ASSERT_EQ(UI::JourneyRoadmapUI::ShownCount(), 1);
    EXPECT_EQ(UI::JourneyRoadmapUI::LastShown().Step, 0);
    EXPECT_EQ(UI::JourneyRoadmapUI::LastShown().StepsCount, 2);
    EXPECT_EQ(camera->CurrentStep(), 1);
    EXPECT_TRUE(journey->Stages()[0].GetBuildings().empty());
    EXPECT_EQ(journey->SpawnBuildings().size(), 5u) << "the dead stay listed";

    // The roadmap's step is the index of the cleared stage, counted from zero, and the camera's is
    // one more: clearing stage 1 gives steps 1 and 2.
    for (int i = 2; i < 5; ++i) Kill(buildings[static_cast<std::size_t>(i)]);
    EXPECT_EQ(UI::JourneyRoadmapUI::LastShown().Step, 1);
    EXPECT_EQ(camera->CurrentStep(), 2);
    EXPECT_EQ(UI::JourneyRoadmapUI::ShownCount(), 2) << "each stage completes once";
}

TEST_F(JourneySequenceTest, PlayerUnitsGoThroughTheBuildingsInStageOrderThenToTheTower) {
    JourneySequence* journey = MakeJourney();
    Tower* tower = MakeTower(ArmyType::Enemy, Vector3(0, 0, 20));
    // At z 8 the knight is 1 away from B0 at z 9 but 3 away from A0 at z 5, so a choice by
    // distance alone would fail at the first building.
    Knight* player = Place<Knight>(ArmyType::Player, Vector3(0, 0, 8));
    Knight* enemy = Place<Knight>(ArmyType::Enemy, Vector3(0, 0, 9));
    MakeTower(ArmyType::Player, Vector3(0, 0, -20));
    StartGame();

    for (UnitsSpawnBuilding* building : buildings) {
        Entities::MortalEntity* target = nullptr;
        ASSERT_TRUE(journey->TryGetNearTarget(player, target));
        EXPECT_EQ(target, building) << "the nearest building is not the next";
        // The next target is asked for once this one is dead, so the loop walks through both
        // stages and leaves no building standing before the tower is expected.
        Kill(building);
    }
    Entities::MortalEntity* target = nullptr;
    ASSERT_TRUE(journey->TryGetNearTarget(player, target));
    EXPECT_EQ(target, tower);
    // The variable still holds the enemy tower from the call above, so the inequality also shows
    // that this call wrote a new answer.
    ASSERT_TRUE(journey->TryGetNearTarget(enemy, target));
    EXPECT_NE(target, tower) << "the enemy heads for the player's tower";
}

TEST_F(JourneySequenceTest, TheLastPlayerUnitLosesOnlyWhenNoCardCanBePaid) {
    // A hand of one card that costs 10 turns the question into a plain comparison: 10 energy pays
    // for it, 5 does not.
    Managers::StatsManager::GetSettings(MortalEntityType::Knight)->Stats.EnergyCost = 10.0f;
    Managers::InventoryManager::GetPlayerHandUnits() = {MortalEntityType::Knight};
    struct Case {
        const char* name;
        float energy;
        int playerUnits;
        bool defeat;
    };
    // Defeat needs both conditions together, no unit left and no card payable. The first two cases
    // each lift one of them, and the third meets both.
    for (const Case& c : {Case{"a card is affordable", 10.0f, 1, false},
                          Case{"another unit stands", 5.0f, 2, false},
                          Case{"nothing left and nothing to pay", 5.0f, 1, true}}) {
        SCOPED_TRACE(c.name);
        // Drops the result recorded by the previous case, so that a defeat seen below belongs to
        // this one.
        game = RecordingGame{};
        JourneySequence* journey = MakeJourney();
        StartGame();
        // Set after the game's start, so the energy at the moment of the kill is the case's own
        // whatever the start did to it.
        Managers::DrawEnergyManager::SetCurrentEnergy(ArmyType::Player, c.energy, 0.0f);
        std::vector<Knight*> units;
        for (int i = 0; i < c.playerUnits; ++i) units.push_back(Place<Knight>(ArmyType::Player, Vector3(2.0f * i, 0, 0)));
        EXPECT_TRUE(journey->ArmyHasEnergy(ArmyType::Enemy)) << "the opponent never runs short";

        Kill(units[0]);

        EXPECT_EQ(game.result == GameOverResult::Defeat, c.defeat);
        // Clears the scene for the next case: a surviving knight would count as another unit
        // standing, and the building pointers would refer to a destroyed journey.
        for (Knight* unit : units) Object::Destroy(unit->gameObject());
        Object::Destroy(journey->gameObject());
        buildings.clear();
        World::Step();
    }
}

TEST_F(JourneySequenceTest, TwoFramesInTheOpponentIsAJourneyBrainThatHasPlacedThePrespawnWaves) {
    // Replaces the fixture's prespawn choice before the journey is made. Its three waves hold 1, 1
    // and 2 units, which makes the four placed units counted below.
    waves->Journey.PrespawnOptions = {{0, {AssetRef<SpawnSettings>("Data/Waves/BotWaves")}}};
    std::vector<Entities::MortalEntity*> placed;
    JourneySequence* journey = MakeJourney(
        R"("_enemyDrawers": [{"ArmyType": 2, "_spawnSettings": "Data/Waves/NoWaves", "UnitsDrawer": {"ref": "Drawer", "type": "UnitsDrawer"}}])",
        R"(, {"name": "Drawer", "components": [{"type": "JourneyDrawer"}], "children": [
            {"name": "West", "position": [-5, 0, 10], "components": [{"type": "UnitsDrawerPointCircle"}]},
            {"name": "East", "position": [5, 0, 10], "components": [{"type": "UnitsDrawerPointCircle"}]}]})");
    ASSERT_EQ(journey->PrespawnWaves().size(), 3u);
    // Subscribed after the journey's first frame, so a unit placed during that frame would be
    // missing from the four expected later.
    journey->transform()->Find("Drawer")->GetComponent<UnitsDrawer>()->OnMortalEntityCreated +=
        Handler<Entities::MortalEntity*>::Closure(
            9, [&placed](Entities::MortalEntity* unit) { placed.push_back(unit); }, "Recorder");
    EXPECT_TRUE(placed.empty()) << "nothing before the brains";
    World::StepFrames(2);
    const auto& brains = journey->AliveBotBrains();
    ASSERT_EQ(brains.count(ArmyType::Enemy), 1u);
    EXPECT_NE(dynamic_cast<JourneyModeBotBrain*>(brains.at(ArmyType::Enemy).Get()), nullptr);

    ASSERT_EQ(placed.size(), 4u) << "knight, archer, two knights: all at once, without energy";
    for (Entities::MortalEntity* unit : placed) {
        EXPECT_TRUE(unit->IsStandaloneEntity());
        // The posts stand at x -5 and 5. The absolute value folds both sides together and allows 2
        // to 8 from the middle line.
        EXPECT_NEAR(std::abs(unit->Position().x), 5.0f, 3.0f) << "round the drawer's two posts";
    }
    // A negative product means that the first two units stand on opposite sides of x 0, one at
    // each post.
    EXPECT_LT(placed[0]->Position().x * placed[1]->Position().x, 0.0f) << "the posts take the units in turn";

    StartGame();
    EXPECT_EQ(brains.size(), 1u) << "the start makes no brains of its own";
    EXPECT_NE(dynamic_cast<JourneyModeBotBrain*>(brains.at(ArmyType::Enemy).Get()), nullptr);
    const std::vector<MortalEntityType> units = journey->GetEnemyUnits();
    EXPECT_NE(std::find(units.begin(), units.end(), MortalEntityType::Archer), units.end())
        << "the wave options' kinds are the opponent's";
}
