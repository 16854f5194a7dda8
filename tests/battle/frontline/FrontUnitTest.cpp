/*
 * Checks how a front unit takes its area, side and tower outline from the components and children
 * around it. The Unit helpers put a front unit on a spawned knight, and the tests then query it
 * directly without building a front line. Weights go through ExpectWeights, which compares both
 * the inside flag and the weight of each sample.
 */
#include "battle/frontline/FrontUnit.h"

#include "battle/frontline/FrontLinePolygon.h"
#include "battle/frontline/FrontTower.h"
#include "entities/framework/army/ArmyExtensions.h"

#include "tests/entities/framework/BattleEntityFixture.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>

#include <gtest/gtest.h>

using namespace Vantu;
using namespace Vantu::Entities;
using namespace Vantu::Frontline;
using FrameworkTests::ProbeKnight;

namespace {

class FrontUnitTest : public FrameworkTests::BattleEntityTest {
protected:
    /// A knight at `position` carrying a front unit (after `prepare` has
    /// added what the unit should find when it wakes).
    template <class Prepare>
    FrontUnit* Unit(const Vector3& position, Prepare prepare) {
        // The front unit must be added last, because a polygon or outline that prepare adds has to
        // be there already when the unit wakes.
        auto* knight = Spawn<ProbeKnight>("Knight");
        knight->transform()->SetPosition(position);
        prepare(*knight->gameObject());
        return knight->gameObject()->AddComponent<FrontUnit>();
    }
    FrontUnit* Unit(const Vector3& position) {
        return Unit(position, [](GameObject&) {});
    }
};

struct WeightCase {
    Vector3 point;
    bool inside;
    float weight;
};

void ExpectWeights(const FrontUnit& unit, std::initializer_list<WeightCase> cases) {
    for (const WeightCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y << ", " << c.point.z);
        // Starts at a value no case expects, so a query that answers false must still write its 0
        // to pass.
        float weight = -1.0f;
        EXPECT_EQ(unit.TryGetWeight(c.point, weight), c.inside);
        EXPECT_NEAR(weight, c.weight, 1e-5f);
    }
}

}  // namespace

TEST_F(FrontUnitTest, WithoutAPolygonTheAreaIsTheRadiusCircleWeighedInThreeDimensions) {
    FrontUnit* unit = Unit({10, 0, 10});
    EXPECT_FLOAT_EQ(unit->UnitRadius(), 2.0f);
    EXPECT_EQ(unit->UnitPosition(), Vector3(10, 0, 10));
    EXPECT_TRUE(unit->Active());
    EXPECT_FLOAT_EQ(unit->WeightMultiplier(), 1.0f);
    // The weight is 1 - d² / r² with r = 2. One unit away gives 1 - 1/4 = 0.75, and (10, 1, 11)
    // gives 1 - 2/4 = 0.5 because height counts. The rim itself is still inside with weight 0. The
    // last point is only 1.5 away on the ground, but its d² of 4.5 exceeds 4.
    ExpectWeights(*unit, {{{10, 0, 10}, true, 1.0f},
                           {{11, 0, 10}, true, 0.75f},
                           {{10, 1, 11}, true, 0.5f},
                           {{10, 0, 12}, true, 0.0f},
                           {{10, 1.5f, 11.5f}, false, 0.0f}});
}

TEST_F(FrontUnitTest, APolygonGivesTheRadiusFromItsWorldExtentAndANegativeWeightBeyondIt) {
    FrontUnit* unit = Unit({10, 0, 10}, [](GameObject& object) {
        object.AddComponent<FrontLinePolygon>()->SetLocalPoints(
            {Vector3(-3, 0, -1), Vector3(-3, 0, 1), Vector3(3, 0, 1), Vector3(3, 0, -1)});
    });
    EXPECT_FLOAT_EQ(unit->UnitRadius(), 3.0f);  // half the larger extent, 6 along x
    // The second point is inside the polygon but past the radius circle: 1 - 9.22 / 9 is about
    // -0.024, and the weight is not clamped to 0.
    ExpectWeights(*unit, {{{10, 0, 10}, true, 1.0f},
                          {{12.9f, 0, 10.9f}, true, 1.0f - (2.9f * 2.9f + 0.9f * 0.9f) / 9.0f},
                          {{10, 0, 12}, false, 0.0f}});  // inside the radius, outside the polygon
}

TEST_F(FrontUnitTest, TheSideIsTheEntitysArmyAndNeutralWithoutOne) {
    FrontUnit* unit = Unit({0, 0, 0});
    auto* knight = unit->GetComponent<ProbeKnight>();
    EXPECT_EQ(unit->ArmyType(), ArmyType::Neutral);  // not registered yet

    knight->RegisterArmyController(ArmyExtensions::GetArmyController(ArmyType::Enemy));
    EXPECT_EQ(unit->ArmyType(), ArmyType::Enemy);

    Object::DestroyImmediate(knight);  // the entity left; its front unit stays behind
    EXPECT_EQ(unit->ArmyType(), ArmyType::Neutral);
}

TEST_F(FrontUnitTest, TheTowerOutlineIsFoundAmongTheChildrenAndSpansTheRadiusPlusItsOffsets) {
    FrontTower* outline = nullptr;
    FrontUnit* unit = Unit({5, 0, 5}, [&outline](GameObject& object) {
        outline = GameObject::Create("Outline", object.transform())->AddComponent<FrontTower>();
    });
    ASSERT_EQ(unit->GetFrontTower(), outline);
    EXPECT_EQ(outline->BaseUnit(), unit);

    // The corners run from low x and low z, along z first: x spans 5 - 12 to 5 + 12, and z spans 5
    // - 3.5 to 5 + 3.5.
    const auto& square = outline->GetSquarePoints(1.0f);
    // Radius 2: 12 to each side, 3.5 forward and back.
    EXPECT_EQ(square[0], Vector3(-7, 0, 1.5f));
    EXPECT_EQ(square[1], Vector3(-7, 0, 8.5f));
    EXPECT_EQ(square[2], Vector3(17, 0, 8.5f));
    EXPECT_EQ(square[3], Vector3(17, 0, 1.5f));
}
