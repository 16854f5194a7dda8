/*
 * Bakes the shared test battlefield and checks the paths over it: first for every agent kind from
 * both starts to the opposing towers, then for one path baked and asked for twice. The layout is
 * built once per test and handed to the bake together with the agent kind. The first test samples
 * the legs of a path, not just its corners, so a leg that cuts through a rock is caught.
 */
#include <engine/navigation/NavMesh.h>

#include <gtest/gtest.h>
#include "tests/support/TestBattlefield.h"
#include "tests/support/WorldTest.h"

#include <cmath>

using TestSupport::TestBattlefield;
using TestBattlefieldNavigation = WorldTest;

TEST_F(TestBattlefieldNavigation, EveryKindWalksFromEachStartToTheOtherSidesTowersRoundTheRocks) {
    const TestBattlefield::Layout field = TestBattlefield::Build();
    for (int agent = 0; agent < NavMesh::GetSettingsCount(); ++agent) {
        TestBattlefield::Bake(field, agent);
        const float radius = NavMesh::GetSettingsByID(agent).agentRadius;
        for (int side = 0; side < 2; ++side) {
            for (const Vector3& tower : field.towers[1 - side]) {
                SCOPED_TRACE("kind " + std::to_string(agent) + " side " + std::to_string(side));
                // Towers are walked up to, not into: the target is just in front of the footprint.
                const Vector3 front = tower + Vector3(0, 0, side == 0 ? -TestBattlefield::TOWER_RADIUS : TestBattlefield::TOWER_RADIUS);
                NavMeshPath path;
                ASSERT_TRUE(NavMesh::CalculatePath(field.startPoints[static_cast<std::size_t>(side)], front,
                                                   NavMeshQueryFilter{agent, NavMesh::AllAreas}, path));
                EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
                for (std::size_t i = 1; i < path.corners().size(); ++i) {
                    for (float t = 0.0f; t <= 1.0f; t += 0.02f) {
                        const Vector3 p = Vector3::Lerp(path.corners()[i - 1], path.corners()[i], t);
                        // The rock is copied because Expand changes it and the layout must stay as
                        // built for the next sample.
                        for (Bounds rock : field.obstacles) {
                            rock.Expand(Vector3(radius, 0, radius));  // half a radius each side
                            // Taking the rock's own height leaves only x and z to decide whether
                            // the point is inside.
                            EXPECT_FALSE(rock.Contains({p.x, rock.center.y, p.z})) << p.x << ", " << p.z;
                        }
                    }
                }
            }
        }
    }
}

TEST_F(TestBattlefieldNavigation, TheSameFieldBakesToTheSamePath) {
    const TestBattlefield::Layout field = TestBattlefield::Build();
    const Vector3 target = field.towers[1][0];
    std::vector<Vector3> first;
    for (int bake = 0; bake < 2; ++bake) {
        TestBattlefield::Bake(field, 0);
        NavMeshPath path;
        NavMesh::CalculatePath(field.startPoints[0], target, NavMesh::AllAreas, path);
        if (bake == 0) {
            first = path.corners();
            continue;
        }
        // The counts must match before corners are compared by index, and the comparison is exact:
        // the same input has to give the same floats.
        ASSERT_EQ(path.corners().size(), first.size());
        for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(path.corners()[i], first[i]) << "corner " << i;
    }
}
