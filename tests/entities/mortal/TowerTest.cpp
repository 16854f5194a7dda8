/*
 * Drives towers through blows, heals, invasions and the end of the game, and checks their state,
 * the events they raise and the look they show. The fixture builds a tower from a JSON template,
 * gives it a side and runs one frame so that the battle sequence lists it; the tests then hit it
 * directly. Recorders subscribed during set-up fill `counts` and `damages`, and the tests read
 * those back. League, side power and level feed into a tower's health, so a test sets them before
 * it makes the tower. The fixture is fresh for each test but not for each case of a loop, so loops
 * reset what their cases share.
 */
#include "entities/mortal/Tower.h"
#include "entities/units/BlendshapeAnimator.h"

#include <engine/render/SkinnedMeshRenderer.h>

#include "core/app/BattleSequence.h"
#include "core/app/IGameService.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/DifficultyManager.h"
#include "core/managers/LevelsManager.h"
#include "core/storage/StorageTypes.h"
#include "entities/combat/AttackCommand.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyExtensions.h"
#include "entities/framework/army/ArmySettings.h"
#include "entities/mortal/MountPoint.h"
#include "entities/mortal/TowerHealthStates.h"
#include "entities/units/Knight.h"
#include "entities/units/MortalEntitySettings.h"
#include "core/config/CastlesConfig.h"
#include "meta/config/LeaderboardConfig.h"

#include "tests/support/LevelGame.h"
#include "tests/entities/mortal/MortalTestWorld.h"
#include "tests/support/BattleSceneFake.h"
#include "tests/support/BattlefieldTowers.h"

#include <engine/physics/BoxCollider.h>
#include <engine/render/Renderer.h>
#include <engine/render/RenderTypes.h>
#include <engine/serialization/Instantiate.h>
#include <engine/serialization/JsonValue.h>
#include <engine/serialization/TemplateLoader.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace MortalTests;

namespace {

/// The towers of a battle as the classic sequence lists them; it never
/// becomes the level sequence, and aims no one at a tower.
class TowerSequence : public TestSupport::TowerBattleSequence {
public:
    // Clears the out parameter as well as returning false, so a caller that reads `tower` gets
    // null and not a leftover pointer.
    bool TryGetNearTower(MortalEntity*, Tower*& tower) override {
        tower = nullptr;
        return false;
    }
};

/// A knight that notes the knock-backs it is given, in the order of all probes.
class PushProbe : public Knight {
public:
    // One list shared by the probes, which is what keeps the order between different probes. Being
    // a function-local static it outlives a test's fixture, so a test must clear it before it
    // counts pushes.
    static std::vector<std::pair<PushProbe*, Vector3>>& Pushes() {
        static std::vector<std::pair<PushProbe*, Vector3>> pushes;
        return pushes;
    }
    // Records the velocity without passing it on to Knight, so the push itself is noted and not
    // carried out.
    void ApplyInteractionVelocity(Vector3 velocity) override { Pushes().emplace_back(this, velocity); }
};

class TowerTest : public MortalWorldTest {
protected:
    /// A level kind set by a test counts while a battle scene is current.
    TestSupport::BattleSceneFake battleScene{true};

