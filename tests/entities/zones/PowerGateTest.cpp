/*
 * Walks knights into power gates and checks what replaces them, what each upgrade costs and when a
 * gate closes. A gate answers contact by swapping the unit for a new one, so the tests find the
 * result by its level among the living characters and do not follow the original pointer. Two
 * counters fed by global events record upgrades and closings. Tests that loop over cases put away
 * the unit and the gate after each pass, because every case uses the same spot.
 */
#include "entities/zones/PowerGate.h"

#include "core/events/GameEvents.h"

#include "tests/entities/zones/ZonesWorld.h"

#include <engine/ui/Text.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ZoneTests;

namespace {

class PowerGateTest : public ZonesWorldTest {
protected:
    void SetUp() override {
        ZonesWorldTest::SetUp();
        Count(GameEvents::OnPowerGatesUnitUpgraded, upgrades);
        Count(GameEvents::OnPowerGatesDisabled, closings);
    }

    /// A gate at `position` whose rage doubles the attack power.
    PowerGate* Gate(Vector3 position, const std::string& extraFields = "") {
        // extraFields is spliced in before the closing brace, so text that is not empty has to
        // start with a comma.
        return PlaceZone<PowerGate>("Gate", position, 1.5f,
                                    R"({"_rageModifiers": [{"Name": 1, "Type": 0, "Value": 2}])" + extraFields + "}");
    }

    void Count(VEvent<>* event, int& counter) {
        // A fatal assertion leaves only this helper; the calling SetUp carries on and the counter
        // stays 0.
        ASSERT_NE(event, nullptr);
        event->Subscribe(Handler<>::Closure(++_token, [&counter] { ++counter; }, "PowerGateTest::Count"));
    }

    /// The one living player knight at `level`; fails when there is not exactly one.
    static Character* OnlyAtLevel(int level) {
        std::vector<Character*> found;
        for (Character* unit : AliveCharacters(ArmyType::Player)) {
            if (LevelOf(unit) == level) found.push_back(unit);
        }
        // Not fatal, because gtest's ASSERT macros need a void function; callers have to check the
        // result for null.
        EXPECT_EQ(found.size(), 1u) << "knights at level " << level;
        return found.size() == 1 ? found[0] : nullptr;
    }

