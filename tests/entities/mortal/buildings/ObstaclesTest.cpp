/*
 * Breaks barrels, coins chests, level chests and totems in a pooled test world and checks what
 * each leaves behind. A test registers a template, takes a copy of it from the pool, then strikes
 * or kills that copy and reads the pool counts and the two event counters kept by the fixture. The
 * template has to be registered first, because copies are made from it. The totem tests build on
 * the same fixture with a template that also has a trigger and one effect per side.
 */
#include "entities/mortal/BarrelObstacle.h"
#include "entities/mortal/ChestObstacle.h"
#include "entities/mortal/CoinsChestObstacle.h"
#include "entities/mortal/TotemObstacle.h"

#include "core/app/BonusSequence.h"
#include "core/events/GameEvents.h"
#include "entities/effects/PooledPlacement.h"

#include "tests/entities/combat/ModificatorTestWorld.h"

#include <engine/physics/SphereCollider.h>

#include <string>
#include <vector>

using namespace CombatTests;

namespace {

/// A bonus level's sequence that lists its chests.
class ChestsSequence : public IBonusSequence {
public:
    // Not owned. The coins chest test empties this between its cases, so that one entry means one
    // registration.
    std::vector<CoinsChestObstacle*> chests;
    void RegisterCoinsChest(CoinsChestObstacle* chest) override { chests.push_back(chest); }
};

class ObstaclesTest : public ModificatorWorldTest {
protected:
    void SetUp() override {
        ModificatorWorldTest::SetUp();
        pools.AddTemplate<BarellDestructParticles>();
        pools.AddTemplate<CoinsChestParticles>();
        Count(GameEvents::OnCoinsChestDestroyed, coinsChestsDestroyed, 1);
        Count(GameEvents::OnInLevelCoinsChestDestroyed, inLevelChestsDestroyed, 2);
    }

    // The closure holds a reference to `counter`, so the counter must live as long as the
    // subscription; the fixture's members do.
    void Count(VEvent<>* event, int& counter, int token) {
        event->Subscribe(Handler<>::Closure(token, [&counter] { ++counter; }, "count"));
    }

    /// An obstacle template of class T (standing for the pool of Key) with `fields`.
    template <class T, class Key = T>
    T* Template(const std::string& fields = "{}") {
        // With a different Key, a request for the base type gives a T: the barrel test registers
        // BarrelObstacle under ObstacleBuilding and spawns by the latter.
        T* element = pools.AddUnitTemplate<T, Key>("GroundUnit");
        SetFields(*element, fields);
        return element;
    }

    /// A copy of T from its pool at `position`, given to `side` as the totem spell and the level do.
    template <class T>
    T* Take(ArmyType side, Vector3 position) {
        T* element = TakePooledAt<T>(position);
        Managers::CharacterManager::DistributeEntity(element, side);
        return element;
    }

    /// A blow of 100 from a player knight.
    void Strike(MortalEntity* target) {
        // The knight is placed on the first blow and reused after that, so a test that never
        // strikes has no extra unit in its world.
        if (striker == nullptr) {
            striker = Place<Knight>(ArmyType::Player, Vector3(0, 0, -3), FighterStats(100.0f, 100.0f));
        }
        target->Hit(*Blow(striker));
    }

    // Counts the splinters in use, which barrels and totems share.
    int TakenParticles() const { return pools.PoolOf<BarellDestructParticles>()->TakenCount(); }