    // The base world is set up first and the recorders come last, so they start counting before
    // any test makes a tower.
    void SetUp() override {
        MortalWorldTest::SetUp();
        RegisterStorageTypes();
        // The fixture keeps the league config alive; a test that needs another tower health writes
        // to `Leagues[0]` through this pointer.
        _leagues = TestSupport::BattlefieldTowers::UseLeague(1000);
        _castles = ScriptableObject::CreateInstance<Configs::CastlesConfig>();
        // Configs receives the raw pointer while `_castles` stays the owner. The defender test
        // flips `UseCastleDefence` on this same object, with no second call to Set.
        Configs::Set<Configs::CastlesConfig>(_castles.get());
        Services::Provide<IGameService>(&game);
        BattleSequence::SetInstance(&sequence);
        // Gives the tests that set no power of their own a known side multiplier: a league health
        // of 1000 becomes 1200 on a level without a reduction.
        SetSidePowerMultiplier(1.2f);
        RegisterEngineRenderTypes();
        Record("OnTowerCaptured", GameEvents::OnTowerCaptured);
        Record("OnTowerCapturedByPlayer", GameEvents::OnTowerCapturedByPlayer);
        Record("OnTowerCapturedByEnemy", GameEvents::OnTowerCapturedByEnemy);
        Record("OnTowerDestroyed", GameEvents::OnTowerDestroyed);
        Record("OnTowerDestroyedByPlayer", GameEvents::OnTowerDestroyedByPlayer);
        // Subscribed by hand because Record takes only events that carry a single Tower. As there,
        // a fresh token goes to each handler, so no two recorders share one.
        GameEvents::OnMortalEntityDied->Subscribe(
            Handler<MortalEntity*>::Closure(++_token, [this](MortalEntity*) { ++counts["OnMortalEntityDied"]; }, "Recorder"));
        GameEvents::OnMortalEntityKilled->Subscribe(Handler<MortalEntity*, MortalEntity*>::Closure(
            ++_token, [this](MortalEntity*, MortalEntity*) { ++counts["OnMortalEntityKilled"]; }, "Recorder"));
        // Keeps the amounts instead of a count, in the order received, so that a test can tell a
        // blow reported in full from one cut down to the remaining hit points.
        GameEvents::OnMortalEntityDamageReceived->Subscribe(Handler<MortalEntity*, float>::Closure(
            ++_token, [this](MortalEntity*, float damage) { damages.push_back(damage); }, "Recorder"));
    }

    // The sequence is registered by address and is a member of this fixture, so it is withdrawn
    // before the fixture is destroyed.
    void TearDown() override {
        BattleSequence::ClearInstance(&sequence);
        MortalWorldTest::TearDown();
    }

    /// The side multiplier of an empty deck is the Knight's first progression step.
    static void SetSidePowerMultiplier(float multiplier) {
        // Writes to the Knight settings that the sides share, so it has to run before the tower
        // that should feel it is made. Both components get the same value, so the result does not
        // depend on which of them is read.
        MortalEntitySettings* knight = Managers::StatsManager::GetSettings(MortalEntityType::Knight);
        knight->Stats.GeometricProgressionMultiplier = Vector2(multiplier, multiplier);
    }

    // The handler keeps the `name` pointer and not a copy of the text, so the name must outlive
    // the subscription; string literals do. A null event ends only this call, and the remaining
    // recorders are still subscribed.
    void Record(const char* name, VEvent<Tower*>* event) {
        ASSERT_NE(event, nullptr) << name;
        event->Subscribe(Handler<Tower*>::Closure(++_token, [this, name](Tower*) { ++counts[name]; }, "Recorder"));
    }

    /// A tower from a template (its Tower component's fields in `towerFields`,
    /// its children in `children`), set up as a placed tower is: side, reset,
    /// taken; then its first frame lists it with the sequence.
    Tower* MakeTower(ArmyType side, Vector3 position, const std::string& towerFields = "",
                     const std::string& children = "[]", const std::string& components = "") {
        // Builds the template text from fragments with different comma rules. `towerFields` goes
        // inside the Tower component and gets its comma here, so `"_capturable": true` is passed
        // bare. `components` is appended after the collider as it stands, so it must bring its own
        // leading comma. `children` has to be a whole JSON array.
        const std::string text = R"({"name": "Tower", "layer": "Tower", "components": [{"type": "Tower")" +
                                 (towerFields.empty() ? "" : ", " + towerFields) +
                                 R"(}, {"type": "BoxCollider", "size": [2, 2, 2]})" + components +
                                 R"(], "children": )" + children + "}";
        const auto json = JsonValue::Parse(text);
        EXPECT_TRUE(json.has_value()) << text;
        std::string error;
        GameObject* original = TemplateLoader::Load(*json, "Test/Tower", "Tower.json", "Tower", error);
        EXPECT_NE(original, nullptr) << error;
        // A function that returns a value cannot use a fatal assertion, so the failure is recorded
        // above and null goes back to the caller.
        if (original == nullptr) return nullptr;
        GameObject* object = Instantiate(original, position, Quaternion::identity());
        auto* tower = object->GetComponent<Tower>();
        Managers::CharacterManager::DistributeEntity(tower, side);
        tower->ResetEntity();
        tower->TakenFromPool();
        World::Step();
        return tower;
    }

