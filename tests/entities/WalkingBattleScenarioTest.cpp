// A battle on the test battlefield: both sides' melee and ranged units start
// at their start points, walk through the ridge's gaps towards the enemy's
// towers, fight on the way and die into the ground; the enemy's towers are
// spent one after the other. And a unit knocked off the field falls and dies.
#include "core/app/IGameService.h"
#include "core/events/GameEvents.h"
#include "core/storage/StorageTypes.h"
#include "entities/effects/EffectTypes.h"
#include "entities/mortal/Tower.h"
#include "entities/units/Archer.h"
#include "entities/units/Knight.h"
#include "entities/units/NavigationService.h"
#include "core/config/CastlesConfig.h"

#include "tests/support/LevelGame.h"
#include "tests/entities/mortal/MortalTestWorld.h"
#include "tests/support/BattlefieldTowers.h"
#include "tests/support/TestBattlefield.h"

#include <engine/loop/Time.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

using namespace MortalTests;

namespace {

/// What one unit's life looked like, as far as the battle's claims go.
struct Life {
    // A raw pointer to a pooled unit: it stays readable after the unit's return, when the object
    // is inactive.
    Character* unit = nullptr;
    bool crossedTheRidge = false;
    // Negative means it has not happened yet, here and in returnedAt.
    float diedAt = -1.0f;
    // Neither height means anything until diedAt is set; Watch fills both in the frame it first
    // sees the unit dead.
    float heightAtDeath = 0.0f;
    float lowest = 0.0f;
    float returnedAt = -1.0f;
};

class WalkingBattleScenarioTest : public MortalWorldTest {
protected:
    void SetUp() override {
        MortalWorldTest::SetUp();
        RegisterEffectTypes();
        RegisterStorageTypes();
        World::SetFixedFrameDelta(0.05f);
        _league = TestSupport::BattlefieldTowers::UseLeague(100);
        // Configs is handed the bare pointer, and the fixture's unique_ptr keeps the object alive
        // until after TearDown.
        _castles = ScriptableObject::CreateInstance<Configs::CastlesConfig>();
        Configs::Set<Configs::CastlesConfig>(_castles.get());
        Services::Provide<IGameService>(&game);
        sequence.MakeCurrent();

        field = TestSupport::TestBattlefield::Build();
        GameObject* services = GameObject::Create("Services");
        navigation = services->AddComponent<NavigationService>();
        // Units fall when knocked off the field, and stand upright.
        for (Character* unit : std::initializer_list<Character*>{pools.AddUnitTemplate<Knight>("GroundUnit"),
                                                                 pools.AddUnitTemplate<Archer>("GroundUnit")}) {
            // Set on the templates before any walker is spawned. The fall test depends on gravity:
            // without it a knight pushed off the field would not come down.
            auto* body = unit->gameObject()->GetComponent<::Rigidbody>();
            body->SetUseGravity(true);
            body->SetConstraints(RigidbodyConstraints::FreezeRotation);
        }
    }

    void TearDown() override {
        sequence.ClearCurrent();
        MortalWorldTest::TearDown();
    }

    /// The ground units' agent kind, baked from the field's ground and rocks.
    void Bake() {
        // The mask comes from the built field, so Build has to run first. A failed ASSERT leaves
        // only this helper, hence the ASSERT_NO_FATAL_FAILURE around each call.
        navigation->Bake({Vantu::NavigationAgentSettings(0, LayerMask(field.navigationMask))});
        ASSERT_EQ(navigation->Surfaces().size(), 1u);
    }

    // Spawns a unit and starts its record. The returned reference points into the vector, so it
    // holds only until the next Walker call, which may move the records.
    template <class T>
    Life& Walker(ArmyType side, Vector3 offset, float attackRadius) {
        MortalEntityStats stats = FighterStats(60.0f, 10.0f);
        stats.MoveSpeed = 3.0f;
        stats.AttackRadius = attackRadius;
        const int index = side == ArmyType::Player ? 0 : 1;
        lives.push_back(Life{Spawn<T>(side, field.startPoints[index] + offset, stats)});
        return lives.back();
    }

