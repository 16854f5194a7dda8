/*
 * Checks how a spline measures its length and turns a distance along it into a point, for linear
 * and Catmull-Rom modes, open and closed. The knots are chosen so that the expected points can be
 * worked out by hand. The last test builds a spline from JSON through TemplateLoader instead of
 * setting its fields in code.
 */
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/serialization/JsonValue.h>
#include <engine/serialization/TemplateLoader.h>
#include <engine/serialization/TypeRegistry.h>
#include <engine/spline/Spline.h>

#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

class SplineTest : public WorldTest {
protected:
    // The spline sits on a new object in the test's world, which owns it; tests use the returned
    // pointer without freeing it.
    Spline* Make(std::vector<Vector3> knots, SplineMode mode, bool closed = false) {
        auto* spline = GameObject::Create("Spline")->AddComponent<Spline>();
        spline->knots = std::move(knots);
        spline->mode = mode;
        spline->closed = closed;
        return spline;
    }
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(SplineTest, ALinearSplineIsSampledByDistanceClampedOpenAndWrappedClosed) {
    Spline* spline = Make({Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(4, 0, 3)}, SplineMode::Linear);
    // The sides are 4 and 3 long, 7 together. Distance 5.5 below is thus 1.5 past the corner, at
    // (4, 0, 1.5).
    EXPECT_FLOAT_EQ(spline->length(), 7.0f);
    ExpectNear(spline->GetLocalPointAtDistance(2.0f), Vector3(2, 0, 0));
    ExpectNear(spline->GetLocalPointAtDistance(5.5f), Vector3(4, 0, 1.5f));
    // Distances outside 0 to 7 stop at the first or last knot while the spline is open.
    ExpectNear(spline->GetLocalPointAtDistance(-1.0f), Vector3(0, 0, 0));
    ExpectNear(spline->GetLocalPointAtDistance(9.0f), Vector3(4, 0, 3));

    // Closing it adds the way back to the first knot, and distances go round.
    spline->closed = true;
    // The closing side from (4, 0, 3) to the origin is 5 long, so 7 becomes 12. The length was
    // already asked for above, so it must follow a later change of the field.
    EXPECT_FLOAT_EQ(spline->length(), 12.0f);
    // 9.5 lies 2.5 into the closing side, which is its middle. 14 wraps to 2, and -2.5 wraps to
    // 9.5.
    ExpectNear(spline->GetLocalPointAtDistance(9.5f), Vector3(2, 0, 1.5f));
    ExpectNear(spline->GetLocalPointAtDistance(14.0f), Vector3(2, 0, 0));
    ExpectNear(spline->GetLocalPointAtDistance(-2.5f), Vector3(2, 0, 1.5f));
}

TEST_F(SplineTest, ACatmullRomSplinePassesThroughItsKnotsAndIsSampledInTheWorld) {
    Spline* spline = Make({Vector3(0, 0, 0), Vector3(2, 0, 2), Vector3(4, 0, 0), Vector3(6, 0, 2)},
                          SplineMode::CatmullRom);
    const float length = spline->length();
    // Each of the three chords spans 2 in x and 2 in z, so it is sqrt(8) long.
    EXPECT_GT(length, 3.0f * std::sqrt(8.0f)) << "a curve is longer than its chords";
    ExpectNear(spline->GetLocalPointAtDistance(0.0f), Vector3(0, 0, 0));
    ExpectNear(spline->GetLocalPointAtDistance(length), Vector3(6, 0, 2));
    // Symmetric knots: the middle of the curve is the middle of the middle chord.
    ExpectNear(spline->GetLocalPointAtDistance(length / 2.0f), Vector3(3, 0, 1));

    spline->transform()->SetPosition(Vector3(10, 0, 20));
    // The local end point (6, 0, 2) is moved by the object's position (10, 0, 20).
    ExpectNear(spline->GetPointAtDistance(length), Vector3(16, 0, 22));
}

TEST_F(SplineTest, TooFewKnotsMakeNoLength) {
    Spline* none = Make({}, SplineMode::CatmullRom);
    EXPECT_FLOAT_EQ(none->length(), 0.0f);
    ExpectNear(none->GetLocalPointAtDistance(3.0f), Vector3(0, 0, 0));
    // Closing a single knot adds no side, so the length stays 0 and any distance gives the knot
    // itself.
    Spline* one = Make({Vector3(1, 2, 3)}, SplineMode::Linear, true);
    EXPECT_FLOAT_EQ(one->length(), 0.0f);
    ExpectNear(one->GetLocalPointAtDistance(3.0f), Vector3(1, 2, 3));
}

TEST_F(SplineTest, ItsFieldsComeFromData) {
    // Needed before the load, so that the loader can find "Spline" by name.
    RegisterEngineTypes();
    const auto json = JsonValue::Parse(R"({"name": "Path", "components": [
        {"type": "Spline", "knots": [[0, 0, 0], [0, 0, 5]], "closed": true, "mode": "Linear"}]})");
    ASSERT_TRUE(json.has_value());
    std::string error;
    GameObject* loaded = TemplateLoader::Load(*json, "Path", "Path.json", "Path", error);
    ASSERT_NE(loaded, nullptr) << error;
    const Spline* spline = loaded->GetComponent<Spline>();
    ASSERT_NE(spline, nullptr);
    EXPECT_TRUE(spline->closed);
    EXPECT_EQ(spline->mode, SplineMode::Linear);
    // Two knots 5 apart, closed: 5 there and 5 back.
    EXPECT_FLOAT_EQ(spline->length(), 10.0f);
}

}  // namespace
