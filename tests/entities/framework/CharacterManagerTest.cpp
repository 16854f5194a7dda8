/*
 * Follows CharacterManager from a request for an entity to the events that announce it. The
 * fixture provides fake game, scene and pool services, and handlers on the game events append a
 * name to raised, so a test can compare the whole sequence in order. A creation takes a probe from
 * the fake pool, runs the caller's callback, registers the side, applies the stats, activates the
 * entity and raises the events. The probes' own records show what state the entity was in during
 * its reset and how its physics was switched.
 */
#include "entities/framework/CharacterManager.h"

#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/events/GameEvents.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyExtensions.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/units/Character.h"
#include "entities/units/StatsManager.h"
#include "entities/units/UnitsStatsTypes.h"

#include "tests/entities/framework/BattleEntityFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Vantu;
using namespace Vantu::Entities;
using namespace FrameworkTests;
using Vantu::Managers::CharacterManager;
using T = MortalEntityType;

namespace {

class CharacterManagerTest : public BattleEntityTest {
protected:
    void SetUp() override {
        BattleEntityTest::SetUp();
        // A tower's registration reads its health from the league and the deck's power.
        Configs::Set<Remote::RemoteVersionConfigs>(_versions.get());
        RegisterUnitsStatsTypes();
        Managers::StatsManager::Init();
        // Requests name the real kinds, and the pools answer with probes. No pool is added for
        // Archer, which the test of the failing creation relies on.
        _pools.AddPool<Knight, ProbeKnight>();
        _pools.AddPool<Tower, ProbeTower>();
        // SetUp leaves all conditions for the character announcement met; a test that wants it
        // withheld switches one of them off.
        _game.levelStarted = true;
        Services::Provide<IGameService>(&_game);
        Services::Provide<ISceneService>(&_scene);
        Services::Provide<IPoolService>(&_pools);
        Record("OnMortalEntityArmyRegistered", GameEvents::OnMortalEntityArmyRegistered);
        Record("OnMortalEntityPreCreated", GameEvents::OnMortalEntityPreCreated);
        Record("OnMortalEntityCreated", GameEvents::OnMortalEntityCreated);
        Record("OnPlayerMortalEntityCreated", GameEvents::OnPlayerMortalEntityCreated);
        Record("OnEnemyMortalEntityCreated", GameEvents::OnEnemyMortalEntityCreated);
        // This event is a value combined with + and assigned back, not a pointer to a hub event,
        // so it cannot go through Record. It appends to the same raised list, which keeps its
        // place in the sequence visible.
        GameEvents::OnCharacterCreated =
            GameEvents::OnCharacterCreated +
            Handler<Character*>::Closure(++_token, [this](Character*) { raised.push_back("OnCharacterCreated"); },
                                         "Recorder");
    }

    // The token is raised before each use, so no two handlers share one. The name is kept as a
    // bare pointer, so it must be a string that outlives the handler, as the literals in SetUp do.
    void Record(const char* name, VEvent<MortalEntity*>* event) {
        ASSERT_NE(event, nullptr) << name;
        event->Subscribe(Handler<MortalEntity*>::Closure(
            ++_token, [this, name](MortalEntity*) { raised.push_back(name); }, "Recorder"));
    }

    // Fills in only the hit points; 120 is a marker value that the first test looks for on the
    // created entity.
    static CharacterManager::MortalEntityCreateData Data(ArmyType side, T type) {
        MortalEntityStats stats;
        stats.MaxHitPoints = 120.0f;
        return CharacterManager::MortalEntityCreateData(side, type, stats);
    }

    std::vector<std::string> raised;
    std::unique_ptr<Remote::RemoteVersionConfigs> _versions =
        ScriptableObject::CreateInstance<Remote::RemoteVersionConfigs>();
    FakePoolService _pools;
    FakeGameService _game;
    FakeSceneService _scene;
    std::uintptr_t _token = 0;
};

}  // namespace

// With the flag left at its default, a battle scene and a started level, this is the full
// sequence. The other tests compare against shorter forms of it.
TEST_F(CharacterManagerTest, ACharacterIsSetUpWhileInactiveThenActivatedAndAnnouncedInOrder) {
    struct Seen {
        bool active, statsInited, hasArmy;
    };
    std::vector<Seen> seen;
    // The callback notes the entity's state and also writes into raised, so its turn can be
    // compared with the events: it comes first, while the entity is inactive and has neither stats
    // nor army.
    MortalEntity* created = CharacterManager::CreateMortalEntity(Data(ArmyType::Player, T::Knight), [&](MortalEntity* e) {
        seen.push_back({e->gameObject()->activeSelf(), e->EntityData.StatsInited, e->GetArmyController() != nullptr});
        raised.push_back("preCreate");
    });

    auto* knight = dynamic_cast<ProbeKnight*>(created);
    ASSERT_NE(knight, nullptr);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].active);
    EXPECT_FALSE(seen[0].statsInited);
    EXPECT_FALSE(seen[0].hasArmy);
    EXPECT_EQ(raised, (std::vector<std::string>{"preCreate", "OnMortalEntityArmyRegistered", "OnMortalEntityPreCreated",
                                                "OnCharacterCreated", "OnMortalEntityCreated",
                                                "OnPlayerMortalEntityCreated"}));

    // The reset of this use saw the stats and the side already set.
    ASSERT_FALSE(knight->resets.empty());
    EXPECT_TRUE(knight->resets.back().statsInited);
    EXPECT_TRUE(knight->resets.back().hasArmy);
    EXPECT_TRUE(knight->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(knight->EntityData.BasicStats().MaxHitPoints, 120.0f);
    EXPECT_EQ(knight->GetArmyController(), ArmyExtensions::GetArmyController(ArmyType::Player));
    ASSERT_EQ(knight->GetArmyController()->AllCharacters().size(), 1u);
    // Every reset switches the body off; the creation switches it on last.
    EXPECT_EQ(knight->physicStates, (std::vector<bool>{false, false, true}));
}