    // A negative `attackPower` makes the knight a healer. The power matters for commands built
    // with a damage of -1; a positive damage given to Strike is used as it is, so a knight of
    // power 10 can deal 70.
    Knight* Attacker(ArmyType side, float attackPower = 10.0f) {
        return Place<Knight>(side, Vector3(0, 0, 4), FighterStats(100.0f, attackPower));
    }

    // Delivers the hit directly, with no attack cycle or delay, so its outcome can be checked on
    // the next line without stepping the world.
    static void Strike(Tower* tower, MortalEntity* sender, float damage) {
        AttackCommand command(sender, 1.0f, damage);
        tower->Hit(command);
    }

    // Compares by identity, so another entity of the same kind on that side does not count as a
    // match.
    static bool IsListed(ArmyType side, MortalEntity* entity) {
        const auto& all = ArmyExtensions::GetArmyController(side)->AllEntities();
        return std::any_of(all.begin(), all.end(), [entity](const Ref<MortalEntity>& e) { return e.Get() == entity; });
    }

    // An event that was not raised has no entry yet; the map's index operator then yields 0, so a
    // test can check for zero without preparing the key.
    int Count(const std::string& name) { return counts[name]; }

    TowerSequence sequence;
    TestSupport::LevelGame game;
    std::map<std::string, int> counts;
    std::vector<float> damages;
    std::unique_ptr<LeaderboardConfig> _leagues;
    std::unique_ptr<Configs::CastlesConfig> _castles;
    std::uintptr_t _token = 0;
};

}  // namespace

// Traces the formula case by case: league health times side power, then half of it on level 1,
// three quarters on level 2 and the full amount later. With 1000 and 1.2 that gives 600, 900 and
// 1200. On the first two levels the result is rounded with ties to even: 501.5 becomes 502 and
// 754.5 becomes 754.
TEST_F(TowerTest, HealthIsTheLeaguesTimesTheSidesPowerHalvedOrQuarteredOffOnTheFirstLevels) {
    // The 1.5 here is the battle-speed factor by which the expectations below are multiplied.
    Managers::DifficultyManager::SetCurrentBattleSpeedVariant({1.0f, 1.5f, -1.0f});
    struct Case {
        int towerHealth;
        float power;
        int level;
        float expected;  // before the battle-speed factor
    } cases[] = {
        {1000, 1.2f, 1, 600.0f}, {1000, 1.2f, 2, 900.0f}, {1000, 1.2f, 5, 1200.0f},
        // Halves go to the even neighbour.
        {1001, 1.0f, 1, 500.0f}, {1003, 1.0f, 1, 502.0f}, {1002, 1.0f, 2, 752.0f}, {1006, 1.0f, 2, 754.0f},
        // Past the first two levels the half stays for the battle-speed factor.
        {1003, 1.5f, 3, 1504.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.towerHealth) + " x " + std::to_string(c.power) + " level " +
                     std::to_string(c.level));
        _leagues->Leagues[0].TowerHealth = c.towerHealth;
        SetSidePowerMultiplier(c.power);
        game.level = c.level;
        // Made after league, power and level are in place, since setting up the tower fixes its
        // hit points. The tolerance of 0.3 tells one rounding from two: 1504.5 x 1.5 is 2256.75,
        // which rounds to 2257 and passes, while rounding 1504.5 to 1504 first would give 2256 and
        // fail.
        Tower* tower = MakeTower(ArmyType::Enemy, Vector3(0, 0, 20));
        // The stats round their hit points once, after the battle-speed factor.
        EXPECT_NEAR(tower->EntityData.MaxHitPoints(), c.expected * 1.5f, 0.3f);
        EXPECT_FLOAT_EQ(tower->GetHitPoints(), tower->EntityData.MaxHitPoints());
        EXPECT_TRUE(tower->IsAlive());
    }
}

