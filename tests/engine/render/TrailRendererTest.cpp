/*
 * Checks when a TrailRenderer adds, ages out and clears its points, by moving its object and
 * stepping the world between checks.
 */
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/World.h>
#include <engine/render/TrailRenderer.h>

#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

namespace {

class TrailRendererTest : public WorldTest {};

TEST_F(TrailRendererTest, KeepsTheRecentPointsOfItsMovesUntilCleared) {
    auto* trail = GameObject::Create("Shot")->AddComponent<TrailRenderer>();
    trail->time = 0.1f;  // six frames of 1/60 s
    trail->minVertexDistance = 0.5f;
    // The first step records the starting position even though nothing has moved.
    World::Step();
    ASSERT_EQ(trail->positionCount(), 1);

    trail->transform()->SetPosition(Vector3(0.2f, 0, 0));
    World::Step();
    EXPECT_EQ(trail->positionCount(), 1) << "a move shorter than the vertex distance adds nothing";
    trail->transform()->SetPosition(Vector3(1, 0, 0));
    World::Step();
    ASSERT_EQ(trail->positionCount(), 2);
    EXPECT_FLOAT_EQ(trail->GetPosition(1).x, 1.0f);

    // By now the first point is seven frames old, about 0.117 s, and past the 0.1 s limit. The
    // second is five frames old, about 0.083 s, and stays.
    for (int frame = 0; frame < 5; ++frame) World::Step();
    ASSERT_EQ(trail->positionCount(), 1) << "the first point aged out";
    EXPECT_FLOAT_EQ(trail->GetPosition(0).x, 1.0f);

    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    trail->emitting = false;
    // A move of 4 is far beyond the vertex distance, so only the emitting flag can hold the point
    // back.
    trail->transform()->SetPosition(Vector3(5, 0, 0));
    World::Step();
    EXPECT_EQ(trail->positionCount(), 0) << "not emitting";
}

}  // namespace