    /// One frame, then what it changed in every unit's life.
    void StepAndWatch() {
        // Taken before the frame so that Watch can tell a crossing by the change in z. Entry i
        // belongs to lives[i], so no walker may be added in between.
        std::vector<Vector3> before;
        for (const Life& life : lives) before.push_back(life.unit->Position());
        World::Step();
        for (std::size_t i = 0; i < lives.size(); ++i) Watch(lives[i], before[i]);
    }

    // Follows a life through its stages: walking, dead and sinking, back in the pool. The later
    // stages return early, so the rock and ridge checks see only living units.
    void Watch(Life& life, Vector3 before) {
        Character* unit = life.unit;
        // The object stays inactive after its return, so without this the time would be
        // overwritten in each later frame.
        if (life.returnedAt >= 0.0f) return;
        if (!unit->gameObject()->activeSelf()) {
            life.returnedAt = Time::time();
            return;
        }
        const Vector3 now = unit->Position();
        if (life.diedAt < 0.0f && !unit->IsAlive()) {
            life.diedAt = Time::time();
            life.heightAtDeath = now.y;
            // Starts from the height at death, not the initial 0: a unit that died at 1.0 and sank
            // to 0.2 would otherwise report 0.
            life.lowest = now.y;
        }
        if (life.diedAt >= 0.0f) {
            life.lowest = std::min(life.lowest, now.y);
            return;
        }
        for (const Bounds& rock : field.obstacles) {
            // Height is ignored and the bounds are strict, so a position exactly on a rock's edge
            // passes.
            const bool inside = std::abs(now.x - rock.center.x) < rock.extents.x &&
                                std::abs(now.z - rock.center.z) < rock.extents.z;
            EXPECT_FALSE(inside) << unit->name() << " walked into a rock at " << now.x << ", " << now.z;
        }
        // The ridge lies along z = 0, and 0 counts as the positive side, so going from -0.1 to 0
        // is a crossing. The x is read after the step; walking at speed 3 for 0.05 s, the unit is
        // then at most about 0.15 past the line.
        if ((before.z < 0.0f) != (now.z < 0.0f)) {
            life.crossedTheRidge = true;
            const float x = std::abs(now.x);
            EXPECT_TRUE(x > 2.0f && x < 6.0f) << unit->name() << " crossed the ridge at x " << now.x;
        }
    }

    TestSupport::TowerBattleSequence sequence;
    TestSupport::LevelGame game;
    TestSupport::TestBattlefield::Layout field;
    NavigationService* navigation = nullptr;
    std::vector<Life> lives;
    std::unique_ptr<LeaderboardConfig> _league;
    std::unique_ptr<Configs::CastlesConfig> _castles;
};

}  // namespace

