// The unit kinds' own rules: the bomb's blast, the healer's choice, the
// catapult's marker, and who sees past front-line cells.
#include "core/events/GameEvents.h"
#include "core/storage/StorageTypes.h"
#include "entities/combat/AttackCommand.h"
#include "entities/combat/CombatTypes.h"
#include "entities/combat/SplashAttack.h"
#include "entities/effects/BombExplosionParticle.h"
#include "entities/effects/CatapultTargetParticle.h"
#include "entities/effects/CombatParticles.h"
#include "entities/effects/EffectTypes.h"
#include "entities/mortal/MortalEntitySkills.h"
#include "entities/neutral/NeutralEnergy.h"
#include "entities/mortal/Tower.h"
#include "entities/units/Archer.h"
#include "entities/units/CastleDefence.h"
#include "entities/units/Ballista.h"
#include "entities/units/Bomb.h"
#include "entities/units/BlendshapeAnimator.h"
#include <engine/render/SkinnedMeshRenderer.h>
#include "entities/units/Bomberman.h"
#include "entities/units/Catapult.h"
#include "entities/units/Cleric.h"
#include "entities/units/Dummy.h"
#include "entities/units/IDummyHost.h"
#include "entities/units/Knight.h"
#include "entities/units/Marksman.h"
#include "entities/units/RangeBot.h"
#include "entities/units/Wasp.h"
#include "entities/units/Wolf.h"

#include "meta/config/LeaderboardConfig.h"

#include "tests/entities/mortal/MortalTestWorld.h"
#include "tests/support/TestBattlefield.h"
#include "tests/support/BattlefieldTowers.h"

#include <engine/loop/Time.h>
#include <engine/physics/BoxCollider.h>
#include <engine/serialization/Instantiate.h>
#include <engine/serialization/JsonValue.h>
#include <engine/serialization/TemplateLoader.h>
#include <engine/serialization/TypeRegistry.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

using namespace MortalTests;

namespace {

/// The obstacle side of a training dummy: counts its dummy's deaths.
class DummyHostProbe : public Behaviour, public IDummyHost {
public:
    // A count and not a flag, so a death reported twice would show.
    int deaths = 0;
    void DummyDied() override { ++deaths; }
};

/// An active skill that fires whenever the energy is full.
class ReadySkill : public ActiveEntitySkill {
public:
    // Left empty because the Archer test looks at the bow that is drawn, not at what the skill
    // does.
    void UseSkill(AttackCommand&, MortalEntity*) override {}
};

// Adds to the mortal-entity world what these kinds need: effect, combat and storage types, a
// league for the towers, and a record of kills. Tests either spawn from templates registered in
// `pools` or build an entity by hand, in which case they must give it a side and then reset it.
class UnitClassesTest : public MortalWorldTest {
protected:
    void SetUp() override {
        MortalWorldTest::SetUp();
        RegisterEffectTypes();
        // The bomb's template carries its blast as a splash modificator.
        Vantu::Entities::RegisterCombatTypes();
        RegisterStorageTypes();
        // Towers take their health from the player's league.
        _leagues = TestSupport::BattlefieldTowers::UseLeague(1000);
        // Pairs are stored as victim first, killer second, in the order the kills happen; the
        // tests compare them in that order.
        GameEvents::OnMortalEntityKilled->Subscribe(Handler<MortalEntity*, MortalEntity*>::Closure(
            1, [this](MortalEntity* victim, MortalEntity* killer) { kills.emplace_back(victim, killer); }, "kills"));
    }

    /// A tower of `side` with a 2 × 2 × 2 box (its closest points lie 1 from its centre).
    Tower* MakeTower(ArmyType side, Vector3 position) {
        // Layer, place and collider are set before the Tower is added, and the side is given
        // before ResetEntity. No stats are passed in, because the health comes from the league set
        // up above.
        GameObject* object = GameObject::Create("Tower");
        object->SetLayer(LayerMask::NameToLayer("Tower"));
        object->transform()->SetPosition(position);
        object->AddComponent<BoxCollider>()->SetSize(Vector3(2, 2, 2));
        auto* tower = object->AddComponent<Tower>();
        Managers::CharacterManager::DistributeEntity(tower, side);
        tower->ResetEntity();
        return tower;
    }

