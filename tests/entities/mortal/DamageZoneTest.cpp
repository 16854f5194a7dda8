/*
 * Checks whom a damage zone hits, on which frames, for how much and in whose name. The fixture
 * puts one tower on each side, since a blow is credited to the nearest tower of another side.
 * Zones are built from JSON fields, bystanders that look for nobody stand in or near them, and
 * every blow is recorded with its frame and sender. Most zones find their targets through a
 * trigger sphere, while the splash zone goes by distance.
 */
#include "entities/mortal/DamageZone.h"

#include "tests/entities/mortal/CombatZoneWorld.h"

#include <engine/physics/SphereCollider.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace CombatZoneTests;

namespace {

class DamageZoneTest : public CombatZoneWorldTest {
protected:
    void SetUp() override {
        CombatZoneWorldTest::SetUp();
        // With one tower per side, the tower credited with a blow is the one of the side the
        // victim does not belong to.
        playerTower = PlaceTower(ArmyType::Player, Vector3(0, 0, -27));
        enemyTower = PlaceTower(ArmyType::Enemy, Vector3(0, 0, 27));
    }

    /// A zone at the origin whose trigger sphere has radius 2.
    DamageZone* Zone(const std::string& fields) {
        // The callback runs before the zone component is added, so the sphere is already there
        // when the zone wakes and looks for a radius.
        return Build<DamageZone>("Zone", Vector3(0, 0, 0), fields, [](GameObject* root) {
            auto* sphere = root->AddComponent<SphereCollider>();
            sphere->SetRadius(2.0f);
            sphere->SetIsTrigger(true);
        });
    }

    static std::vector<int> Frames(const std::vector<Blow>& found) {
        std::vector<int> frames;
        for (const Blow& blow : found) frames.push_back(blow.frame);
        return frames;
    }

    Tower* playerTower = nullptr;
    Tower* enemyTower = nullptr;
};

TEST_F(DamageZoneTest, TakesItsRadiusFromASphereCollider) {
    // The sphere's 2 wins over the 7 in the field.
    EXPECT_FLOAT_EQ(Zone(R"({"_radius": 7})")->GetRadius(), 2.0f);
}

TEST_F(DamageZoneTest, AContinuousZoneTicksEveryThirteenthFrameAtTwentyFiveFramesASecond) {
    World::SetFixedFrameDelta(0.04f);
    DamageZone* zone = Zone(R"({"_damage": 7, "_continuous": true, "_repeatDelay": 0.5})");
    // Taken before any step, so the expected frames count from the zone's creation. Twelve frames
    // make 0.48 s, short of the 0.5 s delay; the thirteenth makes 0.52 s.
    const int start = Time::frameCount();
    MortalEntity* first = Bystander(ArmyType::Player, Vector3(0.5f, 0, 0));
    MortalEntity* second = Bystander(ArmyType::Enemy, Vector3(-0.5f, 0, 0));
    World::StepFrames(40);
    ASSERT_EQ(zone->CharactersInCollision().size(), 2u);

    // 0.52 s per tick: the 0.02 s past the delay is dropped each time, so
    // ticks never come a frame early (a carried remainder would give 25, 38).
    const std::vector<int> expected{start + 13, start + 26, start + 39};
    EXPECT_EQ(Frames(BlowsOf(first)), expected);
    EXPECT_EQ(Frames(BlowsOf(second)), expected);
    for (const Blow& blow : blows) EXPECT_FLOAT_EQ(blow.damage, 7.0f);
}

TEST_F(DamageZoneTest, AnArrivalZoneHitsEachCharacterOnceCreditedToTheNearestTowerOfAnotherSide) {
    // Without `_continuous` the short repeat delay brings no second blow, though both knights stay
    // inside for all 60 frames.
    Zone(R"({"_damage": 12, "_repeatDelay": 0.1})");
    MortalEntity* player = Bystander(ArmyType::Player, Vector3(0.5f, 0, 0));
    MortalEntity* enemy = Bystander(ArmyType::Enemy, Vector3(-0.5f, 0, 0));
    MortalEntity* outside = Bystander(ArmyType::Enemy, Vector3(-12.0f, 0, 0));
    World::StepFrames(60);

    ASSERT_EQ(BlowsOf(player).size(), 1u);
    ASSERT_EQ(BlowsOf(enemy).size(), 1u);
    EXPECT_TRUE(BlowsOf(outside).empty());
    // 1000 - 12.
    EXPECT_FLOAT_EQ(player->EntityData.CurrentHitPoints, 988.0f) << "exactly the zone's damage";
    EXPECT_EQ(BlowsOf(player)[0].sender, enemyTower);
    EXPECT_EQ(BlowsOf(enemy)[0].sender, playerTower);
}

TEST_F(DamageZoneTest, SparesItsInvincibleSide) {
    World::SetFixedFrameDelta(0.05f);
    // Army 1 is the player's side here, as the result shows, and 2 is the enemy's in the splash
    // test.
    Zone(R"({"_damage": 5, "_continuous": true, "_invincibleArmy": 1})");
    MortalEntity* player = Bystander(ArmyType::Player, Vector3(0.5f, 0, 0));
    MortalEntity* enemy = Bystander(ArmyType::Enemy, Vector3(-0.5f, 0, 0));
    World::StepFrames(45);
    EXPECT_TRUE(BlowsOf(player).empty());
    // No delay is given, so the zone's own default applies. Four blows in 45 frames fit a tick
    // every 10 or 11 frames, about half a second.
    EXPECT_EQ(BlowsOf(enemy).size(), 4u);
}

TEST_F(DamageZoneTest, DealsNothingWithoutALivingTowerOfAnotherSide) {
    World::SetFixedFrameDelta(0.05f);
    Zone(R"({"_damage": 5, "_continuous": true})");
    MortalEntity* enemy = Bystander(ArmyType::Enemy, Vector3(-0.5f, 0, 0));
    // The enemy's own tower still stands, but it cannot be credited with a blow against its own
    // side, so the zone deals no damage at all.
    playerTower->Die();
    World::StepFrames(45);
    EXPECT_TRUE(BlowsOf(enemy).empty());
    EXPECT_FLOAT_EQ(enemy->EntityData.CurrentHitPoints, 1000.0f);
}

TEST_F(DamageZoneTest, ABySplashZoneHitsEveryEntityOfAnotherSideWithinItsRadius) {
    World::SetFixedFrameDelta(0.05f);
    // No collider: the radius is the field's, and contacts play no part.
    Build<DamageZone>("SplashZone", Vector3(0, 0, 0),
                      R"({"_damage": 9, "_continuous": true, "_bySplash": true, "_radius": 3, "_invincibleArmy": 2})");
    MortalEntity* inside = Bystander(ArmyType::Player, Vector3(2.0f, 0, 0));
    MortalEntity* spared = Bystander(ArmyType::Enemy, Vector3(-2.0f, 0, 0));
    MortalEntity* outside = Bystander(ArmyType::Player, Vector3(0, 0, 5.0f));
    // Eleven frames are 0.55 s, enough for one tick.
    World::StepFrames(11);

    // Distance 2 lies within the radius of 3 and distance 5 does not. The enemy knight is just as
    // near as the one hit, and is spared only for its side.
    ASSERT_EQ(BlowsOf(inside).size(), 1u);
    EXPECT_FLOAT_EQ(BlowsOf(inside)[0].damage, 9.0f);
    EXPECT_EQ(BlowsOf(inside)[0].sender, enemyTower);
    EXPECT_TRUE(BlowsOf(spared).empty());
    EXPECT_TRUE(BlowsOf(outside).empty());
}

}  // namespace