    int upgrades = 0;
    int closings = 0;
};

TEST_F(PowerGateTest, FivePointsUpgradeFiveDistinctUnitsToTheNextTierThenTheGateCloses) {
    GameObject* arch = GameObject::Create("Arch");
    auto* count = GameObject::Create("Count")->AddComponent<Text>();
    PowerGate* gate = Gate(Vector3(0, 0, 0), R"(, "_disableDelay": 0.5, "_objectsToDisable": [)" + IdOf(arch) +
                                                 R"(], "_countText": )" + IdOf(count));
    // The fields above set no number of points, so 5 is the gate's own starting value.
    EXPECT_EQ(count->text(), "5");
    // The knights stand at x = 0 to 0.5, all inside the gate's radius of 1.5, so six compete for
    // five points.
    for (int i = 0; i < 6; ++i) Unit(ArmyType::Player, Vector3(0.1f * static_cast<float>(i), 0, 0));
    World::StepFrames(3);

    int upgraded = 0;
    int unchanged = 0;
    const std::vector<Character*> alive = AliveCharacters(ArmyType::Player);
    for (Character* unit : alive) {
        if (LevelOf(unit) == 6) ++upgraded;  // tier 0 (level 3) to tier 1, which needs level 6
        if (LevelOf(unit) == CARD_LEVEL) ++unchanged;
    }
    EXPECT_EQ(alive.size(), 6u) << "each old unit gave way to its new one";
    EXPECT_EQ(upgraded, 5);
    EXPECT_EQ(unchanged, 1) << "the sixth walked through a spent gate";
    EXPECT_EQ(upgrades, 5);
    EXPECT_EQ(gate->UpgradePoints(), 0);
    EXPECT_FALSE(count->gameObject()->activeSelf()) << "no count shown once spent";

    // The closing event comes as the points run out, before the delay ends; the repeated check
    // below shows that the end of the delay does not raise it again.
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(arch->activeSelf()) << "the closing waits its delay";
    World::StepSeconds(0.5f);
    World::StepFrames(1);
    EXPECT_FALSE(arch->activeSelf());
    EXPECT_FALSE(gate->enabled()) << "switched off a frame after its objects";
    EXPECT_EQ(closings, 1);
}

TEST_F(PowerGateTest, AUnitAGateUpgradedWalksThroughASecondGateUnchanged) {
    PowerGate* first = Gate(Vector3(0, 0, 0));
    PowerGate* second = Gate(Vector3(10, 0, 0));
    Unit(ArmyType::Player, Vector3(0, 0, 0));
    World::StepFrames(3);
    Character* upgraded = OnlyAtLevel(6);
    ASSERT_NE(upgraded, nullptr);

    // The same upgraded unit is moved, not a new one spawned, since what is tested is that a
    // gate's product is remembered by other gates.
    upgraded->transform()->SetPosition(Vector3(10, 0, 0));
    World::StepFrames(3);
    EXPECT_EQ(LevelOf(upgraded), 6);
    EXPECT_TRUE(upgraded->IsAlive());
    EXPECT_EQ(second->UpgradePoints(), 5);
    EXPECT_TRUE(second->CharactersInCollision().empty()) << "a unit passing unchanged is not kept";

    // This fresh knight is at level 3, so it costs the second gate one point, 5 to 4; the first
    // gate is at 4 from the first knight.
    Unit(ArmyType::Player, Vector3(10, 0, 0));
    World::StepFrames(3);
    EXPECT_EQ(second->UpgradePoints(), 4) << "a unit at its side's level is upgraded there";
    EXPECT_EQ(first->UpgradePoints(), 4);
}

TEST_F(PowerGateTest, TheUpgradedUnitKeepsItsShareOfHealthButNeverQuiteAll) {
    struct Case {
        float in;
        float out;
    };
    // The share is capped at 0.999: 0.4 passes through, while 1.0 and 0.9995 both come out as
    // 0.999. With a new maximum of 200, a full unit would get 199.8.
    for (auto [in, out] : {Case{0.4f, 0.4f}, Case{1.0f, 0.999f}, Case{0.9995f, 0.999f}}) {
        SCOPED_TRACE(std::to_string(in));
        PowerGate* gate = Gate(Vector3(0, 0, 0));
        Knight* walker = Unit(ArmyType::Player, Vector3(0, 0, 0));
        // Read before stepping, since the gate will have replaced the walker by the time the new
        // maximum is compared.
        const float oldMaximum = walker->EntityData.MaxHitPoints();
        walker->EntityData.CurrentHitPoints = in * oldMaximum;
        World::StepFrames(3);

        Character* upgraded = OnlyAtLevel(6);
        ASSERT_NE(upgraded, nullptr);
        const float maximum = upgraded->EntityData.MaxHitPoints();
        ASSERT_GT(maximum, oldMaximum) << "the next tier's health";
        EXPECT_NEAR(upgraded->EntityData.CurrentHitPoints, out * maximum, 1e-3f);
        // Without this, the next case would find two knights at level 6 and OnlyAtLevel would
        // fail; the old gate is switched off so it cannot take the next walker.
        upgraded->ReturnToPool();
        gate->gameObject()->SetActive(false);
    }
}

TEST_F(PowerGateTest, ATopTierOrRagingUnitRagesForFiveSecondsAndSpendsOnePoint) {
    struct Case {
        const char* name;
        int cardLevel;
        bool raging;
        int levelAfter;
    };
    // At level 9 there is no higher tier, so the level stays and the unit only rages. A knight at
    // level 3 that is already raging still moves up to level 6, and its replacement rages too.
    for (const Case& c : {Case{"top tier", 9, false, 9}, Case{"raging", CARD_LEVEL, true, 6}}) {
        SCOPED_TRACE(c.name);
        SetCardLevel(c.cardLevel);
        PowerGate* gate = Gate(Vector3(0, 0, 0));
        Knight* walker = Unit(ArmyType::Player, Vector3(0, 0, 0));
        walker->SetRage(c.raging);
        World::StepFrames(3);

        ASSERT_FALSE(walker->IsAlive());
        Character* upgraded = OnlyAtLevel(c.levelAfter);
        ASSERT_NE(upgraded, nullptr);
        // Kept while the rage lasts, to be compared with the plain power once it has ended; the
        // modifier's value of 2 gives the factor.
        const float boosted = upgraded->EntityData.AttackPower();
        EXPECT_TRUE(upgraded->IsRage());
        World::StepFrames(10);
        EXPECT_EQ(gate->UpgradePoints(), 4) << "the unit it made, standing in it, is not taken again";

        // The two waits straddle the five seconds. The frames stepped earlier count towards them
        // as well, so adding more can push this check past the end.
        World::StepSeconds(4.8f);
        EXPECT_TRUE(upgraded->IsRage());
        World::StepSeconds(0.3f);
        EXPECT_FALSE(upgraded->IsRage());
        EXPECT_FLOAT_EQ(boosted, 2.0f * upgraded->EntityData.AttackPower()) << "the gate's modifiers, then none";
        upgraded->ReturnToPool();
        gate->gameObject()->SetActive(false);
    }
}

TEST_F(PowerGateTest, AUnitGivenBackAndTakenAgainIsNoLongerTheGatesOwnAndKeepsNoBoost) {
    // The top level makes the gate start a timed rage, whose end is then still pending when the
    // unit is given back.
    SetCardLevel(9);
    PowerGate* gate = Gate(Vector3(0, 0, 0));
    Unit(ArmyType::Player, Vector3(0, 0, 0));
    World::StepFrames(3);
    Character* made = OnlyAtLevel(9);
    ASSERT_NE(made, nullptr);
    ASSERT_TRUE(made->IsRage());

    made->ReturnToPool();
    std::vector<Knight*> next;
    // The replaced walker may be waiting in the pool too, so up to three knights are taken until
    // the wanted copy turns up. They stand at x = 20, out of the gate's reach.
    for (int i = 0; i < 3 && (next.empty() || next.back() != made); ++i)
        next.push_back(Unit(ArmyType::Player, Vector3(20, 0, 0)));
    ASSERT_EQ(next.back(), made) << "the same copy in a new use";
    made->SetRage(true);  // as a spell would
    // 5.5 seconds is long enough for the old boost to run out, and the rage set for the new use
    // has to outlast it.
    World::StepSeconds(5.5f);
    EXPECT_TRUE(made->IsRage()) << "the end of the old boost does not reach the new use";

    const int points = gate->UpgradePoints();
    made->transform()->SetPosition(Vector3(0, 0, 0));
    World::StepFrames(3);
    EXPECT_EQ(gate->UpgradePoints(), points - 1) << "its new use is upgraded like any unit";
}

}  // namespace