// A killing blow on the enemy's only tower counts as a capture and a kill but puts off the
// destruction. In between the tower has no hit points and is off its army's list, yet still
// reports itself alive so that it can be hit. Game over turns this state into an ordinary
// destroyed tower.
TEST_F(TowerTest, TheEnemysLastTowerIsLootedHitAfterHitUntilTheGameIsOver) {
    Tower* tower = MakeTower(ArmyType::Enemy, Vector3(0, 0, 20));
    ASSERT_EQ(sequence.towers.size(), 1u) << "listed on its first frame";
    Knight* knight = Attacker(ArmyType::Player);

    Strike(tower, knight, 2000.0f);
    EXPECT_TRUE(tower->IsTowerLootMode());
    EXPECT_TRUE(tower->IsAlive()) << "attackers keep choosing it";
    EXPECT_FALSE(IsListed(ArmyType::Enemy, tower));
    EXPECT_EQ(Count("OnTowerDestroyed"), 0);
    EXPECT_EQ(Count("OnTowerCaptured"), 1);
    EXPECT_EQ(Count("OnTowerCapturedByPlayer"), 1);
    EXPECT_EQ(Count("OnMortalEntityKilled"), 1);

    // Only the difference is checked later, so the death reports of the killing blow itself do not
    // matter. The damages are cleared because they already hold that blow.
    const int diedBefore = Count("OnMortalEntityDied");
    damages.clear();
    // The tower has no hit points left here, so three reports of 70 show that loot damage is not
    // limited by remaining health.
    for (int i = 0; i < 3; ++i) Strike(tower, knight, 70.0f);
    EXPECT_EQ(Count("OnMortalEntityDied"), diedBefore + 3) << "a death report per hit";
    EXPECT_EQ(damages, (std::vector<float>{70.0f, 70.0f, 70.0f})) << "each blow counts in full";
    EXPECT_FLOAT_EQ(tower->GetHitPoints(), 0.0f);
    EXPECT_EQ(Count("OnMortalEntityKilled"), 1) << "no further kill";
    EXPECT_EQ(Count("OnTowerCaptured"), 1);
    EXPECT_EQ(Count("OnTowerDestroyed"), 0);

    ServicesEvents::GameOver();
    EXPECT_FALSE(tower->IsTowerLootMode());
    EXPECT_FALSE(tower->IsAlive());
    EXPECT_TRUE(tower->IsDestroyed());
    EXPECT_EQ(Count("OnTowerDestroyed"), 1);
    EXPECT_EQ(Count("OnTowerDestroyedByPlayer"), 1);

    ServicesEvents::GameOver();
    Strike(tower, knight, 70.0f);
    EXPECT_EQ(Count("OnTowerDestroyed"), 1) << "destroyed once";
    EXPECT_EQ(Count("OnTowerCaptured"), 1);
}