    // The squared reach is the factor times the squared attack radius: with a radius of 2, a
    // factor of 1 gives 4 and so a reach of 2. The two particle templates are registered here too,
    // so a test needs no further setup for the blast.
    Bomb* AddBombTemplate(float radiusFactor) {
        Bomb* bomb = pools.AddUnitTemplate<Bomb>("GroundUnit");
        bomb->gameObject()->AddComponent<SplashAttack>()->RadiusFactor = radiusFactor;
        pools.AddTemplate<BombExplosionParticle>();
        pools.AddTemplate<SplashParticle>();
        return bomb;
    }

    // Filled by the subscription in SetUp, with the bomb's own death included.
    std::vector<std::pair<MortalEntity*, MortalEntity*>> kills;
    std::unique_ptr<LeaderboardConfig> _leagues;
};

// ---- Bomb ----

TEST_F(UnitClassesTest, ABombThatHitsATowerDiesAtOnceForTheTowersSideAndBlastsTheFirstNearTargetInReach) {
    AddBombTemplate(1.0f);  // reach: the attack radius 2
    pools.AddUnitTemplate<Knight>("GroundUnit");
    // The bomb stands at the origin and the others at 1.5, 1.8 and 2 from it, so all three lie
    // within its reach of 2 and only the order of the list can decide who is hit.
    auto* bomb = Spawn<Bomb>(ArmyType::Player, Vector3(0, 0, 0));
    Tower* tower = MakeTower(ArmyType::Enemy, Vector3(0, 0, 2));
    auto* nearer = Spawn<Knight>(ArmyType::Enemy, Vector3(1.5f, 0, 0));
    auto* farther = Spawn<Knight>(ArmyType::Enemy, Vector3(-1.8f, 0, 0));
    bomb->FindTargets();
    // The exact order matters, as the blast goes to the first entry in reach.
    ASSERT_EQ(bomb->NearTargets(), (std::vector<MortalEntity*>{nearer, farther, tower}));

    const float towerHealth = tower->EntityData.CurrentHitPoints;
    ASSERT_GT(towerHealth, 10.0f);
    // With -1 as the last argument the blow costs 10 hit points, as the checks below show. The
    // next test passes 1000 there to kill a unit of 100 outright.
    AttackCommand blow(bomb, 1.0f, -1.0f);
    bomb->StartAttackHit(blow, tower);

    // Exactly 10 and no more: the blast that follows must not strike the tower a second time.
    EXPECT_FLOAT_EQ(tower->EntityData.CurrentHitPoints, towerHealth - 10.0f) << "the blow itself";
    EXPECT_FALSE(bomb->IsAlive());
    // One kill, the bomb's own. The blast wounds the nearer knight but kills nobody.
    ASSERT_EQ(kills.size(), 1u);
    EXPECT_EQ(kills[0], std::make_pair(static_cast<MortalEntity*>(bomb), static_cast<MortalEntity*>(tower)))
        << "the kill is the tower's";
    EXPECT_FLOAT_EQ(nearer->EntityData.CurrentHitPoints, 90.0f) << "the first near target in reach";
    EXPECT_FLOAT_EQ(farther->EntityData.CurrentHitPoints, 100.0f) << "in reach too, but only one is hit directly";
}

TEST_F(UnitClassesTest, ABombWithEveryNearTargetOutOfReachExplodesWithoutHurtingAnyone) {
    AddBombTemplate(0.5f);  // squared reach 0.5 × 2² = 2: about 1.41 between the closest points
    pools.AddUnitTemplate<Knight>("GroundUnit");
    auto* bomb = Spawn<Bomb>(ArmyType::Player, Vector3(0, 0, 0));
    // Both knights stand 3 from the bomb: near enough for its search to list them, too far for a
    // blast that reaches about 1.41.
    auto* killer = Spawn<Knight>(ArmyType::Enemy, Vector3(3.0f, 0, 0));
    auto* bystander = Spawn<Knight>(ArmyType::Enemy, Vector3(0, 0, -3.0f));
    bomb->FindTargets();
    ASSERT_EQ(bomb->NearTargets().size(), 2u);

    // The bomb dies here from another unit's hit and not from its own attack, so the explosion has
    // to come from its death.
    AttackCommand lethal(killer, 1.0f, 1000.0f);
    bomb->Hit(lethal);

    ASSERT_EQ(kills.size(), 1u);
    EXPECT_EQ(kills[0].second, killer);
    // The killer is in the near-target list as well, and is spared only by the distance.
    EXPECT_FLOAT_EQ(killer->EntityData.CurrentHitPoints, 100.0f);
    EXPECT_FLOAT_EQ(bystander->EntityData.CurrentHitPoints, 100.0f);

    // The explosion shows where the bomb was, and the bomb is back in its
    // pool a moment later instead of lying there.
    Pool* effects = pools.PoolOf<BombExplosionParticle>();
    ASSERT_EQ(effects->TakenCount(), 1);
    // StepUntil is given 60 frames, but the bomb must be gone within 2, so it does not stay for
    // the usual sinking of a dead unit.
    const int frames = StepUntil([&] { return !bomb->gameObject()->activeSelf(); }, 60);
    EXPECT_LE(frames, 2);
    EXPECT_EQ(pools.PoolOf<Bomb>()->TakenCount(), 0);
}

// ---- Cleric ----

TEST_F(UnitClassesTest, AClericBetweenAWoundedAllyAndAnEnemyTowerTakesTheLaterInItsList) {
    pools.AddUnitTemplate<Cleric>("GroundUnit");
    pools.AddUnitTemplate<Knight>("GroundUnit");
    auto* cleric = Spawn<Cleric>(ArmyType::Player, Vector3(0, 0, 0));
    auto* wounded = Spawn<Knight>(ArmyType::Player, Vector3(1.5f, 0, 0));
    // Set by hand to half of the default 100, as an ally at full health would not be accepted as a
    // target.
    wounded->EntityData.CurrentHitPoints = 50.0f;
    Tower* tower = MakeTower(ArmyType::Enemy, Vector3(0, 0, 2));
    cleric->FindTargets();
    // A reference to the cleric's own list, so it shows the state left by the last FindTargets.
    const std::vector<MortalEntity*>& found = cleric->NearTargets();
    ASSERT_EQ(found.size(), 2u) << "its search sees its own side";

    // Compared with the last entry instead of a named unit: the rule is the place in the list,
    // whichever of the two ends up there.
    EXPECT_EQ(cleric->GetTargetForAttack(), found.back());

    // Its blows heal allies and hurt enemy towers.
    AttackCommand onAlly(cleric, 1.0f, -1.0f);
    // The same kind of command has opposite effects by target: the ally goes from 50 to 60, while
    // the tower loses 10.
    cleric->ApplyAttackHit(onAlly, wounded, cleric->Position());
    EXPECT_FLOAT_EQ(wounded->EntityData.CurrentHitPoints, 60.0f);
    const float towerHealth = tower->EntityData.CurrentHitPoints;
    AttackCommand onTower(cleric, 1.0f, -1.0f);
    cleric->ApplyAttackHit(onTower, tower, cleric->Position());
    EXPECT_FLOAT_EQ(tower->EntityData.CurrentHitPoints, towerHealth - 10.0f);
}

TEST_F(UnitClassesTest, AClericTakesOnlyWoundedAlliesThatAreNotTowersAndEnemyTowers) {
    auto* cleric = Place<Cleric>(ArmyType::Player, Vector3(0, 0, 0));
    // Lowers the health to 10 and hands the entity back, so it can wrap a Place call inside the
    // table.
    auto wounded = [](MortalEntity* entity) {
        entity->EntityData.CurrentHitPoints = 10.0f;
        return entity;
    };
    struct Case {
        const char* name;
        MortalEntity* target;
        bool accepted;
    };
    // The whole table is built before the first check, so the cleric is already down to 10 hit
    // points when it judges the others. Its own wound must not change their answers.
    const std::vector<Case> cases{
        {"wounded ally", wounded(Place<Knight>(ArmyType::Player, Vector3(1, 0, 0))), true},
        {"ally at full health", Place<Knight>(ArmyType::Player, Vector3(2, 0, 0)), false},
        {"wounded allied tower", wounded(Place<Tower>(ArmyType::Player, Vector3(3, 0, 0), FighterStats())), false},
        {"allied tower at full health", Place<Tower>(ArmyType::Player, Vector3(4, 0, 0)), false},
        {"enemy tower", Place<Tower>(ArmyType::Enemy, Vector3(5, 0, 0)), true},
        {"enemy unit", Place<Knight>(ArmyType::Enemy, Vector3(6, 0, 0)), false},
        {"wounded enemy unit", wounded(Place<Knight>(ArmyType::Enemy, Vector3(7, 0, 0))), false},
        {"itself, wounded", wounded(cleric), false},
        {"wounded, without a side", wounded(Place<Knight>(ArmyType::Player, Vector3(8, 0, 0), FighterStats(), false)),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cleric->ProcceedFoundedTarget(c.target), c.accepted);
    }
}

// ---- Catapult ----

TEST_F(UnitClassesTest, ACatapultAimsAtTheSpotItMarkedAndItsDeathMidAttackEndsTheMarker) {
    pools.AddUnitTemplate<Catapult>("GroundUnit");
    pools.AddUnitTemplate<Knight>("GroundUnit");
    pools.AddTemplate<CatapultTargetParticle>();
    auto* catapult = Spawn<Catapult>(ArmyType::Player, Vector3(0, 0, 0));
    // 1000 hit points keep the target alive for the whole test, so the attack cannot end because
    // its target died.
    auto* enemy = Spawn<Knight>(ArmyType::Enemy, Vector3(1.5f, 0, 0), FighterStats(1000.0f));
    catapult->FindTargets();
    World::Step();  // the first attack starts at the end of the first frame
    ASSERT_TRUE(catapult->IsInAttackCycle());
    // Kept in a local because the catapult drops its pointer on death, while the test goes on to
    // follow the marker back to its pool.
    CatapultTargetParticle* marker = catapult->TargetMarker();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->transform()->position(), Vector3(1.5f, 0, 0));
    // The largest float means the marker does not run out by itself; something has to end it.
    EXPECT_EQ(marker->GetLifeTime(), std::numeric_limits<float>::max());
    EXPECT_FLOAT_EQ(marker->MarkerColor().g, 0.39f) << "the player's colour";