// Each case turns off exactly one of the three conditions and leaves the other two on, so a check
// that ignored one of them would fail in its own case.
TEST_F(CharacterManagerTest, TheCharacterAnnouncementNeedsTheFlagABattleSceneAndAStartedLevel) {
    struct Case {
        const char* name;
        bool send, gameScene, levelStarted;
    };
    for (const Case& c : {Case{"not asked", false, true, true}, Case{"menu scene", true, false, true},
                          Case{"level not started", true, true, false}}) {
        SCOPED_TRACE(c.name);
        // The recorder keeps adding across cases, so the list is emptied before the next creation.
        raised.clear();
        _scene.gameScene = c.gameScene;
        _game.levelStarted = c.levelStarted;
        auto data = Data(ArmyType::Enemy, T::Knight);
        data.SendCharacterCreatedCallback = c.send;

        auto* knight = dynamic_cast<ProbeKnight*>(CharacterManager::CreateMortalEntity(data));

        ASSERT_NE(knight, nullptr);
        // Only OnCharacterCreated is missing; the general events and the one for the enemy's side
        // are still raised.
        EXPECT_EQ(raised, (std::vector<std::string>{"OnMortalEntityArmyRegistered", "OnMortalEntityPreCreated",
                                                    "OnMortalEntityCreated", "OnEnemyMortalEntityCreated"}));
        ASSERT_FALSE(knight->physicStates.empty());
        EXPECT_TRUE(knight->physicStates.back()) << "switched on once created";
    }
}

// Two events fall away for different reasons: a tower is not a character, and Neutral has no
// created event of its own as the player and the enemy do.
TEST_F(CharacterManagerTest, ANeutralBuildingIsOnlyAnnouncedAsCreated) {
    MortalEntity* tower = CharacterManager::CreateMortalEntity(Data(ArmyType::Neutral, T::Tower));

    ASSERT_NE(dynamic_cast<ProbeTower*>(tower), nullptr);
    EXPECT_EQ(raised, (std::vector<std::string>{"OnMortalEntityArmyRegistered", "OnMortalEntityPreCreated",
                                                "OnMortalEntityCreated"}));
    // The tower is in the army's full list but not among its characters, so the two lists must not
    // be taken for each other.
    EXPECT_EQ(tower->GetArmyController()->GetCount(), 1);
    EXPECT_TRUE(tower->GetArmyController()->AllCharacters().empty());
}

// An empty list shows that the failure comes before registration, so listeners do not hear of an
// entity that was never delivered.
TEST_F(CharacterManagerTest, AKindWithoutAPoolFailsBeforeAnythingIsAnnounced) {
    EXPECT_ANY_THROW(CharacterManager::CreateMortalEntity(Data(ArmyType::Player, T::Archer)));
    EXPECT_TRUE(raised.empty());
}

// The tower is placed directly in the scene, without the pool or the creation path. Distribution
// has to do both halves: set the tower's controller and add the tower to that side's list.
TEST_F(CharacterManagerTest, DistributingMovesAPlacedEntityToTheSidesRegistry) {
    auto* tower = Spawn<ProbeTower>();
    CharacterManager::DistributeEntity(tower, ArmyType::Enemy);
    EXPECT_EQ(tower->GetArmyController(), ArmyExtensions::GetArmyController(ArmyType::Enemy));
    EXPECT_EQ(ArmyExtensions::GetArmyController(ArmyType::Enemy)->GetCount(), 1);
}

TEST_F(CharacterManagerTest, WithoutGivenStatsTheKindGetsTheStatsRegistrysStatsForItsSide) {
    RegisterUnitsStatsTypes();
    Managers::StatsManager::Init();
    const MortalEntityStats expected = Managers::StatsManager::GetStats(T::Knight, ArmyType::Player);
    // Without this guard, a registry that returned zeros would let the comparisons below pass by
    // matching zero with zero.
    ASSERT_GT(expected.MaxHitPoints, 0.0f);

    // This overload takes no stats, so the values must come from the registry for this kind and
    // side rather than from the 120 used by Data.
    MortalEntity* knight = CharacterManager::CreateMortalEntity(ArmyType::Player, T::Knight);

    ASSERT_NE(knight, nullptr);
    EXPECT_FLOAT_EQ(knight->EntityData.BasicStats().MaxHitPoints, expected.MaxHitPoints);
    EXPECT_FLOAT_EQ(knight->EntityData.BasicStats().AttackPower, expected.AttackPower);
    EXPECT_EQ(raised.back(), "OnPlayerMortalEntityCreated");
}
