#pragma once
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/math/Bounds.h>
#include <engine/math/LayerMask.h>
#include <engine/navigation/NavMeshSurface.h>
#include <engine/physics/BoxCollider.h>
#include <engine/resources/ProjectSettings.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace TestSupport {

/// The field the battle scenarios, the navigation tests and the benchmarks
/// play on, built in code in the active scene: a ground 40 × 60 (x from
/// -20 to 20, z from -30 to 30, top at y = 0) on the "Ground" layer, and
/// rocks 2 high on "GroundUnitObstacle": a ridge across the middle with two
/// gaps 4 wide, and a pillar in each half. Side 0 starts in the south
/// (negative z), side 1 in the north; each side has two tower footprints
/// near its end, where BattlefieldTowers (BattlefieldTowers.h) places real towers.
///
///     auto field = TestSupport::TestBattlefield::Build();
///     TestSupport::TestBattlefield::Bake(field, 0);   // agent kind 0
///     // field.startPoints[side], field.towers[side][0..1]
class TestBattlefield {
public:
    static constexpr float WIDTH = 40.0f;
    static constexpr float LENGTH = 60.0f;
    static constexpr float ROCK_HEIGHT = 2.0f;
    static constexpr float TOWER_RADIUS = 1.5f;

    struct Layout {
        GameObject* root = nullptr;
        std::array<Vector3, 2> startPoints;
        std::array<std::array<Vector3, 2>, 2> towers;
        /// The rocks, as world boxes.
        std::vector<Bounds> obstacles;
        int groundLayer = -1;
        int obstacleLayer = -1;
        /// The layers a ground unit's surface bakes from.
        int navigationMask = 0;
    };

    /// Loads data/project.json when its layer names are not known yet.
    static Layout Build() {
        if (LayerMask::NameToLayer("Ground") < 0) {
            std::string error;
            if (!ProjectSettings::Load(std::string(VANTU_SOURCE_DIR) + "/data", &error)) {
                throw std::runtime_error("TestBattlefield: " + error);
            }
        }
        Layout layout;
        layout.groundLayer = LayerMask::NameToLayer("Ground");
        layout.obstacleLayer = LayerMask::NameToLayer("GroundUnitObstacle");
        layout.navigationMask = (1 << layout.groundLayer) | (1 << layout.obstacleLayer);
        layout.root = GameObject::Create("TestBattlefield");
        Box(layout, "Ground", {0, -0.5f, 0}, {WIDTH, 1.0f, LENGTH}, layout.groundLayer);
        for (const Bounds& rock : ROCKS) {
            Box(layout, "Rock", rock.center, rock.size(), layout.obstacleLayer);
            layout.obstacles.push_back(rock);
        }
        layout.startPoints = {Vector3{0, 0, -24}, Vector3{0, 0, 24}};
        layout.towers = {{{Vector3{-10, 0, -27}, Vector3{10, 0, -27}}, {Vector3{-10, 0, 27}, Vector3{10, 0, 27}}}};
        return layout;
    }

    /// Bakes a surface of the agent kind from the field's ground and rocks.
    static NavMeshSurface* Bake(const Layout& layout, int agentTypeID = 0) {
        auto* surface = GameObject::Create("NavMeshSurface")->AddComponent<NavMeshSurface>();
        surface->agentTypeID = agentTypeID;
        surface->layerMask = layout.navigationMask;
        surface->BuildNavMesh();
        return surface;
    }

private:
    static constexpr float Y = ROCK_HEIGHT * 0.5f;
    static inline const std::array<Bounds, 5> ROCKS{
        Bounds({-12, Y, 0}, {12, ROCK_HEIGHT, 2}),  // the ridge, west of the west gap (x -6 .. -2)
        Bounds({0, Y, 0}, {4, ROCK_HEIGHT, 4}),     // the ridge's middle
        Bounds({12, Y, 0}, {12, ROCK_HEIGHT, 2}),   // east of the east gap (x 2 .. 6)
        Bounds({-6, Y, -12}, {3, ROCK_HEIGHT, 3}),  // pillar of the south half
        Bounds({6, Y, 12}, {3, ROCK_HEIGHT, 3}),    // pillar of the north half
    };

    static void Box(Layout& layout, const char* name, const Vector3& center, const Vector3& size, int layer) {
        GameObject* go = GameObject::Create(name, layout.root->transform());
        go->SetLayer(layer);
        go->transform()->SetPosition(center);
        go->AddComponent<BoxCollider>()->SetSize(size);
    }
};

}  // namespace TestSupport