    // Moved by 0.3 in the middle of the attack. Had the catapult followed its target, the aim
    // would now be at 1.8.
    enemy->transform()->SetPosition(Vector3(1.8f, 0, 0));
    EXPECT_EQ(catapult->GetTargetPosition(), Vector3(1.5f, 0, 0)) << "the spot, not the target, for the whole attack";

    catapult->Die();
    EXPECT_EQ(catapult->TargetMarker(), nullptr);
    // A lifetime of 0 replaces the endless one, so the marker's own expiry returns it to the pool.
    // If it kept the old value, it would stay on the field with no owner.
    EXPECT_EQ(marker->GetLifeTime(), 0.0f);
    StepUntil([&] { return !marker->gameObject()->activeSelf(); }, 120);
    EXPECT_EQ(pools.PoolOf<CatapultTargetParticle>()->TakenCount(), 0) << "the marker went back to its pool";
    EXPECT_FLOAT_EQ(enemy->EntityData.CurrentHitPoints, 1000.0f) << "a catapult deals no direct blow";
}

// ---- Dummy ----

TEST_F(UnitClassesTest, ADummyTellsTheHostAboveItOfItsDeathAndNeverCompletesAnAttack) {
    GameObject* obstacle = GameObject::Create("Obstacle");
    auto* host = obstacle->AddComponent<DummyHostProbe>();
    GameObject* object = GameObject::Create("Dummy");
    // Parented before the Dummy is added, so the host is already above it when the dummy starts
    // up.
    object->transform()->SetParent(obstacle->transform());
    auto* dummy = object->AddComponent<Dummy>();
    dummy->InitStats(FighterStats());
    // The same order as for the tower: stats, then side, then reset.
    Managers::CharacterManager::DistributeEntity(dummy, ArmyType::Enemy);
    dummy->ResetEntity();
    // With the largest float as the delay, the moment of the hit does not come, which is why no
    // attack completes.
    EXPECT_EQ(dummy->GetHitDelay(), std::numeric_limits<float>::max());

    dummy->Die();
    EXPECT_EQ(host->deaths, 1);
}