    Knight* striker = nullptr;
    int coinsChestsDestroyed = 0;
    int inLevelChestsDestroyed = 0;
};

TEST_F(ObstaclesTest, AnObstacleHasItsOwnHitPointsWhateverStatsItWasCreatedWith) {
    auto* barrelTemplate = Template<BarrelObstacle, ObstacleBuilding>();
    struct Case {
        std::string fields;
        float hitPoints;
    };
    // Both cases edit the same template and fields that are not named keep their value, so the
    // case that relies on the untouched 30 comes first.
    for (const Case& c : {Case{"{}", 30.0f}, Case{"{\"_maxHitPoints\": 45}", 45.0f}}) {
        SCOPED_TRACE(c.fields);
        SetFields(*barrelTemplate, c.fields);  // the next copy is made from it
        // Spawned with 1000 hit points and 50 attack, of which nothing may remain: the barrel
        // keeps its own 30 or 45 and has no attack or aggro radius.
        auto* barrel = dynamic_cast<BarrelObstacle*>(Spawn<ObstacleBuilding>(ArmyType::Enemy, Vector3(1, 0, 0),
                                                                             FighterStats(1000.0f, 50.0f)));
        ASSERT_NE(barrel, nullptr);
        EXPECT_FLOAT_EQ(barrel->EntityData.MaxHitPoints(), c.hitPoints);
        EXPECT_FLOAT_EQ(barrel->EntityData.CurrentHitPoints, c.hitPoints);
        EXPECT_FLOAT_EQ(barrel->EntityData.CurrentStats.AttackPower, 0.0f);
        EXPECT_FLOAT_EQ(barrel->EntityData.CurrentStats.AggroRadius, 0.0f);
    }
}

TEST_F(ObstaclesTest, ABrokenBarrelSplintersWhereItStoodAndIsBackInItsPoolAtOnce) {
    Template<BarrelObstacle>();
    auto* barrel = Take<BarrelObstacle>(ArmyType::Enemy, Vector3(2, 0, 3));
    // One blow of 100 exceeds the barrel's 30 hit points, so it breaks at once.
    Strike(barrel);
    EXPECT_FALSE(barrel->IsAlive());
    // No frame is stepped before this check, so the return to the pool has to happen within the
    // hit itself. A totem, by contrast, waits a frame.
    EXPECT_EQ(pools.PoolOf<BarrelObstacle>()->TakenCount(), 0);
    ASSERT_EQ(TakenParticles(), 1);
    // The count of 1 above makes this lookup unambiguous: these are the splinters of this barrel.
    auto* splinters =
        pools.PoolOf<BarellDestructParticles>()->Container()->GetComponentInChildren<BarellDestructParticles>(false);
    ASSERT_NE(splinters, nullptr);
    EXPECT_EQ(splinters->transform()->position(), Vector3(2, 0, 3));
}

TEST_F(ObstaclesTest, AnImmortalCoinsChestTakesHitsForEverAndOnlyAMortalOneTellsOfItsEnd) {
    ChestsSequence sequence;
    // The instance is a local of this test, so it has to be cleared at the end, before `sequence`
    // goes out of scope.
    BonusSequence::SetInstance(&sequence);
    auto* chestTemplate = Template<CoinsChestObstacle>("{\"_energyCost\": 7}");
    struct Case {
        bool immortal;
    };
    // The immortal case must run first: the event counter is not reset between cases, so it is
    // expected to read 0 and then 1.
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.immortal ? "immortal" : "mortal");
        sequence.chests.clear();
        // This names one field, and the energy cost of 7 set on the template earlier is still
        // expected in both cases.
        SetFields(*chestTemplate, std::string("{\"_isImmortal\": ") + (c.immortal ? "true" : "false") + "}");
        auto* chest = Spawn<CoinsChestObstacle>(ArmyType::Enemy, Vector3(0, 0, 0), FighterStats(1000.0f));
        ASSERT_EQ(sequence.chests.size(), 1u) << "registered with the bonus level on its take";
        EXPECT_EQ(sequence.chests[0], chest);
        EXPECT_FLOAT_EQ(chest->EntityData.CurrentStats.EnergyCost, 7.0f);
        EXPECT_FLOAT_EQ(chest->EntityData.MaxHitPoints(), 30.0f);

        // Five blows make 500 damage against 30 hit points. The mortal chest breaks on the first,
        // and the other four hit a chest that is already broken, yet the event and the particles
        // must still count once.
        for (int i = 0; i < 5; ++i) Strike(chest);
        EXPECT_EQ(chest->IsAlive(), c.immortal);
        EXPECT_EQ(chest->gameObject()->activeSelf(), c.immortal) << "a broken chest is back in its pool";
        EXPECT_EQ(pools.PoolOf<CoinsChestParticles>()->TakenCount(), c.immortal ? 0 : 1);
        EXPECT_EQ(coinsChestsDestroyed, c.immortal ? 0 : 1);
    }
    EXPECT_EQ(inLevelChestsDestroyed, 0) << "a coins chest is not a level's chest";
    BonusSequence::ClearInstance(&sequence);
}

