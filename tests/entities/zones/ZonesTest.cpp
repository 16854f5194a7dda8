// The zones that act at a touch: the die zone, the bomb obstacle, the acid
// zone, and what every zone does with a character that goes back to its
// pool while inside.
#include "entities/mortal/DamageZone.h"
#include "entities/units/Dummy.h"
#include "entities/zones/AcidDamageZone.h"
#include "entities/zones/BombObstacle.h"
#include "entities/zones/DieZone.h"

#include "tests/entities/zones/ZonesWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ZoneTests;

namespace {

// The towers are placed only by tests that call PlaceTowers; in the others both pointers stay
// null.
class ZonesTest : public ZonesWorldTest {
protected:
    void PlaceTowers() {
        playerTower = PlaceTower(ArmyType::Player, Vector3(0, 0, -27));
        enemyTower = PlaceTower(ArmyType::Enemy, Vector3(0, 0, 27));
    }

    Tower* playerTower = nullptr;
    Tower* enemyTower = nullptr;
};

TEST_F(ZonesTest, ADieZoneKillsWhoeverTouchesItOfAnySide) {
    PlaceZone<DieZone>("DieZone", Vector3(0, 0, 0), 2.0f);
    MortalEntity* player = Bystander(ArmyType::Player, Vector3(0.5f, 0, 0));
    MortalEntity* enemy = Bystander(ArmyType::Enemy, Vector3(-0.5f, 0, 0));
    MortalEntity* neutral = Bystander(ArmyType::Neutral, Vector3(0, 0, 0.5f));
    // At 8 from the centre of a zone of radius 2, this one shows that the kills come from touch.
    MortalEntity* outside = Bystander(ArmyType::Enemy, Vector3(8.0f, 0, 0));
    World::StepFrames(3);

    EXPECT_FALSE(player->IsAlive());
    EXPECT_FALSE(enemy->IsAlive());
    EXPECT_FALSE(neutral->IsAlive());
    EXPECT_TRUE(outside->IsAlive());
}

TEST_F(ZonesTest, ABombGoesOffAsItsActivationSaysAndHurtsOnlyItsSidesWithinItsRadius) {
    enum class Trigger { PlayerTouches, EnemyTouches, DummyDies };
    struct Case {
        const char* name;
        int activation;
        Trigger trigger;
        bool explodes;
    };
    // Each row pairs an activation value with a trigger. Only two pairs go off: 1 with a touch by
    // a hurt side, and 2 with the dummy's death.
    const Case cases[] = {
        {"collision, a hurt side touches", 1, Trigger::EnemyTouches, true},
        {"collision, a spared side touches", 1, Trigger::PlayerTouches, false},
        {"collision, its dummy dies", 1, Trigger::DummyDies, false},
        {"dummy died, its dummy dies", 2, Trigger::DummyDies, true},
        {"dummy died, a hurt side touches", 2, Trigger::EnemyTouches, false},
        {"none, a hurt side touches", 0, Trigger::EnemyTouches, false},
    };
    // A running total, as the pool's count is not reset between cases: it reads 1 after each of
    // the first three cases and 2 after each of the last three.
    int blasts = 0;
    // The loop has to bind by reference, because the position comes from the element's index in
    // the array, &c - cases; the fourth case lies at x = 120.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Far apart, so no bomb reaches another case's units.
        const Vector3 at(40.0f * static_cast<float>(&c - cases), 0, 0);
        // The blast radius of 4 is wider than the trigger sphere of 1, so units 3 away are hurt
        // without setting the bomb off, and the one 6 away is out of reach. Receivers 2 and 0
        // match the enemy and neutral units hurt below.
        auto* bomb = PlaceZone<BombObstacle>("Bomb", at, 1.0f,
                                             R"({"_damage": 7, "_radius": 4, "_damageReceivers": [2, 0],
                                                 "_acivationType": )" +
                                                 std::to_string(c.activation) + "}");
        // Being the bomb's child is the only link the test gives the dummy, and it is attached
        // after the bomb has woken.
        GameObject* dummyObject = GameObject::Create("Dummy", bomb->transform());
        auto* dummy = dummyObject->AddComponent<Dummy>();
        MortalEntity* near = Bystander(ArmyType::Enemy, at + Vector3(3.0f, 0, 0));
        MortalEntity* nearNeutral = Bystander(ArmyType::Neutral, at + Vector3(0, 0, 3.0f));
        MortalEntity* spared = Bystander(ArmyType::Player, at + Vector3(-3.0f, 0, 0));
        MortalEntity* far = Bystander(ArmyType::Enemy, at + Vector3(0, 0, -6.0f));
        World::StepFrames(2);

