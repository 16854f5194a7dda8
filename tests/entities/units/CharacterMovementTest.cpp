/*
 * Covers how a walking unit picks a destination, turns it into a short list of corners and follows
 * them, and when it stands still instead. Most tests bake a floor first, then set the target in
 * the fixture's sequence and create a walker, because paths need the mesh and a new unit looks for
 * its target within a few frames. Others call UpdateTargetPosition directly and compare
 * MovingPoints, PointCount and TargetPosition before and after. Game-over and level-type settings
 * are switched by the tests themselves.
 */
#include "entities/units/Character.h"

#include "core/managers/LevelsManager.h"

#include "tests/entities/units/CharacterTestWorld.h"
#include "tests/support/BattleSceneFake.h"

#include <engine/math/Random.h>
#include <engine/physics/Rigidbody.h>

#include <cmath>

using namespace CharacterTests;

namespace {

class CharacterMovementTest : public CharacterWorldTest {
protected:
    /// A level kind set by a test counts while a battle scene is current.
    TestSupport::BattleSceneFake battleScene{true};
};

// True only if no component is NaN or infinite.
bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST_F(CharacterMovementTest, AUnitWalksToItsGlobalTargetAndStopsWithinOneAndAHalf) {
    BakeFloor();
    // A mark of its own side: never a near target, so only the global target leads it.
    auto* mark = Place<Knight>(ArmyType::Player, Vector3(8, 0, 0));
    // Set before the walker is made, so that the target is there when the unit first asks for one.
    sequence.target = mark;
    WalkingKnight* walker = Walker(Vector3(-8, 0, 0));
    StepUntil([&] { return walker->VelocityRaw != Vector3::zero(); }, 10);
    ASSERT_EQ(walker->GlobalTargets.size(), 1u) << "found two frames after it was taken";
    // VelocityRaw acts as a direction here: straight along +x, its x is close to 1.
    EXPECT_GT(walker->VelocityRaw.x, 0.99f) << "it heads for the mark";

    StepUntil([&] { return FlatDistance(walker->Position(), mark->Position()) <= 1.5f; }, 60 * 10);
    // Half a second more shows that the unit stays at this distance and does not creep on towards
    // the mark.
    for (int i = 0; i < 30; ++i) World::Step();
    const float distance = FlatDistance(walker->Position(), mark->Position());
    EXPECT_LE(distance, 1.5f);
    EXPECT_GT(distance, 1.2f) << "it stops at the distance, not on the mark";
    EXPECT_EQ(walker->VelocityRaw, Vector3::zero());
    EXPECT_FALSE(walker->CanMoveOnPath()) << "its destination became its own position";
}

// A new request is ignored when it changes too little. A new path needs a destination more than
// 0.1 away from the old one, a corner seen at a dot product below 0.4 to the path's first
// direction, or a unit that is already close to its corner.
TEST_F(CharacterMovementTest, ANewDestinationComputesAPathOnlyBeyondTheThresholds) {
    BakeFloor();
    struct Case {
        const char* name;
        Vector3 unitAt;   // where the unit stands when asked again
        Vector3 shift;    // how far the destination moves
        bool recomputed;
    };
    const Vector3 target(10, 0, 0);
    // Distance from the corner at which the turned cases stand. For 60 degrees the unit is at
    // (7.5, 0, -4.33), so the way to the corner is (2.5, 0, 4.33) / 5 = (0.5, 0, 0.866), and its
    // dot product with the first direction (1, 0, 0) is 0.5: the old path stays.
    const float r = 5.0f;
    for (const Case& c : {
             Case{"same destination, same way", {0, 0, 0}, {0, 0, 0}, false},
             Case{"moved by 0.1", {0, 0, 0}, {0, 0, 0.1f}, false},
             Case{"moved by 0.11", {0, 0, 0}, {0, 0, 0.11f}, true},
             // The corner (the destination) seen 60 degrees off the path's first direction: dot 0.5.
             Case{"turned by 60 degrees", {10 - r * 0.5f, 0, -r * 0.866f}, {0, 0, 0}, false},
             // 70 degrees: dot 0.34, below 0.4.
             Case{"turned by 70 degrees", {10 - r * 0.342f, 0, -r * 0.940f}, {0, 0, 0}, true},
             Case{"within the offset of the corner", {9.5f, 0, 0}, {0, 0, 0}, true},
         }) {
        SCOPED_TRACE(c.name);
        WalkingKnight* unit = Walker(Vector3(0, 0, 0));
        // Sets the reference path along +x from the origin, against which each case's second
        // request is judged.
        unit->UpdateTargetPosition(target);
        ASSERT_TRUE(unit->CanMoveOnPath());
        ASSERT_EQ(unit->CurrentMovePointId(), 1);
        unit->transform()->SetPosition(c.unitAt);
        unit->UpdateTargetPosition(target + c.shift);
        // An ignored request leaves TargetPosition at the old point, so for the 0.1 shift the
        // comparison has to be false. With no shift the old and new points are the same and it
        // holds either way.
        EXPECT_EQ(unit->TargetPosition() == target + c.shift, c.recomputed || c.shift == Vector3::zero());
        if (c.recomputed) {
            // The first corner tells a new path from the old one, since a path starts where the
            // unit stood when it was computed. In the 0.11 case the unit never left the origin, so
            // there the TargetPosition check above decides.
            EXPECT_NEAR(unit->MovingPoints()[0].x, c.unitAt.x, 0.01f) << "the new path starts where it stands";
        } else {
            EXPECT_NEAR(unit->MovingPoints()[0].x, 0.0f, 0.01f) << "the old path stays";
        }
        // Puts the unit away so that it does not stand at the origin when the next case begins.
        unit->ReturnToPool();
    }
}

// A point off the mesh is moved to the nearest mesh point if that lies within reach. Otherwise the
// unit keeps heading for the last corner it had.
TEST_F(CharacterMovementTest, ADestinationOffTheMeshIsSnappedWithinTenOffsetsOrAimedAtTheLastCorner) {
    BakeFloor();  // 40 wide: the mesh ends near x = 19.5
    const float reach = Character::Offset() * Character::SAMPLE_POSITION_SAVE_MULTIPLIER;
    ASSERT_FLOAT_EQ(reach, 6.0f) << "agent radius 0.5 + 0.1, ten times";

    WalkingKnight* unit = Walker(Vector3(0, 0, 0));
    // About 4.5 beyond the mesh, inside the reach of 6.
    unit->UpdateTargetPosition(Vector3(24, 0, 0));
    ASSERT_TRUE(unit->CanMoveOnPath());
    // MovingPoints has a fixed size, so the end of the path is at PointCount() - 1 and not at the
    // end of the array.
    const Vector3 snapped = unit->MovingPoints()[static_cast<std::size_t>(unit->PointCount() - 1)];
    EXPECT_GT(snapped.x, 18.5f);
    EXPECT_LT(snapped.x, 20.0f) << "the end is the nearest mesh point";

    // Gives the unit a previous path ending at (5, 0, 3), the point that the next request has to
    // fall back on.
    unit->UpdateTargetPosition(Vector3(5, 0, 3));
    ASSERT_TRUE(unit->CanMoveOnPath());
    unit->UpdateTargetPosition(Vector3(5, 0, 40));  // 20 beyond the mesh: nothing to snap to
    const Vector3 last = unit->MovingPoints()[static_cast<std::size_t>(unit->PointCount() - 1)];
    EXPECT_NEAR(last.x, 5.0f, 0.05f) << "aimed at the last corner of the previous path";
    EXPECT_NEAR(last.z, 3.0f, 0.05f);
}

TEST_F(CharacterMovementTest, APathThatCannotBeComputedKeepsTheOldCornersAndNeverWalksToNaNOrTheOrigin) {
    NavMeshSurface* surface = BakeFloor();
    auto* mark = Place<Knight>(ArmyType::Player, Vector3(10, 0, 10));
    sequence.target = mark;
    WalkingKnight* unit = Walker(Vector3(5, 0, 5));
    unit->UpdateTargetPosition(Vector3(10, 0, 5));
    ASSERT_TRUE(unit->CanMoveOnPath());
    // A copy, not a reference, so that it still holds the old corners after the failed request.
    const std::array<Vector3, Character::MOVING_POINTS_COUNT> before = unit->MovingPoints();
    const int count = unit->PointCount();

    surface->SetEnabled(false);  // no mesh answers any more: no snap, no path
    unit->UpdateTargetPosition(Vector3(10, 0, 10));
    EXPECT_TRUE(unit->CanMoveOnPath()) << "unchanged";
    EXPECT_EQ(unit->MovingPoints(), before);
    EXPECT_EQ(unit->PointCount(), count);

    // A unit that never had a path stands still, wherever its target is.
    WalkingKnight* lost = Walker(Vector3(-5, 0, -5));
    for (int i = 0; i < 30; ++i) World::Step();
    // One unit has an old path to go on and the other never had any. Neither may get a position or
    // velocity that is not a number.
    for (WalkingKnight* walker : {unit, lost}) {
        EXPECT_TRUE(IsFinite(walker->Position()));
        EXPECT_TRUE(IsFinite(walker->VelocityRaw));
    }
    EXPECT_FALSE(lost->CanMoveOnPath());
    EXPECT_EQ(lost->VelocityRaw, Vector3::zero());
    EXPECT_LT(FlatDistance(lost->Position(), Vector3(-5, 0, -5)), 0.01f) << "not drawn to the origin";
}

TEST_F(CharacterMovementTest, APathWithManyCornersKeepsTheFirstFiveAndTheUnitWalksToCornerOne) {
    // A slalom: walls across the floor, open at alternate ends.
    for (int i = 0; i < 5; ++i) {
        // The walls stand at z = -8, -4, 0, 4 and 8. Each is 34 long and centred at x = 3 or -3,
        // so it spans -14 to 20 or -20 to 14, which leaves a gap of 6 at alternate ends of the 40
        // wide floor.
        const float z = -8.0f + 4.0f * static_cast<float>(i);
        const float x = i % 2 == 0 ? 3.0f : -3.0f;
        Rock(Vector3(x, 1, z), Vector3(34, 2, 1));
    }
    // Baking comes after the rocks are placed, or the mesh would not have them.
    BakeWithRocks();
    WalkingKnight* unit = Walker(Vector3(0, 0, -12));
    unit->UpdateTargetPosition(Vector3(0, 0, 12));
    ASSERT_TRUE(unit->CanMoveOnPath());
    // Going round five walls takes more corners than this, so the last one kept is not yet the
    // destination.
    EXPECT_EQ(unit->PointCount(), 5);
    // Corner 0 is where the unit stands, so walking begins with corner 1.
    EXPECT_EQ(unit->CurrentMovePointId(), 1);
    EXPECT_LT(unit->MovingPoints()[1].x, -10.0f) << "round the first wall's open west end";
}

// Being stunned or finished stops the walking only; the destination is still updated, so the unit
// can go on from an up-to-date target.
TEST_F(CharacterMovementTest, AStunnedOrFinishedUnitStandsButStillFollowsItsDestination) {
    BakeFloor();
    struct Case {
        const char* name;
        bool stun, gameOver;
    };
    for (const Case& c : {Case{"stunned", true, false}, Case{"game over", false, true}}) {
        SCOPED_TRACE(c.name);
        auto* mark = Place<Knight>(ArmyType::Player, Vector3(10, 0, 0));
        sequence.target = mark;
        WalkingKnight* unit = Walker(Vector3(-10, 0, 0));
        // Enough steps to find the target and start moving. Without this a zero velocity later
        // would prove nothing.
        for (int i = 0; i < 6; ++i) World::Step();
        ASSERT_NE(unit->VelocityRaw, Vector3::zero());
        if (c.stun) unit->Stun(10.0f);
        game.gameOver = c.gameOver;
        mark->transform()->SetPosition(Vector3(10, 0, 6));
        for (int i = 0; i < 6; ++i) World::Step();
        EXPECT_EQ(unit->VelocityRaw, Vector3::zero());
        EXPECT_NEAR(unit->TargetPosition().z, 6.0f, 0.01f) << "the destination follows the moved mark";
        // The flag belongs to the fixture and would outlast this case.
        game.gameOver = false;
        unit->ReturnToPool();
    }
}

TEST_F(CharacterMovementTest, AfterTheGameIsOverEachUnitTurnsSlowlyToItsOwnHorizontalDirection) {
    // A fixed seed makes the random directions the same on each run.
    Random::InitState(7);
    WalkingKnight* first = Walker(Vector3(-2, 0, 0));
    WalkingKnight* second = Walker(Vector3(2, 0, 0));
    game.gameOver = true;
    const Vector3 start = first->transform()->forward();
    World::StepFrames(3);  // one fixed step
    const Vector3 afterOne = first->transform()->forward();
    // Two unit vectors are at most 2 apart, so a twentieth of the way is at most 0.1.
    EXPECT_LT(Vector3::Distance(start, afterOne), 0.05f * 2.0f + 1e-4f) << "at most 0.05 of the way per step";
    // Closing a twentieth of the rest in each of 400 steps would leave 0.95^400, about a billionth
    // of the turn.
    World::StepFrames(3 * 400);
    for (WalkingKnight* unit : {first, second}) {
        const Vector3 forward = unit->transform()->forward();
        EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
        EXPECT_NEAR(forward.magnitude(), 1.0f, 1e-4f);
    }
    // A dot product of 0.999 is an angle of about 2.6 degrees, so the two must differ by more than
    // that.
    EXPECT_LT(Vector3::Dot(first->transform()->forward(), second->transform()->forward()), 0.999f)
        << "each its own direction";
}

TEST_F(CharacterMovementTest, OnAJourneyOnlyThePlayersUnitsGetAGlobalTarget) {
    // The scene service has to be in place before the level type is set, as the type counts only
    // in a battle scene.
    Services::Provide<ISceneService>(&battleScene);
    Managers::LevelsManager::SetLoadedSceneType(LevelType::Journey);
    sequence.target = Place<Knight>(ArmyType::Neutral, Vector3(0, 0, 10));
    WalkingKnight* player = Walker(Vector3(-3, 0, 0), 3.0f, ArmyType::Player);
    WalkingKnight* enemy = Walker(Vector3(3, 0, 0), 3.0f, ArmyType::Enemy);
    // Both units get the same four frames, so the enemy's empty list is not just a matter of
    // waiting longer.
    World::StepFrames(4);
    EXPECT_EQ(player->GlobalTargets.size(), 1u);
    EXPECT_TRUE(enemy->GlobalTargets.empty()) << "it acts only on what comes near";
}

}  // namespace