TEST_F(ObstaclesTest, ALevelChestBurstsIntoCoinsTellsTheLevelAndGoesBackToItsPool) {
    Template<ChestObstacle>("{\"_hp\": 150}");
    pools.AddTemplate<CoinsChestParticles>();
    auto* chest = Take<ChestObstacle>(ArmyType::Neutral, Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(chest->EntityData.MaxHitPoints(), 150.0f);
    // The first blow leaves 50 of the 150 hit points, and the second breaks the chest.
    Strike(chest);
    EXPECT_TRUE(chest->IsAlive());
    Strike(chest);
    EXPECT_FALSE(chest->IsAlive());
    EXPECT_EQ(inLevelChestsDestroyed, 1);
    // The mirror of the coins chest test: each kind of chest raises its own event and leaves the
    // other counter at 0.
    EXPECT_EQ(coinsChestsDestroyed, 0);
    EXPECT_EQ(pools.PoolOf<ChestObstacle>()->TakenCount(), 0);
    EXPECT_EQ(pools.PoolOf<CoinsChestParticles>()->TakenCount(), 1);
}

// Adds a totem template with real child objects, since the checks read the trigger's radius and
// the effects' active flags.
class TotemTest : public ObstaclesTest {
protected:
    /// A totem template: a trigger of radius 2 and the two sides' effects as children.
    void TotemTemplate() {
        auto* totem = Template<TotemObstacle>();
        GameObject* root = totem->gameObject();
        GameObject* trigger = GameObject::Create("Trigger");
        trigger->transform()->SetParent(root->transform(), false);
        auto* sphere = trigger->AddComponent<SphereCollider>();
        sphere->SetRadius(2.0f);
        sphere->SetIsTrigger(true);
        GameObject* playerFx = GameObject::Create("PlayerFx");
        GameObject* enemyFx = GameObject::Create("EnemyFx");
        playerFx->transform()->SetParent(root->transform(), false);
        enemyFx->transform()->SetParent(root->transform(), false);
        // The references are written into the JSON, so the collider and both effect objects must
        // exist before this call.
        SetFields(*totem, "{\"_triggerCollider\": " + RefTo(sphere) + ", \"_playerFx\": " + RefTo(playerFx) +
                              ", \"_enemyFx\": " + RefTo(enemyFx) + "}");
    }

    // Finds the effect by its child name, so `fx` must match a name given in TotemTemplate. It
    // reads the object's own flag, not that of its parents.
    static bool Shown(TotemObstacle* totem, const char* fx) {
        return totem->transform()->Find(fx)->gameObject()->activeSelf();
    }
};

TEST_F(TotemTest, ATotemShowsExactlyItsSidesEffect) {
    TotemTemplate();
    struct Case {
        ArmyType side;
        bool player;
    };
    // A neutral totem shows the enemy effect, so exactly one of the two is on in every case.
    for (const Case c : {Case{ArmyType::Player, true}, Case{ArmyType::Enemy, false}, Case{ArmyType::Neutral, false}}) {
        SCOPED_TRACE(static_cast<int>(c.side));
        auto* totem = Take<TotemObstacle>(c.side, Vector3(0, 0, 0));
        EXPECT_EQ(Shown(totem, "PlayerFx"), c.player);
        EXPECT_EQ(Shown(totem, "EnemyFx"), !c.player);
        // Puts the copy back so that the next side can reuse it; an effect left on from the
        // previous side would then fail the checks.
        totem->ReturnToPool();
    }
}

TEST_F(TotemTest, ABrokenTotemReachesNobodyAtOnceBurstsTheNextFrameAndComesBackFullSize) {
    TotemTemplate();
    auto* totem = Take<TotemObstacle>(ArmyType::Player, Vector3(4, 0, 0));
    ASSERT_NE(totem->TriggerCollider(), nullptr);
    EXPECT_FLOAT_EQ(totem->TriggerCollider()->radius(), 2.0f);

    totem->Die();
    EXPECT_FALSE(totem->IsAlive());
    // The radius drops to 0 within Die, while the totem is still taken from its pool, so it
    // reaches nobody during the frame it has left.
    EXPECT_FLOAT_EQ(totem->TriggerCollider()->radius(), 0.0f);
    EXPECT_EQ(pools.PoolOf<TotemObstacle>()->TakenCount(), 1);
    EXPECT_EQ(TakenParticles(), 0);
    // One frame later the totem is back in its pool and its splinters are out.
    World::Step();
    EXPECT_EQ(pools.PoolOf<TotemObstacle>()->TakenCount(), 0);
    EXPECT_EQ(TakenParticles(), 1);

    auto* again = Take<TotemObstacle>(ArmyType::Enemy, Vector3(0, 0, 0));
    EXPECT_EQ(again, totem) << "the same copy, for its next use";
    // This means something because it is the same object, whose radius was 0 after its death:
    // taking it again has to restore the 2.
    EXPECT_FLOAT_EQ(again->TriggerCollider()->radius(), 2.0f);
    EXPECT_TRUE(again->IsAlive());
}

}  // namespace