// Covers the three ways out of looting: another tower is left, the level is a tutorial one, or the
// tower is the player's. In each the first killing blow destroys the tower at once, and a second
// blow, a heal and game over must then leave the counters at one.
TEST_F(TowerTest, ASpentTowerDiesOnceWhateverHitsItLater) {
    struct Case {
        const char* name;
        ArmyType side;
        bool otherTowerAlive;
        int level;
    } cases[] = {
        {"an enemy tower with another left", ArmyType::Enemy, true, 5},
        {"the enemy's last tower on a tutorial level", ArmyType::Enemy, false, 2},
        {"the player's last tower", ArmyType::Player, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases expect exact counts, and a tower still listed from the case before would stand
        // in as "another tower left", so both are emptied.
        counts.clear();
        sequence.towers.clear();
        game.level = c.level;
        const ArmyType attackers = ArmyExtensions::GetOpponent(c.side);
        // Must be listed before the strike, because the blow itself decides between looting and
        // destruction.
        if (c.otherTowerAlive) MakeTower(c.side, Vector3(10, 0, 20));
        Tower* tower = MakeTower(c.side, Vector3(0, 0, 20));
        Knight* knight = Attacker(attackers);
        Knight* friendHealer = Attacker(c.side, -50.0f);

        Strike(tower, knight, 5000.0f);
        EXPECT_TRUE(tower->IsDestroyed());
        EXPECT_FALSE(tower->IsTowerLootMode());
        Strike(tower, knight, 5000.0f);
        // A damage of -1 leaves the amount to the sender's attack power, here -50, which makes
        // this a heal from the tower's own side.
        AttackCommand heal(friendHealer, 1.0f, -1.0f);
        tower->Hit(heal);
        ServicesEvents::GameOver();

        EXPECT_FALSE(tower->IsAlive());
        EXPECT_FLOAT_EQ(tower->GetHitPoints(), 0.0f) << "a heal does not raise the dead";
        EXPECT_EQ(Count("OnTowerDestroyed"), 1);
        EXPECT_EQ(Count("OnTowerCaptured"), 1);
        EXPECT_EQ(Count("OnMortalEntityKilled"), 1);
        // A capture is reported for whichever side made it, while the recorded destruction event
        // covers the player only; a fallen player tower therefore expects 0 there.
        EXPECT_EQ(Count(c.side == ArmyType::Enemy ? "OnTowerCapturedByPlayer" : "OnTowerCapturedByEnemy"), 1);
        EXPECT_EQ(Count("OnTowerDestroyedByPlayer"), c.side == ArmyType::Enemy ? 1 : 0);
    }
}

// The push needs both conditions, a story level and no other tower of that side, and each of the
// two negative cases breaks one of them.
TEST_F(TowerTest, ASidesLastTowerDestroyedOnAStoryLevelPushesEveryCharacterAway) {
    struct Case {
        const char* name;
        LevelType level;
        bool otherTowerAlive;
        bool pushed;
    } cases[] = {
        {"story level, last tower", LevelType::Default, false, true},
        {"story level, another tower left", LevelType::Default, true, false},
        {"journey level, last tower", LevelType::Journey, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sequence.towers.clear();
        PushProbe::Pushes().clear();
        Services::Provide<ISceneService>(&battleScene);
        Managers::LevelsManager::SetLoadedSceneType(c.level);
        const Vector3 at(0, 0, -20);
        if (c.otherTowerAlive) MakeTower(ArmyType::Player, Vector3(10, 0, -20));
        Tower* tower = MakeTower(ArmyType::Player, at);
        // Listed first, yet pushed after every enemy character.
        auto* nearPlayer = Place<PushProbe>(ArmyType::Player, at + Vector3(0, 0, -4));
        // Stands exactly on the tower, where there is no horizontal direction to be pushed in;
        // only the upward part is expected.
        auto* onTheTower = Place<PushProbe>(ArmyType::Player, at);
        auto* enemy = Place<PushProbe>(ArmyType::Enemy, at + Vector3(3, 0, 0));

        Strike(tower, enemy, 5000.0f);
        ASSERT_TRUE(tower->IsDestroyed()) << "the player's side never loots";

        std::vector<std::pair<PushProbe*, Vector3>> expected;
        if (c.pushed) {
            // Each push is 200 along the horizontal unit direction away from the tower plus 20
            // upwards, whatever the distance: the enemy 3 units off along x gets (200, 20, 0) and
            // the player's probe 4 units off along -z gets (0, 20, -200).
            expected = {{enemy, Vector3(200, 20, 0)}, {nearPlayer, Vector3(0, 20, -200)}, {onTheTower, Vector3(0, 20, 0)}};
        }
        ASSERT_EQ(PushProbe::Pushes().size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(PushProbe::Pushes()[i].first, expected[i].first) << i;
            EXPECT_NEAR((PushProbe::Pushes()[i].second - expected[i].second).magnitude(), 0.0f, 1e-3f) << i;
        }
        // Keeps the probes from entering the next case as living characters that could be pushed
        // as well.
        for (PushProbe* probe : {nearPlayer, onTheTower, enemy}) probe->Die();
    }
}

// A capturable tower skips both looting and destruction: the killing blow reports the capture and
// the tower is restored on the spot.
TEST_F(TowerTest, ACapturableTowerIsBackOnItsOwnSideAtFullHealth) {
    Tower* tower = MakeTower(ArmyType::Enemy, Vector3(0, 0, 20), R"("_capturable": true)");
    const float full = tower->EntityData.MaxHitPoints();
    Knight* knight = Attacker(ArmyType::Player);

    // The 10 points beyond full health must not be taken from the restored tower, which is checked
    // below to be exactly full.
    Strike(tower, knight, full + 10.0f);

    EXPECT_EQ(Count("OnTowerCaptured"), 1);
    EXPECT_EQ(Count("OnTowerCapturedByPlayer"), 1);
    EXPECT_EQ(Count("OnTowerDestroyed"), 0);
    EXPECT_TRUE(tower->IsInvaded());
    EXPECT_FALSE(tower->IsDestroyed());
    EXPECT_FALSE(tower->IsTowerLootMode()) << "the enemy's only tower, yet alive again";
    EXPECT_TRUE(tower->IsAlive());
    EXPECT_FLOAT_EQ(tower->GetHitPoints(), full);
    EXPECT_EQ(tower->ArmyType, ArmyType::Enemy) << "not the invader's side";
    EXPECT_TRUE(IsListed(ArmyType::Enemy, tower));
    EXPECT_FALSE(IsListed(ArmyType::Player, tower));

    Strike(tower, knight, 10.0f);
    EXPECT_EQ(Count("OnTowerCaptured"), 1) << "a hit on the recaptured tower is an ordinary hit";
    EXPECT_FLOAT_EQ(tower->GetHitPoints(), full - 10.0f);
}

// The tower is added without being distributed to an army and Invade is called directly. Counts
// cannot be negative, so a sum of 0 proves that neither side's event was raised.
TEST_F(TowerTest, ATowerThatNeverHadASideIsCapturedWithoutTheSideEvents) {
    GameObject* object = GameObject::Create("Unregistered");
    auto* tower = object->AddComponent<Tower>();
    tower->Invade(ArmyExtensions::GetArmyController(ArmyType::Player));
    EXPECT_TRUE(tower->IsInvaded());
    EXPECT_EQ(Count("OnTowerCaptured"), 1);
    EXPECT_EQ(Count("OnTowerCapturedByPlayer") + Count("OnTowerCapturedByEnemy"), 0);
}

TEST_F(TowerTest, EnemyBlowsSquashTheVisualRootAndFriendlyHealsDoNot) {
    struct Case {
        const char* name;
        ArmyType senderSide;
        float attackPower;
        bool squashed;
    } cases[] = {
        {"enemy blow", ArmyType::Player, 10.0f, true},
        {"friendly heal", ArmyType::Enemy, -10.0f, false},
        {"enemy heal", ArmyType::Player, -10.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tower* tower = MakeTower(ArmyType::Enemy, Vector3(0, 0, 20));
        // With a damage of -1 the sender's power decides between blow and heal. The third case
        // shows that coming from the enemy is not enough: a negative power leaves the shape alone.
        Strike(tower, Attacker(c.senderSide, c.attackPower), -1.0f);
        // The squash is brief, so the smallest scale over ten frames is kept. The limit of 0.99
        // separates a real squash from rounding noise, and the last check needs the animation to
        // be over by then.
        float smallest = tower->transform()->localScale().x;
        for (int frame = 0; frame < 10; ++frame) {
            World::Step();
            smallest = std::min(smallest, tower->transform()->localScale().x);
        }
        EXPECT_EQ(smallest < 0.99f, c.squashed) << smallest;
        EXPECT_FLOAT_EQ(tower->transform()->localScale().x, 1.0f) << "back to its size";
    }
}

TEST_F(TowerTest, TheSidesTowerMaterialIsSetAtOnceOrAfterTheInvasionClip) {
    ArmySettings* enemy = ArmyExtensions::GetArmyController(ArmyType::Enemy)->GetArmySettings();
    ArmySettings* player = ArmyExtensions::GetArmyController(ArmyType::Player)->GetArmySettings();
    // Different paths let the checks tell the materials apart; the units' material is set only to
    // show that it is not picked. They are in place before the tower is made because its first
    // registration applies the material at once.
    enemy->TowerMaterial = AssetRef<Material>("Materials/Test/EnemyTower");
    enemy->ArmyMaterial = AssetRef<Material>("Materials/Test/EnemyUnits");
    player->TowerMaterial = AssetRef<Material>("Materials/Test/PlayerTower");

    Tower* tower = MakeTower(ArmyType::Enemy, Vector3(0, 0, 20),
                             R"("_blendshapeAnimator": {"ref": "", "type": "BlendshapeAnimator"})",
                             R"([{"name": "Model", "components": [{"type": "SkinnedMeshRenderer",
                                 "blendShapes": [{"name": "Invade", "weight": 0}]}]}])",
                             R"(, {"type": "BlendshapeAnimator", "_blendshapeKeys": [{"KeyName": "Invade"}]})");
    // The model's SkinnedMeshRenderer is the only renderer in this template, so the search for a
    // MeshRenderer finds that one.
    auto* renderer = tower->GetComponentInChildren<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->sharedMaterialPath(), "Materials/Test/EnemyTower") << "never the units' material";
    auto* blendshapes = tower->GetComponent<BlendshapeAnimator>();
    ASSERT_NE(blendshapes, nullptr);
    EXPECT_EQ(blendshapes->Renderer()->GetBlendShapeWeight(0), 0.0f) << "no invasion look on the first registration";

    // Invade comes before the change of side. It is what makes this second registration wait for
    // the clip, unlike the first, which set the material immediately.
    tower->Invade(ArmyExtensions::GetArmyController(ArmyType::Player));
    Managers::CharacterManager::DistributeEntity(tower, ArmyType::Player);
    for (int frame = 0; frame < 6; ++frame) World::Step();  // 0.1 s
    EXPECT_EQ(renderer->sharedMaterialPath(), "Materials/Test/EnemyTower") << "the clip plays first";
    // Together with the six frames above this makes 0.3 s since the invasion, so the switch has to
    // fall between 0.1 s and 0.3 s.
    for (int frame = 0; frame < 12; ++frame) World::Step();  // 0.3 s
    EXPECT_EQ(renderer->sharedMaterialPath(), "Materials/Test/PlayerTower");
    EXPECT_EQ(tower->AppliedMaterial(), "Materials/Test/PlayerTower");
    EXPECT_GT(blendshapes->Renderer()->GetBlendShapeWeight(0), 0.0f) << "played with the invasion clip";
}