// ---- Air units ----

TEST_F(UnitClassesTest, AnAirUnitFallsFasterAndFasterToJustAboveTheGroundThenSinksFromThere) {
    pools.AddUnitTemplate<Wasp>("AirUnit");
    struct Case {
        float height;
        bool falls;
    };
    // Three starts around the end height of 0.1: well above it, exactly on it, and below it. The
    // last one has to be raised to 0.1 instead of falling.
    for (const Case c : {Case{3.0f, true}, Case{0.1f, false}, Case{0.05f, false}}) {
        SCOPED_TRACE("killed at " + std::to_string(c.height));
        auto* wasp = Spawn<Wasp>(ArmyType::Player, Vector3(0, c.height, 0));
        EXPECT_FLOAT_EQ(wasp->GetAnimationMoveSpeed(), 1.0f);
        wasp->Die();
        // Every later wait is measured from this moment, so after(0.6f) means 0.6 seconds after
        // death and not after the previous wait.
        const float diedAt = Time::time();
        auto height = [&] { return wasp->transform()->position().y; };
        auto after = [&](float seconds) { StepUntil([&] { return Time::time() - diedAt >= seconds; }, 1000); };

        // 0.25 lies inside the 0.3 seconds of standing still, so even the wasp at 0.05 has not
        // been moved yet.
        after(0.25f);
        EXPECT_FLOAT_EQ(height(), c.height) << "still, for the first 0.3 s";
        after(0.6f);
        std::vector<float> heights;
        // Four frames in a row give the heights whose differences show the speed of the fall.
        for (int i = 0; i < 4; ++i) {
            World::Step();
            heights.push_back(height());
        }
        if (c.falls) {
            // Below the start but above the end height: the samples must be taken in mid-fall, or
            // the comparison of speeds would mean nothing.
            EXPECT_LT(heights[3], c.height);
            EXPECT_GT(heights[3], AirUnit::FALL_END_HEIGHT);
            // The drop over the last frame against the drop over the first. At constant speed the
            // two would be equal.
            EXPECT_GT(heights[2] - heights[3], heights[0] - heights[1]) << "faster and faster";
        } else {
            for (float h : heights) EXPECT_FLOAT_EQ(h, AirUnit::FALL_END_HEIGHT) << "no fall: it waits to sink";
        }

        // Sinking from 0.1: 1.5 s still, then 0.8 down over 1 s, then the pool.
        float lowest = height();
        StepUntil([&] {
            // Checked before the height is read, since a parked wasp's position would spoil the
            // lowest value.
            if (!wasp->gameObject()->activeSelf()) return true;  // parked off the field
            lowest = std::min(lowest, height());
            return false;
        }, 1000);
        // 0.1 - 0.8 = -0.7. The height is sampled once a frame, so the last value seen may stop
        // slightly short of the full depth.
        EXPECT_NEAR(lowest, AirUnit::FALL_END_HEIGHT - Character::SINK_DEPTH, 0.02f);
        if (!c.falls) {
            // 0.3 still, 1.5 waiting and 1.0 sinking make 2.8 seconds. The wasp killed at 3.0 is
            // left out because its fall adds time.
            EXPECT_NEAR(Time::time() - diedAt, 0.3f + 1.5f + 1.0f, 0.05f);
        }
    }
}

