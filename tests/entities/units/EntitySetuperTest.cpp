/*
 * Drives a setuper component on hand-built scene objects and checks what it passes on to the
 * entity beside it. The fixture writes army, unit and card records as assets, starts the two
 * managers and puts a recording level sequence in the global slot. A test then places an inactive
 * object, fills in its side, wakes it and steps the world twice, because the set-up finishes only
 * on the second step. The results are read from the entity's data, from its side's army list and
 * from the sequence's record of standalone units.
 */
#include "entities/units/EntitySetuper.h"

#include "tests/core/config/RemoteFixture.h"

#include "core/app/LevelSequence.h"
#include "meta/config/MetaConfigTypes.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyExtensions.h"
#include "entities/framework/army/ArmyManager.h"
#include "entities/framework/army/ArmyTypes.h"
#include "entities/mortal/Tower.h"
#include "entities/units/Knight.h"
#include "entities/units/StatsManager.h"
#include "entities/units/UnitsStatsTypes.h"

#include <engine/core/GameObject.h>
#include <engine/loop/World.h>
#include <engine/platform/Application.h>
#include <engine/serialization/JsonRecord.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Vantu {
namespace {

using namespace Entities;

// Stands in for the level and keeps the standalone registrations, in call order, for the tests to
// read. The other calls do nothing, and no target is ever found, so the entities are not sent
// after one.
class RecordingSequence : public ILevelSequence {
public:
    std::vector<MortalEntity*> standalone;

    std::vector<MortalEntityType> GetLevelUnits(ArmyType, bool) override { return {}; }
    void RegisterStandaloneUnit(MortalEntity* entity) override { standalone.push_back(entity); }
    void RegisterUnitsSpawnBuilding(UnitsSpawnBuilding*) override {}
    void RegisterNeutralUnityType(MortalEntityType) override {}
    bool TryGetNearTarget(MortalEntity*, MortalEntity*& nearTarget) override {
        nearTarget = nullptr;
        return false;
    }
};

// A level scene with entities placed by hand: the knight has settings, the
// tower has none.
class EntitySetuperTest : public Tests::RemoteFixture {
protected:
    void SetUp() override {
        RemoteFixture::SetUp();
        Configs::RegisterMetaConfigTypes();
        RegisterArmyTypes();
        RegisterUnitsStatsTypes();
        Application::SetIsPlaying(true);
        WriteArmy("Neutral", 0);
        WriteArmy("Player", 1);
        WriteArmy("Enemy", 2);
        // The paths come from the stats manager itself, so whatever kinds it lists get the same
        // settings. The tower's lack of stats in the tests rests on it not being in that list.
        for (const auto& [type, path] : Managers::StatsManager::SettingsPaths()) {
            WriteAsset(path, R"({"$class": "MortalEntitySettings", "Stats": {"MaxHitPoints": 100, "AggroRadius": 5,
                "AttackInfo": {"HitFrame": 3, "AttackTime": 1}}})");
        }
        WriteAsset("MetaConfig", R"({"$class": "MetaConfig", "AllUnits": [1]})");
        WriteAsset("LeaderboardConfig", R"({"$class": "LeaderboardConfig"})");
        Managers::ArmyManager::Init();
        Managers::StatsManager::Init();
        LevelSequence::SetInstance(&sequence);
    }
    void TearDown() override {
        // The sequence is a member of the fixture, so the global slot must let go of it before the
        // fixture is destroyed, or a dangling pointer would stay behind for the next test.
        LevelSequence::ClearInstance(&sequence);
        RemoteFixture::TearDown();
    }

    void WriteArmy(const char* side, int type) {
        WriteAsset(std::string("Data/Army/") + side + "ArmySettings",
                   std::string(R"({"$class": "ArmySettings", "ArmyType": )") + std::to_string(type) + "}");
    }

    // Built inactive, as a scene load does, then woken.
    template <class Kind> Kind* Place(ArmyType side) {
        GameObject* object = GameObject::Create(std::string("Placed") + ToString(side));
        object->SetActive(false);
        auto* entity = object->AddComponent<Kind>();
        auto* setuper = object->AddComponent<EntitySetuper>();
        const std::string fields = std::string(R"({"_armyType": )") + std::to_string(static_cast<int>(side)) + "}";
        // The side is written as a number through the component's own field visitor, since the
        // tests have no setter for it. This has to happen before the object is activated, so that
        // the set-up starts with the right side.
        EXPECT_TRUE(ReadRecordJson(fields, [setuper](FieldVisitor& v) { setuper->VisitFields(v); }, nullptr));
        object->SetActive(true);
        return entity;
    }

    static bool IsListed(ArmyType side, MortalEntity* entity) {
        const auto& all = ArmyExtensions::GetArmyController(side)->AllEntities();
        // The list holds Ref handles, so they are compared by the object they point to, not by
        // name or kind.
        return std::any_of(all.begin(), all.end(), [entity](const Ref<MortalEntity>& e) { return e.Get() == entity; });
    }

    RecordingSequence sequence;
};

TEST_F(EntitySetuperTest, APlacedUnitGetsItsSideStatsAndLongerSightOneFrameAfterStart) {
    Knight* knight = Place<Knight>(ArmyType::Player);
    World::Step();  // Start: the set-up waits a frame
    // Checked between the two steps: a set-up that ran at once in Start would already have set the
    // flag here.
    EXPECT_FALSE(knight->EntityData.StatsInited);
    World::Step();

    EXPECT_TRUE(knight->EntityData.StatsInited);
    EXPECT_TRUE(knight->IsAlive());
    EXPECT_EQ(knight->EntityData.CurrentStats.GetUpgradeLevel(), 1);  // the player's first card starts at 1
    EXPECT_EQ(knight->EntityData.CurrentStats.AggroRadius, 10.0f);   // 5 × the game config's 2
    EXPECT_EQ(knight->GetArmyController(), ArmyExtensions::GetArmyController(ArmyType::Player));
    EXPECT_TRUE(IsListed(ArmyType::Player, knight));
    ASSERT_EQ(sequence.standalone.size(), 1u);
    EXPECT_EQ(sequence.standalone[0], knight);
    EXPECT_TRUE(knight->IsStandaloneEntity());
}

TEST_F(EntitySetuperTest, AKindWithoutSettingsIsStillGivenItsSide) {
    // The tower skips the stats and the standalone registration but still joins its army, so the
    // two outcomes must not be tied together.
    Tower* tower = Place<Tower>(ArmyType::Enemy);
    World::Step();
    World::Step();
    // No settings, so no stats from the setuper: a tower's own come from its
    // league on registration, and this world has no leagues.
    EXPECT_FLOAT_EQ(tower->EntityData.MaxHitPoints(), 0.0f);
    EXPECT_TRUE(IsListed(ArmyType::Enemy, tower));
    EXPECT_TRUE(sequence.standalone.empty());
}

TEST_F(EntitySetuperTest, DestroyingThePlacedObjectTakesTheEntityOffItsSide) {
    Knight* knight = Place<Knight>(ArmyType::Enemy);
    World::Step();
    World::Step();
    ASSERT_TRUE(IsListed(ArmyType::Enemy, knight));
    Object::Destroy(knight->gameObject());
    // The destruction is given one step to take effect before the list is read.
    World::Step();
    EXPECT_TRUE(ArmyExtensions::GetArmyController(ArmyType::Enemy)->AllEntities().empty());
}

}  // namespace
}  // namespace Vantu
