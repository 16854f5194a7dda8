/*
 * Puts a knight with a limited life into a combat world and checks what happens when its time is
 * up and what its sprite shows until then. The fixture builds the knight from JSON, gives it to
 * the player's army and starts a use of it as a pool would. The tests then step the world past the
 * lifetime and read the results from the knight, its timer and its renderer's property block.
 */
#include "entities/mortal/EntityLifeTimer.h"

#include "entities/framework/EntityTimer.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyExtensions.h"
#include "entities/framework/army/ArmySettings.h"
#include "entities/skills/SkillTypes.h"

#include "tests/entities/mortal/CombatZoneWorld.h"

#include <engine/render/Renderer.h>
#include <engine/render/RenderTypes.h>
#include <engine/serialization/Instantiate.h>
#include <engine/serialization/JsonValue.h>
#include <engine/serialization/TemplateLoader.h>

#include <gtest/gtest.h>

#include <string>

using namespace CombatZoneTests;

namespace {

class EntityLifeTimerTest : public CombatZoneWorldTest {
protected:
    // The JSON names its components by type string, so the render and skill types are registered
    // here, before a test loads a template.
    void SetUp() override {
        CombatZoneWorldTest::SetUp();
        RegisterEngineRenderTypes();
        Entities::RegisterSkillTypes();
    }

    /// A player's knight that lives `lifeTime` seconds, with its countdown sprite.
    Knight* MakeSummoned(float lifeTime) {
        // std::to_string writes plain decimals, so 1.0f goes in as 1.000000, which is a valid JSON
        // number.
        const std::string json = R"({"name": "Summoned", "components": [{"type": "Knight"},
            {"type": "EntityLifeTimer", "LifeTime": )" + std::to_string(lifeTime) +
                                 R"(}, {"type": "Renderer"}]})";
        std::string error;
        GameObject* original =
            TemplateLoader::Load(*JsonValue::Parse(json), "Test/Summoned", "Summoned.json", "Summoned", error);
        EXPECT_NE(original, nullptr) << error;
        auto* knight = Instantiate(original)->GetComponent<Knight>();
        knight->InitStats(FighterStats(100.0f, 0.0f));
        // The side is assigned before the reset and the pool call, so that code run by those two
        // already finds the knight in its army.
        Managers::CharacterManager::DistributeEntity(knight, ArmyType::Player);
        knight->ResetEntity();
        knight->TakenFromPool();  // a new use, as its pool gives it
        return knight;
    }

    static float Progress(Knight* knight) {
        MaterialPropertyBlock block;
        knight->GetComponent<Renderer>()->GetPropertyBlock(block);
        return block.GetFloat(EntityLifeTimer::PROGRESS_PROPERTY);
    }
};

}  // namespace

TEST_F(EntityLifeTimerTest, AtTheEndTheNearestEnemyTowerStrikesTheHostDownIfThereIsOne) {
    struct Case {
        const char* name;
        bool ownTower;
        bool enemyTower;
        bool dies;
    } cases[] = {
        {"no tower", false, false, false},
        {"only its own side's tower", true, false, false},
        {"an enemy tower", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one world, so the towers of the case before must leave the list or they
        // would count in this one.
        sequence.towers.clear();
        Tower* enemyTower = nullptr;
        if (c.ownTower) PlaceTower(ArmyType::Player, Vector3(0, 0, -20));
        if (c.enemyTower) enemyTower = PlaceTower(ArmyType::Enemy, Vector3(0, 0, 20));
        Knight* knight = MakeSummoned(1.0f);
        MortalEntity* killer = nullptr;
        knight->OnKilledByEntity += Handler<MortalEntity*, MortalEntity*>::Closure(
            1, [&killer](MortalEntity*, MortalEntity* by) { killer = by; }, "Recorder");
        World::StepSeconds(0.9f);
        EXPECT_TRUE(knight->IsAlive()) << "not before its time";
        World::StepSeconds(0.2f);
        EXPECT_EQ(knight->IsAlive(), !c.dies);
        // Both pointers stay null in the first two cases, so this one comparison also proves that
        // no kill was reported there.
        EXPECT_EQ(killer, enemyTower) << "the kill is the tower's";
        // Holds in all three cases: a knight that survives does so although its time has run out
        // at 1.1 s of 1.
        EXPECT_TRUE(knight->GetComponent<EntityLifeTimer>()->Timer()->IsEnded());
    }
}

TEST_F(EntityLifeTimerTest, TheSpriteShowsTheTimeLeftInTheSidesColour) {
    ArmySettings* settings = Entities::ArmyExtensions::GetArmyController(ArmyType::Player)->GetArmySettings();
    ASSERT_NE(settings, nullptr);
    // Set before the knight is made, because the tint is read straight afterwards with no step
    // between. The alpha of 0.3 differs from the expected 1, so copying the whole colour would be
    // noticed.
    settings->HitParticleColor = Color(1.0f, 0.0f, 0.0f, 0.3f);
    Knight* knight = MakeSummoned(2.0f);
    MaterialPropertyBlock block;
    knight->GetComponent<Renderer>()->GetPropertyBlock(block);
    const Color tint = block.GetColor(EntityLifeTimer::COLOR_PROPERTY);
    EXPECT_EQ(tint.r, 1.0f);
    EXPECT_EQ(tint.g, 0.0f);
    EXPECT_EQ(tint.a, 1.0f) << "the sprite keeps its own alpha";

    World::Step();
    // Progress is the share of the 2 seconds still left: nearly 1 after one step, about 0.5 a
    // second later, and exactly 0 once 2.1 seconds have passed, not a negative value.
    EXPECT_GT(Progress(knight), 0.95f);
    World::StepSeconds(1.0f);
    EXPECT_NEAR(Progress(knight), 0.5f, 0.05f);
    World::StepSeconds(1.1f);
    EXPECT_EQ(Progress(knight), 0.0f);
}