TEST_F(TowerTest, CastleDefendersSitOnTheSeatsOutsideTheArmyOrGoBack) {
    // The shipped tower keeps its defender inactive until it is seated: one that never woke.
    for (auto [useCastleDefence, defenderActive] : {std::pair{true, true}, std::pair{true, false}, std::pair{false, true}}) {
        SCOPED_TRACE(std::string(useCastleDefence ? "castle defence on" : "castle defence off") +
                     (defenderActive ? ", defender active" : ", defender inactive"));
        // Set before the tower is made, because seating or putting away the defender happens while
        // the tower is set up.
        _castles->UseCastleDefence = useCastleDefence;
        // The seat also has an inactive and an active child that are not knights, and a second
        // seat has no children, so the defender has to be picked out and a seat without one
        // accepted. The defender starts 1 unit off the seat's origin to show that seating moves
        // it.
        Tower* tower = MakeTower(ArmyType::Player, Vector3(0, 0, -20), "", std::string(R"([{"name": "EmptySeat",
            "components": [{"type": "MountPoint"}]}, {"name": "Seat", "position": [0, 3, 0],
            "components": [{"type": "MountPoint", "ShouldDieWithMount": true}],
            "children": [{"name": "Marker", "active": false}, {"name": "Preview"},
                         {"name": "Defender", "position": [1, 0, 0], "active": )") +
                                               (defenderActive ? "true" : "false") +
                                               R"(, "components": [{"type": "Knight"}]}]}])");
        GameObject* seat = tower->transform()->Find("Seat")->gameObject();
        GameObject* rider = seat->transform()->Find("Defender")->gameObject();
        auto* defender = rider->GetComponent<Knight>();

        EXPECT_FALSE(IsListed(ArmyType::Player, defender)) << "defenders are not counted in the army";
        // The setting decides, not the state in the template: an inactive defender is switched on
        // when castle defence is in use, and an active one is switched off when it is not.
        EXPECT_EQ(rider->activeSelf(), useCastleDefence);
        if (!useCastleDefence) continue;
        EXPECT_EQ(defender->GetArmyController(), ArmyExtensions::GetArmyController(ArmyType::Player));
        EXPECT_TRUE(defender->IsAlive());
        EXPECT_FLOAT_EQ(defender->EntityData.BasicStats().MaxHitPoints,
                        Managers::StatsManager::GetStats(MortalEntityType::Knight, ArmyType::Player).MaxHitPoints);
        EXPECT_TRUE(defender->IsMounted());
        EXPECT_EQ(rider->transform()->parent(), seat->transform());
        EXPECT_FLOAT_EQ(rider->transform()->localPosition().x, 0.0f) << "at the seat's origin";
        EXPECT_EQ(seat->GetComponent<MountPoint>()->GetRider(), defender);

        // The seat carries `ShouldDieWithMount`, so destroying the tower takes the rider along and
        // frees the seat. A player's tower is not looted, so this happens within the strike.
        Strike(tower, Attacker(ArmyType::Enemy), tower->GetHitPoints() + 1.0f);
        EXPECT_FALSE(defender->IsAlive()) << "it falls with its tower";
        EXPECT_TRUE(seat->GetComponent<MountPoint>()->IsEmpty());
    }
}

TEST_F(TowerTest, TheEnemysLastTowerHidesItsDestroyedLookWhileLooted) {
    const std::string states = R"(, {"type": "TowerHealthStates", "_states": [
        {"StateHealth": 1.0, "StateObject": {"ref": "Intact", "type": "GameObject"}},
        {"StateHealth": 0.5, "StateObject": {"ref": "Damaged", "type": "GameObject"}},
        {"StateHealth": 0.0, "StateObject": {"ref": "Destroyed", "type": "GameObject"}}]})";
    Tower* tower = MakeTower(ArmyType::Enemy, Vector3(0, 0, 20), "",
                             R"([{"name": "Intact"}, {"name": "Damaged", "active": false}, {"name": "Destroyed", "active": false}])", states);
    ASSERT_NE(tower, nullptr);
    // Joins the names of the active looks, so two looks shown together would read "IntactDamaged"
    // and fail the comparison.
    auto shown = [tower] {
        std::string looks;
        for (const char* name : {"Intact", "Damaged", "Destroyed"}) {
            if (tower->transform()->Find(name)->gameObject()->activeSelf()) looks += name;
        }
        return looks;
    };
    EXPECT_EQ(shown(), "Intact");
    Knight* knight = Attacker(ArmyType::Player);
    // Leaves 40% of the health, which is below the 0.5 step and above 0, so the middle look is
    // due.
    Strike(tower, knight, tower->GetHitPoints() * 0.6f);
    EXPECT_EQ(shown(), "Damaged");
    // Hit points are now 0, which would normally select the last look; loot mode holds it back
    // until game over.
    Strike(tower, knight, tower->GetHitPoints() + 1.0f);
    ASSERT_TRUE(tower->IsTowerLootMode());
    EXPECT_EQ(shown(), "Damaged") << "looted, it keeps standing";
    ServicesEvents::GameOver();
    EXPECT_EQ(shown(), "Destroyed");
}