// ---- Knock-back ----

TEST_F(UnitClassesTest, KnockBackMovesAWolfHalfAsMuchAsAKnight) {
    pools.AddUnitTemplate<Wolf>("GroundUnit");
    pools.AddUnitTemplate<Knight>("GroundUnit");
    auto* wolf = Spawn<Wolf>(ArmyType::Player, Vector3(0, 0, 0));
    auto* knight = Spawn<Knight>(ArmyType::Player, Vector3(5, 0, 0));
    // All three parts are non-zero, so the halving is checked sideways and upwards alike.
    const Vector3 push(10.0f, 20.0f, -4.0f);
    wolf->ApplyInteractionVelocity(push);
    knight->ApplyInteractionVelocity(push);
    // Without this, two zero velocities would satisfy the comparison below.
    EXPECT_NE(knight->InteractionVelocity, Vector3::zero());
    EXPECT_EQ(wolf->InteractionVelocity, knight->InteractionVelocity * 0.5f);
    // The upward part is checked on the rigidbody, as it has to be halved there too.
    EXPECT_FLOAT_EQ(wolf->Rigidbody.Get()->velocity().y, knight->Rigidbody.Get()->velocity().y * 0.5f);
}

// ---- Castle defender ----

TEST_F(UnitClassesTest, ACastleDefenderNeverWalksButTurnsToItsTarget) {
    auto field = TestSupport::TestBattlefield::Build();
    TestSupport::TestBattlefield::Bake(field);
    pools.AddUnitTemplate<CastleDefence>("GroundUnit");
    pools.AddUnitTemplate<Knight>("GroundUnit");
    // Both units get a move speed of 3, so the defender stands still by its own rule and not for
    // want of speed.
    MortalEntityStats walker = FighterStats();
    walker.MoveSpeed = 3.0f;
    const Vector3 defenderStart(-2, 0, -20);
    const Vector3 knightStart(2, 0, -20);
    auto* defender = Spawn<CastleDefence>(ArmyType::Player, defenderStart, walker);
    auto* knight = Spawn<Knight>(ArmyType::Player, knightStart, walker);
    // Turned away from the enemy at first. The direction to it is about (0.37, 0, 0.93), so the
    // dot product starts near -0.93 and has to rise above 0.9, which is within about 26 degrees.
    defender->transform()->SetForward(Vector3(0, 0, -1));
    Spawn<Knight>(ArmyType::Enemy, Vector3(0, 0, -15), FighterStats(1000.0f));
    StepUntil([] { return Time::time() >= 2.0f; }, 1000);

    // The defender must really have a target, or standing still would prove nothing.
    ASSERT_NE(defender->CurrentTargetForAttack(), nullptr);
    EXPECT_GT(Vector3::Distance(knight->Position(), knightStart), 1.0f) << "a knight walks to the same enemy";
    // Height is left out of the distance, so settling on the ground does not count as walking.
    const Vector3 moved = defender->Position() - defenderStart;
    EXPECT_LT(Vector3(moved.x, 0, moved.z).magnitude(), 0.05f);
    const Vector3 toEnemy = (Vector3(0, 0, -15) - defender->Position()).normalized();
    EXPECT_GT(Vector3::Dot(defender->transform()->forward(), Vector3(toEnemy.x, 0, toEnemy.z).normalized()), 0.9f);
}

