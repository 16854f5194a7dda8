/*
 * Places characters by hand and checks where and when the bot's spell logics cast. The set-up
 * replaces the current battle sequence with one that lists a single enemy brain with a fixed delay
 * and aim offset, so timers and aim points can be compared exactly. Tests call TryUseSpell
 * directly for the choice of position, or drive UpdateSpell for the timer, the uses and the real
 * cast, which the recording then shows.
 */
#include "battle/bots/BotSpellLogic.h"

#include "battle/bots/BotBrain.h"
#include "battle/drawing/SpellsManager.h"
#include "entities/combat/spells/FireballSpell.h"

#include "tests/entities/combat/spells/SpellWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

using namespace SpellTests;

namespace {

constexpr MortalEntityType FIREBALL = MortalEntityType::FireballSpell;
/// The fireball's radius in the spells fixture.
constexpr float RADIUS = 3.0f;
// A logic's timer starts at this value and returns to it after a cast.
constexpr float DELAY = 2.0f;
// Added to the cluster's hub in each expected aim point; x and z differ, so swapped axes would
// show.
const Vector3 SPREAD(0.5f, 0.0f, -0.5f);

/// The enemy's brain as the spell logics ask it: a fixed delay and aim.
class FixedSpellBrain : public BotBrain {
public:
    bool HasEnergy() override { return true; }
    void InitDrawer() override {}
    float GetSpellDelay() override { return DELAY; }
    Vector3 GetSpellSpreading() override { return SPREAD; }

protected:
    // Ends at once, so the brain never draws units that would disturb the placed characters.
    Routine BattleSequenceCoroutine() override { co_return; }
};

/// The tower battle with an enemy brain listed.
class BrainsSequence : public TestSupport::TowerBattleSequence {
public:
    std::map<ArmyType, Ref<BotBrain>> brains;
    const std::map<ArmyType, Ref<BotBrain>>& AliveBotBrains() override { return brains; }
};

class BotSpellLogicTest : public SpellWorldTest {
protected:
    // The inherited sequence is cleared before `brains` is made current, and the enemy brain is
    // listed before a test calls Init, since a logic's first delay comes from it.
    void SetUp() override {
        SpellWorldTest::SetUp();
        sequence.ClearCurrent();
        brains.MakeCurrent();
        brains.brains[ArmyType::Enemy] = GameObject::Create("Brain")->AddComponent<FixedSpellBrain>();
        AddSpell<FireballSpell>(AddProjectile<FireBallSpellProjectile>(12.0f), 12.0f, true);
        // Ready at the start, then a 20 s reload after each cast.
        _gameConfig->FirstSpellTimeMultiplier = 0.0f;
        // Must outlast the cast test, which expects the spell to be still reloading after its
        // first cast.
        Managers::StatsManager::GetSettings(FIREBALL)->Stats.AttackInfo.AttackTime = 20.0f;
    }
    void TearDown() override {
        brains.ClearCurrent();
        SpellWorldTest::TearDown();
    }

    /// A standing character of `side` at `position`.
    MortalEntity* Stand(ArmyType side, Vector3 position) {
        // A local copy, so the zero aggro radius applies to this character alone.
        MortalEntityStats stats = FighterStats();
        stats.AggroRadius = 0.0f;
        return Spawn<Knight>(side, position, stats);
    }
    /// A character at `hub` and `others` around it within the radius, each
    /// further than the radius from the next but one.
    std::vector<MortalEntity*> Cluster(ArmyType side, Vector3 hub, int others) {
        std::vector<MortalEntity*> made{Stand(side, hub)};
        for (int i = 0; i < others; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(others);
            // With 5 others the ring is 2.5 m from the hub: neighbours are about 2.9 m apart and
            // the next but one about 4.8 m. The hub then counts 5 others, a ring character only 3,
            // so the hub is the one clear centre.
            made.push_back(Stand(side, hub + Vector3(std::cos(angle), 0.0f, std::sin(angle)) * (RADIUS - 0.5f)));
        }
        return made;
    }

    BrainsSequence brains;
};

}  // namespace

TEST_F(BotSpellLogicTest, AClusterIsTheCharacterWithTheMostOthersInRangeAndNeedsTheGamesMinimum) {
    // The cases are built around this number: 5 others reach it, 4 fall one short. The hub itself
    // is not counted.
    ASSERT_EQ(_gameConfig->MinUnitsCountForBotSpell, 5);
    struct Case {
        const char* name;
        int others;
        bool found;
    };
    for (const Case& c : {Case{"exactly the minimum", 5, true}, Case{"one fewer", 4, false}}) {
        SCOPED_TRACE(c.name);
        // The null entry has to be skipped, and the character listed first stands about 30 m away
        // with nobody in range.
        std::vector<MortalEntity*> characters{nullptr, Stand(ArmyType::Player, Vector3(30, 0, 0))};
        for (MortalEntity* made : Cluster(ArmyType::Player, Vector3(0, 0, 5), c.others)) characters.push_back(made);
        // No character stands here, so the check below shows that the centre is written even when
        // the answer is false.
        Vector3 center(9, 9, 9);

        EXPECT_EQ(BotClusterSpellLogic::TryFindUnitsCluster(characters, RADIUS, center), c.found);
        EXPECT_EQ(center, Vector3(0, 0, 5)) << "the hub, found or not";
        for (MortalEntity* made : characters) {
            if (made != nullptr) made->ReturnToPool();
        }
    }

    // Two clusters as large: the one listed first.
    std::vector<MortalEntity*> twice = Cluster(ArmyType::Player, Vector3(0, 0, -10), 5);
    // The hubs are 20 m apart, so neither cluster adds to the other's count of 5; an equal count
    // later in the list does not replace the earlier one.
    for (MortalEntity* made : Cluster(ArmyType::Player, Vector3(0, 0, 10), 5)) twice.push_back(made);
    Vector3 center;
    EXPECT_TRUE(BotClusterSpellLogic::TryFindUnitsCluster(twice, RADIUS, center));
    EXPECT_EQ(center, Vector3(0, 0, -10));
}