// The counterpart of the looted tower: where looting does not apply, the last look appears within
// the killing blow, with no game over and no frame in between.
TEST_F(TowerTest, OtherTowersShowTheirDestroyedLookAtOnce) {
    const std::string states = R"(, {"type": "TowerHealthStates", "_states": [
        {"StateHealth": 1.0, "StateObject": {"ref": "Intact", "type": "GameObject"}},
        {"StateHealth": 0.0, "StateObject": {"ref": "Destroyed", "type": "GameObject"}}]})";
    struct Case {
        const char* name;
        ArmyType side;
        int level;
    } cases[] = {{"the player's last tower", ArmyType::Player, 5}, {"a tutorial level", ArmyType::Enemy, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sequence.towers.clear();
        game.level = c.level;
        Tower* tower = MakeTower(c.side, Vector3(0, 0, 20), "", R"([{"name": "Intact"}, {"name": "Destroyed", "active": false}])", states);
        Strike(tower, Attacker(ArmyExtensions::GetOpponent(c.side)), tower->GetHitPoints() + 1.0f);
        EXPECT_TRUE(tower->IsDestroyed());
        EXPECT_TRUE(tower->transform()->Find("Destroyed")->gameObject()->activeSelf());
        EXPECT_FALSE(tower->transform()->Find("Intact")->gameObject()->activeSelf());
    }
}