TEST_F(UnitClassesTest, ACastleDefenderGoesForTheWeakestEnemyAndNeverForANeutralOne) {
    pools.AddUnitTemplate<CastleDefence>("GroundUnit");
    pools.AddUnitTemplate<Knight>("GroundUnit");
    auto* defender = Spawn<CastleDefence>(ArmyType::Player, Vector3(0, 0, 0));
    // The strong knight is near at 1.5, the weak one far at 4. Sorting by distance would put them
    // the other way round.
    auto* strong = Spawn<Knight>(ArmyType::Enemy, Vector3(1.5f, 0, 0), FighterStats(100.0f));
    auto* weak = Spawn<Knight>(ArmyType::Enemy, Vector3(0, 0, 4.0f), FighterStats(40.0f));
    // The neutral has 1 hit point and stands as near as the strong knight, with a collider on the
    // same layer as the units. If its side were ignored, it would come first in the list.
    GameObject* object = GameObject::Create("Neutral");
    object->SetLayer(LayerMask::NameToLayer("GroundUnit"));
    object->transform()->SetPosition(Vector3(-1.5f, 0, 0));
    object->AddComponent<SphereCollider>();
    auto* neutral = object->AddComponent<NeutralEnergy>();
    neutral->InitStats(FighterStats(1.0f));
    Managers::CharacterManager::DistributeEntity(neutral, ArmyType::Neutral);
    neutral->ResetEntity();

    defender->FindTargets();
    EXPECT_EQ(defender->NearTargets(), (std::vector<MortalEntity*>{weak, strong})) << "fewest hit points first";
    EXPECT_EQ(defender->CurrentTargetForAttack(), weak);
}

// ---- Archer ----