        if (c.trigger == Trigger::DummyDies) {
            dummy->Die();
        } else {
            // The toucher is a fifth unit put at the bomb's centre; its own health is not checked.
            Bystander(c.trigger == Trigger::EnemyTouches ? ArmyType::Enemy : ArmyType::Player, at);
        }
        World::StepFrames(2);

        // An exploded bomb switches its object off, so an inactive object is the sign of an
        // explosion.
        EXPECT_EQ(!bomb->gameObject()->activeSelf(), c.explodes);
        // 1000 - 7 = 993 for a single blow.
        const float hurt = c.explodes ? 993.0f : 1000.0f;
        EXPECT_FLOAT_EQ(near->EntityData.CurrentHitPoints, hurt);
        EXPECT_FLOAT_EQ(nearNeutral->EntityData.CurrentHitPoints, hurt);
        EXPECT_FLOAT_EQ(spared->EntityData.CurrentHitPoints, 1000.0f);
        EXPECT_FLOAT_EQ(far->EntityData.CurrentHitPoints, 1000.0f);
        if (c.explodes) ++blasts;
        EXPECT_EQ(pools.PoolOf<BombExplosionParticle>()->TakenCount(), blasts) << "one blast per explosion";
    }
}

TEST_F(ZonesTest, AnAcidZoneLeavesItsEffectOnEveryTargetItTriesToHitSparedOrNot) {
    PlaceTowers();
    PlaceZone<AcidDamageZone>("Acid", Vector3(0, 0, 0), 2.0f, R"({"_damage": 6, "_invincibleArmy": 1})");
    MortalEntity* enemy = Bystander(ArmyType::Enemy, Vector3(0.5f, 0, 0));
    MortalEntity* spared = Bystander(ArmyType::Player, Vector3(-0.5f, 0, 0));
    World::StepFrames(3);

    EXPECT_FLOAT_EQ(enemy->EntityData.CurrentHitPoints, 994.0f);
    EXPECT_FLOAT_EQ(spared->EntityData.CurrentHitPoints, 1000.0f);
    // Two effects for one wound: the enemy drops to 1000 - 6 = 994, while the spared player unit
    // loses nothing and still gets its particle.
    EXPECT_EQ(pools.PoolOf<AcidParticle>()->TakenCount(), 2);
}

TEST_F(ZonesTest, ACharacterGivenBackToItsPoolInsideAZoneGetsNoFurtherTickAndItsNextUseIsNotListed) {
    PlaceTowers();
    // At 0.05 seconds a frame, 11 frames make 0.55 seconds and 22 make 1.1. The later waits prove
    // something only while the zone's ticks come more often than that.
    World::SetFixedFrameDelta(0.05f);
    auto* zone = PlaceZone<DamageZone>("Zone", Vector3(0, 0, 0), 2.0f, R"({"_damage": 5, "_continuous": true})");
    MortalEntity* unit = Bystander(ArmyType::Enemy, Vector3(0.5f, 0, 0));
    World::StepFrames(11);
    // These two checks show that the zone has struck and lists the unit; without them the later
    // ones could pass on a zone that never worked.
    ASSERT_EQ(BlowsOf(unit).size(), 1u);
    ASSERT_EQ(zone->CharactersInCollision().size(), 1u);

    // Given back alive: its collider goes off with it, so no contact ends.
    unit->ReturnToPool();
    World::StepFrames(22);
    EXPECT_EQ(BlowsOf(unit).size(), 1u) << "no tick on the pooled copy";

    MortalEntity* next = Bystander(ArmyType::Enemy, Vector3(12.0f, 0, 0));
    ASSERT_EQ(next, unit) << "the same copy, in its next use, far from the zone";
    World::StepFrames(22);
    // unit and next are the same object, so this count covers both uses: still only the blow from
    // before the return.
    EXPECT_EQ(BlowsOf(unit).size(), 1u) << "no tick reaches the next use";
    EXPECT_TRUE(zone->CharactersInCollision().empty());
    // The cast is unchecked and relies on Bystander handing out a Character.
    EXPECT_FALSE(zone->IsInContact(static_cast<Character*>(next)));
}

}  // namespace
