/*
 * Checks how a walking direction is worked out from a fan of rays cast down around a position, and
 * whether there is ground to move on. Each test lays small pads of ground at the points where
 * chosen rays come down, then compares the answer with the directions of the rays that should hit.
 * The pads are narrow enough that each serves a single ray of the fan.
 */
#include "entities/navigation/CharacterHelper.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/math/Quaternion.h>
#include <engine/physics/BoxCollider.h>

#include <gtest/gtest.h>
#include "tests/support/WorldTest.h"

#include <vector>

using namespace Vantu::Entities;
using CharacterHelperProbe = WorldTest;

namespace {

// A layer index, not a mask: Fan() shifts 1 by it to get the mask.
constexpr int GROUND = 8;

/// Where the ray of the fan at `angle` degrees from forward comes down.
Vector3 RayFoot(float angle) { return Quaternion::AngleAxis(angle, Vector3::up()) * Vector3::forward(); }

// The box is 0.2 wide and centred at -0.1, so its top lies at height 0. Feet of neighbouring rays
// are about 0.39 apart, so a pad under one does not reach the next.
void GroundPad(const Vector3& at, int layer = GROUND) {
    GameObject* pad = GameObject::Create("Pad");
    pad->SetLayer(layer);
    pad->transform()->SetPosition({at.x, -0.1f, at.z});
    pad->AddComponent<BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
}

// The count gives the steps between rays: 4 over -45 to 45 degrees makes five rays, 22.5 degrees
// apart, and 0 leaves a single ray straight ahead.
CalculateDirectionSettings Fan(int rays) {
    CalculateDirectionSettings s;
    s.RaysCount = rays;
    s.Layers = 1 << GROUND;
    s.PlusMinusAngle = 45.0f;
    s.RaycastingPositionY = 0.5f;
    s.RaycastingRadius = 1.0f;
    s.RaycastingDepth = 1.0f;
    return s;
}

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

// In the case of two rays, -22.5 and 45 degrees average to 11.25. In the missed case the pad at 10
// degrees covers x from about 0.07 to 0.27, between the ray feet at 0 and 0.38.
TEST_F(CharacterHelperProbe, TheDirectionIsTheMeanOfTheRaysThatFindGround) {
    struct Case {
        const char* what;
        std::vector<float> pads;  // fan angles with ground under them
        int rays;
        Vector3 expected;
    };
    const Case cases[] = {
        {"no ray finds ground", {}, 4, Vector3::zero()},
        {"only one ray: its own direction", {45.0f}, 4, RayFoot(45.0f)},
        {"two rays: their mean", {-22.5f, 45.0f}, 4, ((RayFoot(-22.5f) + RayFoot(45.0f)) / 2.0f).normalized()},
        {"the whole fan: straight on", {-45.0f, -22.5f, 0.0f, 22.5f, 45.0f}, 4, Vector3::forward()},
        {"a ground between the rays is missed", {10.0f}, 4, Vector3::zero()},
        {"no spread: the one ray along the input", {0.0f}, 0, Vector3::forward()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case in a fresh world, so pads of the case before are gone. The pair keeps
        // the fixture's own set-up and tear-down balanced.
        WorldTest::TearDown();
        WorldTest::SetUp();
        for (float angle : c.pads) GroundPad(RayFoot(angle));
        GroundPad(RayFoot(-45.0f), 0);  // ground on a layer outside the mask is no ground
        // The input is three units long while the fan's radius is 1, so a result that depended on
        // the input's length would miss the pads.
        ExpectNear(CharacterHelper::CalculateDirection(Vector3::forward() * 3.0f, Vector3::zero(), Fan(c.rays)),
                   c.expected);
    }
}

TEST_F(CharacterHelperProbe, CanMoveLooksOnlyAsDeepAsTheSettingsSay) {
    GroundPad(RayFoot(0.0f));
    CalculateDirectionSettings s = Fan(4);
    EXPECT_TRUE(CharacterHelper::CanMove(Vector3::forward(), Vector3::zero(), s));
    EXPECT_FALSE(CharacterHelper::CanMove(Vector3::back(), Vector3::zero(), s));
    // The ray starts at 0.5 and now ends at 0.2, above the pad's top at 0. The depth of 1 used
    // before reached down to -0.5.
    s.RaycastingDepth = 0.3f;  // the pad's top is 0.5 below the ray's start
    EXPECT_FALSE(CharacterHelper::CanMove(Vector3::forward(), Vector3::zero(), s));
}
