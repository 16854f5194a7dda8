/*
 * Breaks energy crystals with a knight's blow and checks who is paid, what the battle screen is
 * told and where the capture effect plays. The first test runs a table of breakers and rewards on
 * crystals placed in the level. The second takes its crystal from a pool, so breaking it also
 * gives it back and moves it.
 */
#include "entities/neutral/NeutralEnergy.h"
#include "entities/units/Knight.h"

#include "tests/entities/neutral/NeutralTestWorld.h"

#include <algorithm>
#include <string>

using namespace NeutralTests;

namespace {

class NeutralEnergyTest : public NeutralWorldTest {
protected:
    bool CaptureShownAt(Vector3 position) const {
        const std::vector<Vector3> shown = TakenPositions<CaptureEnergyParticles>();
        return std::find(shown.begin(), shown.end(), position) != shown.end();
    }
};

TEST_F(NeutralEnergyTest, TheBreakersSideGainsTheRewardUpToItsMaximumAndOnlyThePlayerIsShownACloud) {
    struct Case {
        const char* name;
        ArmyType breaker;
        int reward;
        float energyBefore, energyAfter;
        bool cloud;
    } cases[] = {
        {"an enemy unit: no cloud", ArmyType::Enemy, 10, 50.0f, 60.0f, false},
        {"the player", ArmyType::Player, 10, 50.0f, 60.0f, true},
        {"the player nearly full: the excess is lost", ArmyType::Player, 10, 95.0f, 100.0f, true},
        {"a reward of nothing is not worth a cloud", ArmyType::Player, 0, 50.0f, 50.0f, false},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ArmyType otherSide = ArmyExtensions::GetOpponent(c.breaker);
        DrawEnergyManager::SetCurrentEnergy(c.breaker, c.energyBefore, 0.0f);
        // The other side starts at 30, neither empty nor full, so a wrong payment to it or a loss
        // from it would both show.
        DrawEnergyManager::SetCurrentEnergy(otherSide, 30.0f, 0.0f);
        screen.clouds.clear();
        // The cases stand at x = 3, 6, 9 and 12, so an effect still out from one case cannot pass
        // for the next one's.
        const Vector3 where(x += 3.0f, 0.0f, 5.0f);
        auto* crystal =
            PlaceNeutral<NeutralEnergy>("NeutralEnergy", where, "\"_energyReward\": " + std::to_string(c.reward));
        ASSERT_NE(crystal, nullptr);
        Knight* knight = Place<Knight>(c.breaker, where + Vector3(0, 0, -2));

        Strike(crystal, knight, 150.0f);

        EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergy(c.breaker), c.energyAfter);
        EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergy(otherSide), 30.0f);
        if (c.cloud) {
            ASSERT_EQ(screen.clouds.size(), 1u);
            EXPECT_EQ(screen.clouds[0].first, crystal);
            // The cloud reports the whole reward, not what fitted: from 95 of 100 a reward of 10
            // adds only 5, yet the cloud still says 10.
            EXPECT_FLOAT_EQ(screen.clouds[0].second, static_cast<float>(c.reward));
        } else {
            EXPECT_TRUE(screen.clouds.empty());
        }
        EXPECT_TRUE(CaptureShownAt(where));
    }
}

TEST_F(NeutralEnergyTest, APooledCrystalPlaysItsCaptureWhereItStoodNotWhereItIsParked) {
    pools.AddTemplate(NeutralTemplate<NeutralEnergy>("NeutralEnergy"));
    const Vector3 where(4.0f, 0.0f, 6.0f);
    IPoolService& service = pools;
    auto* crystal = service.TakeElement<NeutralEnergy>([where](NeutralEnergy* c) { c->transform()->SetPosition(where); });
    ASSERT_NE(crystal, nullptr);
    Knight* knight = Place<Knight>(ArmyType::Enemy, Vector3(0, 0, 0));

    Strike(crystal, knight, 150.0f);

    // Taken gives -1 when there is no such pool, so 0 means that the pool exists and none of its
    // crystals is out.
    EXPECT_EQ(Taken<NeutralEnergy>(), 0) << "given back to its pool";
    EXPECT_NE(crystal->Position(), where) << "parked off the field";
    EXPECT_TRUE(CaptureShownAt(where));
    EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergy(ArmyType::Enemy), 10.0f);
}

}  // namespace