TEST_F(UnitClassesTest, AnArchersBowDrawsWithEachAttackAndItsSkillBowWithEachSkill) {
    // Has to come before the template is loaded, because the JSON names this type.
    TypeRegistry::RegisterComponent<ReadySkill>("ReadySkill");
    pools.AddUnitTemplate<Knight>("GroundUnit");
    // Loaded from JSON because the two bow fields are references to children, given by name. Each
    // child has its own mesh with a single "Pull" shape, so the two draws can be told apart.
    const auto json = JsonValue::Parse(R"({"name": "Archer", "layer": "GroundUnit", "components": [
        {"type": "Archer", "_blendshapeAnimatorDefault": {"ref": "Bow", "type": "BlendshapeAnimator"},
                           "_blendshapeAnimatorSkill": {"ref": "SkillBow", "type": "BlendshapeAnimator"}},
        {"type": "SphereCollider"}, {"type": "ReadySkill"}],
      "children": [{"name": "Bow", "components": [{"type": "SkinnedMeshRenderer", "blendShapes": [{"name": "Pull"}]},
                       {"type": "BlendshapeAnimator", "_blendshapeKeys": [{"KeyName": "Pull", "PlayTime": 100}]}]},
                   {"name": "SkillBow", "components": [{"type": "SkinnedMeshRenderer", "blendShapes": [{"name": "Pull"}]},
                       {"type": "BlendshapeAnimator", "_blendshapeKeys": [{"KeyName": "Pull", "PlayTime": 100}]}]}]})");
    ASSERT_TRUE(json.has_value());
    std::string error;
    GameObject* original = TemplateLoader::Load(*json, "Test/Archer", "Archer.json", "Archer", error);
    ASSERT_NE(original, nullptr) << error;
    auto* archer = Instantiate(original, Vector3(0, 0, 0), Quaternion::identity())->GetComponent<Archer>();
    MortalEntityStats stats = FighterStats();
    // One attack gains 10 of a maximum of 10, so the energy is full after the first blow and
    // ReadySkill can fire at the next check.
    stats.SkillData.MaxEnergy = 10.0f;
    stats.SkillData.GainByAttack = 10.0f;
    archer->InitStats(stats);
    Managers::CharacterManager::DistributeEntity(archer, ArmyType::Player);
    archer->ResetEntity();
    // Called by hand, since this archer was made with Instantiate and did not come out of a pool.
    archer->TakenFromPool();
    Spawn<Knight>(ArmyType::Enemy, Vector3(1.5f, 0, 0), FighterStats(1000.0f));
    // The search returns the first match, and "Bow" stands before "SkillBow" in the template. The
    // ASSERT below makes sure the two are not the same.
    auto* bow = archer->gameObject()->GetComponentInChildren<BlendshapeAnimator>();
    auto* skillBow = archer->transform()->Find("SkillBow")->gameObject()->GetComponent<BlendshapeAnimator>();
    ASSERT_NE(bow, skillBow);

    archer->FindTargets();
    // The first attack fills the energy; the next check fires the skill instead.
    // Both draws are slow enough to be still under way when the skill fires.
    const auto drawn = [](BlendshapeAnimator* animator) { return animator->Renderer()->GetBlendShapeWeight(0) > 0.0f; };
    // The skill bow is the later of the two to move, so waiting for it means the normal attack has
    // already begun.
    StepUntil([&] { return drawn(skillBow); }, 200);
    EXPECT_TRUE(drawn(bow));
    EXPECT_TRUE(drawn(skillBow));
}

// ---- Sight past front-line cells ----

TEST_F(UnitClassesTest, TheShootersSeePastCellsThatOnlyBlockWalking) {
    using BlockActions = FrontLineGridPoint::BlockActions;
    const Vector3 at(0, 0, 0);
    // They may share one spot, because the question asked below depends on the kind of block and
    // not on where the shooter stands.
    const std::vector<std::pair<const char*, MortalEntity*>> shooters{
        {"Archer", Place<Archer>(ArmyType::Player, at)},       {"Ballista", Place<Ballista>(ArmyType::Player, at)},
        {"Bomberman", Place<Bomberman>(ArmyType::Player, at)}, {"Cleric", Place<Cleric>(ArmyType::Player, at)},
        {"Marksman", Place<Marksman>(ArmyType::Player, at)},   {"RangeBot", Place<RangeBot>(ArmyType::Player, at)},
    };
    for (const auto& [name, shooter] : shooters) {
        SCOPED_TRACE(name);
        // A cell that blocks walking alone lets a shot through; one that blocks walking and
        // attacks stops shooters as well.
        EXPECT_TRUE(shooter->IsBlockActionsAllowed(BlockActions::Walk));
        EXPECT_FALSE(shooter->IsBlockActionsAllowed(BlockActions::WalkAndAttack));
    }
    auto* knight = Place<Knight>(ArmyType::Player, at);
    EXPECT_FALSE(knight->IsBlockActionsAllowed(BlockActions::Walk)) << "the others see past no blocking cell";
}

}  // namespace
