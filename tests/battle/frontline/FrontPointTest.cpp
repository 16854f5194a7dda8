/*
 * Places a point before, behind and on the line between two neighbours, updates its data and
 * checks the resulting angle and centre.
 */
#include "battle/frontline/FrontPoint.h"

#include "tests/support/WorldTest.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>

#include <gtest/gtest.h>

using namespace Vantu::Frontline;

namespace {

FrontPoint* Point(const char* name, const Vector3& position) {
    auto* point = GameObject::Create(name)->AddComponent<FrontPoint>();
    point->transform()->SetPosition(position);
    return point;
}

}  // namespace

using FrontPointTest = WorldTest;

TEST_F(FrontPointTest, TheAngleIsMeasuredOnTheFarSideWhenThePointLiesLeftOfItsNeighboursLine) {
    struct Case {
        Vector3 point;
        float angle;
    };
    // Neighbours at (-1, 0, 0) on the left and (1, 0, 0) on the right.
    for (const Case& c : {Case{{0, 0, -1}, 90.0f}, Case{{0, 0, 1}, 270.0f}, Case{{0, 0, 0}, 180.0f}}) {
        SCOPED_TRACE(c.point.z);
        FrontPoint* left = Point("Left", {-1, 0, 0});
        FrontPoint* right = Point("Right", {1, 0, 0});
        FrontPoint* point = Point("Point", c.point);
        point->LeftPoint = left;
        point->RightPoint = right;

        // From z = -1 the directions to the two neighbours are 90 degrees apart. From z = 1 they
        // are too, but the other side is measured, giving 360 - 90 = 270. The centre stays midway
        // between the neighbours, wherever the point itself lies.
        point->Data.UpdateData(point, nullptr);

        EXPECT_NEAR(point->Data.Angle(), c.angle, 1e-3f);
        EXPECT_EQ(point->Data.CenterPoint(), Vector3::zero());
    }
}