TEST_F(WalkingBattleScenarioTest, BothSidesWalkThroughTheGapsFightSinkAndTheEnemysTowersAreSpent) {
    ASSERT_NO_FATAL_FAILURE(Bake());
    const auto towers = TestSupport::BattlefieldTowers::Place(field, sequence);
    const std::array<Tower*, 2>& enemyTowers = towers[1];

    // The player's side outnumbers the enemy's two to one.
    for (float x : {-3.0f, -1.0f, 1.0f, 3.0f}) Walker<Knight>(ArmyType::Player, Vector3(x, 0, 0), 2.0f);
    for (float x : {-2.0f, 2.0f}) Walker<Archer>(ArmyType::Player, Vector3(x, 0, -2), 5.0f);
    for (float x : {-1.0f, 1.0f}) Walker<Knight>(ArmyType::Enemy, Vector3(x, 0, 0), 2.0f);
    Walker<Archer>(ArmyType::Enemy, Vector3(0, 0, 2), 5.0f);

    // Both outcomes have to count as invaded, since the checks below expect one tower destroyed
    // and the other in loot mode. The 120 s limit makes a stalled battle fail at the ASSERT
    // instead of running on.
    auto spent = [&] { return enemyTowers[0]->IsInvaded() && enemyTowers[1]->IsInvaded(); };
    while (!spent() && Time::time() < 120.0f) StepAndWatch();
    // Let the last of the dead finish sinking.
    const float end = Time::time() + 4.0f;
    while (Time::time() < end) StepAndWatch();

    ASSERT_TRUE(spent()) << "by the end of two minutes";
    const int destroyed = static_cast<int>(enemyTowers[0]->IsDestroyed()) + enemyTowers[1]->IsDestroyed();
    const int looted = static_cast<int>(enemyTowers[0]->IsTowerLootMode()) + enemyTowers[1]->IsTowerLootMode();
    EXPECT_EQ(destroyed, 1) << "the first spent enemy tower is destroyed";
    EXPECT_EQ(looted, 1) << "the enemy's last one is looted until the game is over";

    std::map<ArmyType, int> crossed, died;
    for (const Life& life : lives) {
        SCOPED_TRACE(life.unit->name());
        ArmyType side = ArmyType::Neutral;
        life.unit->TryGetArmyType(side);
        if (life.crossedTheRidge) ++crossed[side];
        if (life.diedAt < 0.0f) continue;
        ++died[side];
        // 1.5 s where it fell, then 0.8 into the ground over 1 s, then its pool.
        ASSERT_GE(life.returnedAt, 0.0f) << "a dead unit goes back to its pool";
        // 1.5 s lying plus 1 s sinking makes 2.5 s. Both times are read once a frame, so the
        // margin is three frames of 0.05 s.
        EXPECT_NEAR(life.returnedAt - life.diedAt, 2.5f, 0.15f);
        EXPECT_NEAR(life.lowest, life.heightAtDeath - Character::SINK_DEPTH, 0.1f);
    }
    EXPECT_GE(crossed[ArmyType::Player], 1) << "the towers were reached through the ridge";
    EXPECT_GE(died[ArmyType::Player] + died[ArmyType::Enemy], 2);
    EXPECT_GE(died[ArmyType::Enemy], 1);
}

TEST_F(WalkingBattleScenarioTest, AUnitKnockedOffTheFieldFallsAndDiesBelowMinusTen) {
    ASSERT_NO_FATAL_FAILURE(Bake());
    Life& life = Walker<Knight>(ArmyType::Player, Vector3(18.0f, 0, 0), 2.0f);
    Knight* knight = static_cast<Knight*>(life.unit);
    int deaths = 0;
    float heightAtDeathReport = 0.0f;
    GameEvents::OnMortalEntityDied->Subscribe(Handler<MortalEntity*>::Closure(
        7, [&](MortalEntity* entity) {
            // Other deaths are ignored, and a count rather than a flag shows a second report. The
            // height is taken inside the event because the body goes on sinking afterwards.
            if (entity != knight) return;
            ++deaths;
            heightAtDeathReport = entity->Position().y;
        }, "falls"));
    StepUntil([] { return Time::time() >= 0.5f; }, 100);  // past the grace time after spawning
    ASSERT_TRUE(knight->IsGrounded());

    // StepAndWatch has to drive the loop that follows: Watch is what sets returnedAt, which ends
    // it before the 20 s limit.
    knight->ApplyInteractionVelocity(Vector3(30.0f, 400.0f, 0.0f));
    while (life.returnedAt < 0.0f && Time::time() < 20.0f) StepAndWatch();

    EXPECT_EQ(deaths, 1);
    EXPECT_LT(heightAtDeathReport, Character::FALL_DEATH_HEIGHT) << "it died only once below the field";
    // Some overshoot is allowed because the simulation moves in frames: two units in 0.05 s covers
    // a fall of up to 40 units a second.
    EXPECT_GT(heightAtDeathReport, Character::FALL_DEATH_HEIGHT - 2.0f) << "and as soon as it got there";
    EXPECT_GE(life.returnedAt, 0.0f) << "then sank and went back to its pool";
    EXPECT_EQ(pools.PoolOf<Knight>()->TakenCount(), 0);
}
