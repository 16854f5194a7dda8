/*
 * Checks the search for the character with the most neighbours of its own army within a radius.
 * Knights are spawned and registered with the enemy army, then the search is asked for a minimum
 * number of neighbours. The result says whether the minimum was met, while the centre is written
 * either way: the best character's position, or zero when nobody has a neighbour.
 */
#include "battle/frontline/ArmyUtils.h"

#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyExtensions.h"

#include "tests/entities/framework/BattleEntityFixture.h"

#include <engine/core/Transform.h>

#include <gtest/gtest.h>

using namespace Vantu;
using namespace Vantu::Entities;
using namespace Vantu::Frontline;
using FrameworkTests::ProbeKnight;

namespace {

class ArmyUtilsTest : public FrameworkTests::BattleEntityTest {
protected:
    ProbeKnight* Knight(const Vector3& position) {
        auto* knight = Spawn<ProbeKnight>("Knight");
        knight->transform()->SetPosition(position);
        knight->RegisterArmyController(ArmyExtensions::GetArmyController(ArmyType::Enemy));
        return knight;
    }
};

}  // namespace

TEST_F(ArmyUtilsTest, AnArmyWithoutCharactersHasNoCluster) {
    Vector3 centre(1, 2, 3);
    EXPECT_FALSE(ArmyUtils::TryFindUnitsCluster(ArmyType::Enemy, 5.0f, 1, centre));
    EXPECT_EQ(centre, Vector3::zero());
    // With a minimum of 0 even an empty army succeeds.
    EXPECT_TRUE(ArmyUtils::TryFindUnitsCluster(ArmyType::Enemy, 5.0f, 0, centre));
}

TEST_F(ArmyUtilsTest, ALoneCharacterCountsNoNeighbours) {
    Knight({4, 0, 4});
    Vector3 centre(1, 2, 3);
    EXPECT_FALSE(ArmyUtils::TryFindUnitsCluster(ArmyType::Enemy, 5.0f, 1, centre));
    EXPECT_EQ(centre, Vector3::zero());
}

TEST_F(ArmyUtilsTest, TheDensestCharacterIsTheCentreAndTheEarlierWinsATie) {
    Knight({0, 0, 0});
    // The last three each have two neighbours within 3 (in three dimensions, edge included).
    Knight({10, 0, 0});
    Knight({12, 0, 0});
    // Its distance to both (10, 0, 0) and (12, 0, 0) is the root of 1 + 4 + 4, exactly 3.
    Knight({11, 2, 2});
    // If it still counted, the others near it would have three neighbours each and the search for
    // 3 below would succeed.
    ProbeKnight* gone = Knight({11, 0, 0});
    Object::DestroyImmediate(gone->gameObject());  // no longer in the scene: counts for nobody

    Vector3 centre;
    EXPECT_TRUE(ArmyUtils::TryFindUnitsCluster(ArmyType::Enemy, 3.0f, 2, centre));
    EXPECT_EQ(centre, Vector3(10, 0, 0));
    EXPECT_FALSE(ArmyUtils::TryFindUnitsCluster(ArmyType::Enemy, 3.0f, 3, centre));
    EXPECT_EQ(centre, Vector3(10, 0, 0));
}