TEST_F(BotSpellLogicTest, TheClusterLogicAimsNearTheTargetSidesClusterOrLooksAgainASecondLater) {
    BotClusterSpellLogic logic;
    logic.Init(FIREBALL, ArmyType::Enemy);
    logic.SetTargetArmy(ArmyType::Player);
    EXPECT_FLOAT_EQ(logic.InternalUseTime(), DELAY) << "the enemy brain's delay";
    Cluster(ArmyType::Enemy, Vector3(0, 0, 0), 6);  // the caster's own side does not count
    // Four others, one short of the minimum, so the first try fails even though the enemy's own
    // cluster is large enough.
    Cluster(ArmyType::Player, Vector3(0, 0, 8), 4);

    Vector3 position;
    EXPECT_FALSE(logic.TryUseSpell(position));
    EXPECT_FLOAT_EQ(logic.InternalUseTime(), BotClusterSpellLogic::REFIND_CLUSTER_DELAY);

    // Raises the hub's count from 4 to 5. The newcomer is 3 m, the whole radius, from the ring
    // character opposite, so it can at best draw level with the hub.
    Stand(ArmyType::Player, Vector3(0, 0, 8) + Vector3(0.5f, 0, 0));
    EXPECT_TRUE(logic.TryUseSpell(position));
    EXPECT_EQ(position, Vector3(0, 0, 8) + SPREAD);
}

TEST_F(BotSpellLogicTest, ALogicCastsWhenItsTimerRunsOutWhileUsesAreLeftAndTheSidesSpellIsReady) {
    BotClusterSpellLogic logic;
    logic.Init(FIREBALL, ArmyType::Enemy);
    logic.SetTargetArmy(ArmyType::Player);
    Cluster(ArmyType::Player, Vector3(0, 0, 8), 5);

    logic.UpdateSpell(5.0f);
    EXPECT_FLOAT_EQ(logic.InternalUseTime(), DELAY) << "no use handed out: the timer holds";

    // Two uses are handed out, yet UsesCount stays 0 until the cast: it counts casts made, not
    // casts left.
    logic.AddSpellUse(2);
    logic.UpdateSpell(1.5f);
    EXPECT_FLOAT_EQ(logic.InternalUseTime(), DELAY - 1.5f);
    EXPECT_EQ(logic.UsesCount(), 0);
    // Only 0.5 s was left, so this step runs the timer out and casts. The timer then restarts at
    // the full delay, without carrying over the extra 0.5 s.
    logic.UpdateSpell(1.0f);

    auto* cast = recording.LastTaken<FireballSpell>();
    ASSERT_NE(cast, nullptr);
    ArmyType side = ArmyType::Neutral;
    EXPECT_TRUE(cast->TryGetArmyType(side));
    EXPECT_EQ(side, ArmyType::Enemy);
    EXPECT_EQ(cast->Position(), Vector3(0, 0, 8) + SPREAD);
    EXPECT_EQ(logic.UsesCount(), 1);
    EXPECT_FLOAT_EQ(logic.InternalUseTime(), DELAY);
    EXPECT_FALSE(Managers::SpellsManager::IsSpellReady(ArmyType::Enemy, FIREBALL)) << "the side's reload restarted";

    // A use is left, but the side's reload holds the timer.
    logic.UpdateSpell(5.0f);
    EXPECT_FLOAT_EQ(logic.InternalUseTime(), DELAY);
}

TEST_F(BotSpellLogicTest, TheRageNeedsMoreThanFourOwnCharactersAndTheDefaultOneOwnCharacter) {
    BotRageClusterSpell rage;
    rage.Init(MortalEntityType::FireballSpell, ArmyType::Enemy);
    rage.SetTargetArmy(ArmyType::Player);
    BotDefaultSpellLogic near;
    near.Init(MortalEntityType::FireballSpell, ArmyType::Enemy);
    // Present from the start, so only the number of the bot's own characters decides the answers
    // below.
    Cluster(ArmyType::Player, Vector3(0, 0, 8), 5);
    Vector3 position(9, 9, 9);

    EXPECT_FALSE(near.TryUseSpell(position)) << "no character of its own";
    for (int i = 0; i < 4; ++i) Stand(ArmyType::Enemy, Vector3(static_cast<float>(i), 0, -20));
    EXPECT_FALSE(rage.TryUseSpell(position));
    EXPECT_EQ(position, Vector3::zero());

    // The fifth own character lets the rage through; it still aims at the player's cluster, not at
    // its own side.
    Stand(ArmyType::Enemy, Vector3(4, 0, -20));
    EXPECT_TRUE(rage.TryUseSpell(position));
    EXPECT_EQ(position, Vector3(0, 0, 8) + SPREAD);

    // The point varies, so it is sampled 20 times and checked by range: own characters stand at x
    // 0 to 4 and z -20, and 5 m either way gives x -5 to 9 and z -25 to -15.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(near.TryUseSpell(position));
        EXPECT_EQ(position.y, 0.0f);
        EXPECT_NEAR(position.z, -20.0f, 5.0f);
        EXPECT_GT(position.x, -5.0f);
        EXPECT_LT(position.x, 9.0f);
    }
}
