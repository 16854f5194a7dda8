/*
 * Checks where the front line puts the camera target along z, and how it reports the furthest row
 * the player holds. A test changes the config before Build, spawns units that register with their
 * army, and calls UpdateCameraTarget, which first chooses the wanted z and then moves the target
 * towards it. The z already reached is kept between calls, so the order of the steps decides the
 * results.
 */
#include "tests/battle/frontline/FrontLineEntities.h"

#include "entities/units/Knight.h"

#include <engine/core/Transform.h>

#include <functional>

namespace FrontLineTests {
namespace {

class FrontLineCameraTest : public FrontLineEntitiesTest {};

TEST_F(FrontLineCameraTest, TheTargetAdvancesWithThePlayerHoldsWhenItFallsBackAndYieldsToTheNearestOpponent) {
    FrontLineWorld world({-10, 0, 0}, {10, 0, 100}, 1);
    // Dead zones are distances from the ends of the battlefield: with z from 0 to 100 the target
    // is kept between 5 and 90.
    world.config->CameraDeadZoneBottom = 5.0f;
    world.config->CameraDeadZoneTop = 10.0f;
    world.Build();
    world.cameraTarget->SetPosition({0, 0, 3});
    Grid* frontLine = world.frontLine;
    frontLine->UpdateCameraTarget(0.0f);
    EXPECT_EQ(frontLine->CurrentCameraZPosition(), 5.0f) << "first step: the bottom dead zone";
    EXPECT_EQ(frontLine->GetFrontMaxZ(), 3.0f) << "nothing held: where the target stood";

    auto* runner = Unit<Knight>(ArmyType::Player, {0, 0, 30});
    MortalEntity* opponent = nullptr;
    MortalEntity* neutral = nullptr;
    auto move = [](MortalEntity* unit, float z) { unit->transform()->SetPosition({0, 0, z}); };
    // The steps share one world, and each starts from the state the last one left. The wanted z is
    // the larger of the z held so far and the furthest player unit, lowered to the nearest
    // opponent and then kept within the dead zones. In the third step the larger of 30 and 20 is
    // 30, and the opponent at 25 lowers it to 25. A neutral unit counts as an opponent too, and
    // playerMaxZ itself is not limited at the top, hence 97 beside 90.
    struct Step {
        const char* name;
        std::function<void()> act;
        float cameraZ, playerMaxZ;
    } steps[] = {
        {"advances with the furthest unit", [] {}, 30, 30},
        {"does not move back", [&] { move(runner, 20); }, 30, 20},
        {"pulled back by a nearer opponent", [&] { opponent = Unit<Knight>(ArmyType::Enemy, {0, 0, 25}); }, 25, 20},
        {"never below the bottom dead zone", [&] { neutral = Unit<Knight>(ArmyType::Neutral, {0, 0, 2}); }, 5, 20},
        {"up to the furthest player unit when the nearest opponent dies", [&] { neutral->Die(); }, 20, 20},
        {"never above the top dead zone", [&] { opponent->Die(); move(runner, 97); }, 90, 97},
        {"no player unit: the bottom dead zone, and no moving back to it", [&] { runner->Die(); }, 90, 5},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        frontLine->UpdateCameraTarget(0.0f);
        EXPECT_EQ(frontLine->CurrentCameraZPosition(), step.cameraZ);
        EXPECT_EQ(frontLine->PlayerMaxZPosition(), step.playerMaxZ);
    }
}

TEST_F(FrontLineCameraTest, TheTargetClosesTheFollowSpeedsShareOfTheDistanceEachStep) {
    FrontLineWorld world({-10, 0, 0}, {10, 0, 100}, 1);
    world.config->CameraFollowSmoothSpeed = 2.0f;
    world.Build();
    world.cameraTarget->SetPosition({4, 2, 1});
    world.frontLine->UpdateCameraTarget(0.1f);
    EXPECT_EQ(world.cameraTarget->position(), Vector3(4, 2, 1)) << "the first step only takes its values";
    // The share is speed times delta, 2 * 0.25 = 0.5, so (4, 2, 1) moves to (2, 1, 3).
    world.frontLine->UpdateCameraTarget(0.25f);  // half of the way to (0, 0, 5)
    const Vector3 half = world.cameraTarget->position();
    EXPECT_NEAR(half.x, 2.0f, 1e-5f);
    EXPECT_NEAR(half.y, 1.0f, 1e-5f);
    EXPECT_NEAR(half.z, 3.0f, 1e-5f);
    // Here the share would be 2 * 5 = 10; it has to be limited to 1 for the target to stop at its
    // goal.
    world.frontLine->UpdateCameraTarget(5.0f);
    EXPECT_EQ(world.cameraTarget->position(), Vector3(0, 0, 5)) << "a long frame arrives, never overshoots";
}

TEST_F(FrontLineCameraTest, TheScenesOwnDeadZonesReplaceTheConfigsWhenItOverridesThem) {
    FrontLineWorld world({-10, 0, 10}, {10, 0, 50}, 1,
                         "\"_overrideDeadZone\": true, \"_\u0441ameraDeadZoneTop\": 1, \"_\u0441ameraDeadZoneBottom\": 2");
    world.Build();
    world.frontLine->UpdateCameraTarget(0.0f);
    // The bottom limit is 10 + 2 and the top one 50 - 1, so the unit at z = 60 brings the target
    // only to 49.
    EXPECT_EQ(world.frontLine->CurrentCameraZPosition(), 12.0f);
    Unit<Knight>(ArmyType::Player, {0, 0, 60});
    world.frontLine->UpdateCameraTarget(0.0f);
    EXPECT_EQ(world.frontLine->CurrentCameraZPosition(), 49.0f);
}

TEST_F(FrontLineCameraTest, TheFrontsFurthestRowIsTheHighestRowThePlayerHoldsAboveRowZero) {
    FrontLineWorld world({0, 0, 0}, {10, 0, 10}, 1);
    world.Build();
    world.cameraTarget->SetPosition({0, 0, 7});
    world.frontLine->UpdateCameraTarget(0.0f);
    world.Point(4, 0).Type = ArmyType::Player;
    EXPECT_EQ(world.frontLine->GetFrontMaxZ(), 7.0f) << "row 0 is never examined";
    world.Point(9, 3).Type = ArmyType::Player;
    world.Point(0, 5).Type = ArmyType::Player;
    // An enemy row further ahead must not count, so row 5 stays the answer.
    world.Point(2, 8).Type = ArmyType::Enemy;
    EXPECT_EQ(world.frontLine->GetFrontMaxZ(), world.Point(0, 5).Position.z);
    world.Point(3, 9).Type = ArmyType::Player;
    EXPECT_EQ(world.frontLine->GetFrontMaxZ(), 10.0f);
}

}  // namespace
}  // namespace FrontLineTests
