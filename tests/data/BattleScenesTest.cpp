// Every battle scene the levels config can send a player to is in the build
// list and is a playable battlefield once loaded headless: its level sequence
// is current, both sides' towers (or the bonus level's chests) are listed,
// ground and rocks lie on their layers, a main camera looks at the field from
// the player's end, and the small and large ground units' surfaces bake with
// a way from the player's draw point to the first thing to attack. Every rock
// is seen: a block of its footprint stands where units walk round it.
#include "app/EntryPoints.h"
#include "battle/config/LevelsConfig.h"
#include "battle/flow/BattleSequence.h"
#include "battle/flow/BonusSequence.h"
#include "battle/flow/EnemyDrawerInfo.h"
#include "core/app/BattleSequence.h"
#include "core/app/BonusSequence.h"
#include "core/app/LevelSequence.h"
#include "core/config/Configs.h"
#include "entities/mortal/CoinsChestObstacle.h"
#include "entities/mortal/Tower.h"
#include "entities/units/MortalEntitySettings.h"

#include "tests/support/ShippedScenesTest.h"

#include <engine/core/Component.h>
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/World.h>
#include <engine/math/LayerMask.h>
#include <engine/navigation/NavMesh.h>
#include <engine/navigation/NavMeshHit.h>
#include <engine/navigation/NavMeshPath.h>
#include <engine/navigation/NavMeshQueryFilter.h>
#include <engine/navigation/NavMeshSurface.h>
#include <engine/physics/BoxCollider.h>
#include <engine/render/Camera.h>
#include <engine/render/Renderer.h>
#include <engine/resources/ProjectSettings.h>
#include <engine/resources/Resources.h>
#include <engine/scene/SceneManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace Vantu;

namespace {

class BattleScenesTest : public ShippedScenesTest {};

struct BattleScene {
    std::string path;
    bool bonus = false;
};

/// Every scene a level can load, each once: the bonus scenes first (a
/// bonus story entry names one), then the story, loop, defence, journey and
/// debug scenes.
std::vector<BattleScene> ScenesOf(const LevelsConfig& config) {
    std::vector<BattleScene> scenes;
    auto add = [&scenes](const std::string& path, bool bonus) {
        const bool known =
            std::any_of(scenes.begin(), scenes.end(), [&path](const BattleScene& s) { return s.path == path; });
        if (!known) scenes.push_back({path, bonus});
    };
    for (const SerializedScene& scene : config.BonusLevels) add(scene.ScenePath, true);
    for (const LevelData& level : config.TutorialLevels) add(level.scene.ScenePath, false);
    for (const auto* list : {&config.LoopLevels, &config.DefenseLevels, &config.JourneyLevels, &config.DebugLevels}) {
        for (const SerializedScene& scene : *list) add(scene.ScenePath, false);
    }
    return scenes;
}

GameObject* FindInScene(const Scene& scene, const std::string& path) {
    const std::size_t slash = path.find('/');
    for (GameObject* root : scene.GetRootGameObjects()) {
        if (root->name() != path.substr(0, slash)) continue;
        if (slash == std::string::npos) return root;
        if (Transform* found = root->transform()->Find(path.substr(slash + 1))) return found->gameObject();
    }
    return nullptr;
}

int CollidersOnLayer(const Scene& scene, const char* layerName) {
    const int layer = LayerMask::NameToLayer(layerName);
    const auto colliders = ComponentsInScene<BoxCollider>(scene);
    return static_cast<int>(std::count_if(colliders.begin(), colliders.end(),
                                          [layer](BoxCollider* c) { return c->gameObject()->layer() == layer; }));
}

/// "scenes/Forest_01" -> "Forest_01": the config names scenes without their folder.
std::string SceneName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

/// Whether the camera's portrait frame holds the point (its lens: the
/// vertical field of view, the project's screen for the width).
bool InView(const Camera& camera, const Vector3& point) {
    const Transform* eye = camera.transform();
    const Vector3 toPoint = point - eye->position();
    const float depth = Vector3::Dot(toPoint, eye->forward());
    if (depth <= 0.0f) return false;
    const float halfHeight = std::tan(camera.fieldOfView() * 0.5f * 3.14159265f / 180.0f);
    const float aspect = static_cast<float>(ProjectSettings::screenWidth()) / ProjectSettings::screenHeight();
    return std::abs(Vector3::Dot(toPoint, eye->up()) / depth) <= halfHeight &&
           std::abs(Vector3::Dot(toPoint, eye->right()) / depth) <= halfHeight * aspect;
}

/// Whether some renderer of the scene draws the collider's box: the same
/// footprint and top, so the player sees exactly what units walk round.
bool DrawnInScene(const Scene& scene, const BoxCollider& collider) {
    const Bounds solid = collider.bounds();
    auto near = [](const Vector3& a, const Vector3& b) { return (a - b).magnitude() < 0.01f; };
    for (const MeshRenderer* renderer : ComponentsInScene<MeshRenderer>(scene)) {
        if (!renderer->isActiveAndEnabled()) continue;
        const Bounds drawn = renderer->bounds();
        if (near(drawn.min(), solid.min()) && near(drawn.max(), solid.max())) return true;
    }
    return false;
}

Vector3 Nearest(const std::vector<Vector3>& points, const Vector3& from) {
    Vector3 best = from;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Vector3& point : points) {
        const float distance = (point - from).sqrMagnitude();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = point;
        }
    }
    return best;
}

TEST_F(BattleScenesTest, EveryLevelsConfigSceneIsBuiltAndIsAPlayableBattlefield) {
    const LevelsConfig* config = Configs::Get<LevelsConfig>();
    ASSERT_NE(config, nullptr);
    // The knight and the mammoth stand for the small and the large ground
    // units: their agent kinds and bake layers.
    std::vector<Vantu::NavigationAgentSettings> agents;
    for (const char* unit : {"Data/Entities/KnightSettings", "Data/Entities/MammothSettings"}) {
        const auto* settings = Resources::Load<MortalEntitySettings>(unit);
        ASSERT_NE(settings, nullptr) << unit;
        agents.push_back(settings->NavigationAgentSettings);
    }
    ASSERT_NE(agents[0].NavigationId.AgentId, agents[1].NavigationId.AgentId);
    const std::vector<std::string>& buildList = SceneManager::buildList();

    const std::vector<BattleScene> scenes = ScenesOf(*config);
    ASSERT_FALSE(scenes.empty());
    ExpectErrorContaining("no pool service to create");  // a journey's guards are placed two frames in, from pools

    for (const BattleScene& entry : scenes) {
        SCOPED_TRACE(entry.path);
        const auto listed = std::find_if(buildList.begin(), buildList.end(),
                                         [&entry](const std::string& built) { return SceneName(built) == entry.path; });
        ASSERT_NE(listed, buildList.end()) << "not in the build list";
        EXPECT_GE(listed - buildList.begin(), 5) << "battle scenes come after the main menu";

        SceneManager::LoadScene(entry.path, LoadSceneMode::Single);
        World::StepFrames(3);  // starts, then the placed towers' set-up a frame later
        const Scene scene = SceneManager::GetActiveScene();
        ASSERT_EQ(scene.name(), entry.path);

        ILevelSequence* sequence = LevelSequence::Instance();
        ASSERT_NE(sequence, nullptr);
        auto* sequenceComponent = dynamic_cast<Component*>(sequence);
        ASSERT_NE(sequenceComponent, nullptr);
        EXPECT_EQ(sequenceComponent->gameObject()->scene().name(), entry.path) << "the scene's own sequence";

        std::vector<Vector3> targets;
        if (entry.bonus) {
            ASSERT_NE(BonusSequence::Instance(), nullptr);
            EXPECT_TRUE(ComponentsInScene<Entities::Tower>(scene).empty()) << "a bonus level has no towers";
            // Units break the chests from the low end of z on; the immortal
            // one never breaks, so it must be the last in their way.
            const auto chests = ComponentsInScene<Entities::CoinsChestObstacle>(scene);
            ASSERT_GE(chests.size(), 2u);
            const Entities::CoinsChestObstacle* last = *std::max_element(
                chests.begin(), chests.end(), [](auto* a, auto* b) { return a->Position().z < b->Position().z; });
            for (const Entities::CoinsChestObstacle* chest : chests) {
                EXPECT_EQ(chest->IsImmortal(), chest == last) << chest->gameObject()->name();
            }
            const Entities::CoinsChestObstacle* first = *std::min_element(
                chests.begin(), chests.end(), [](auto* a, auto* b) { return a->Position().z < b->Position().z; });
            targets.push_back(first->Position());
            auto* bonus = dynamic_cast<Flow::BonusSequence*>(BonusSequence::Instance());
            ASSERT_NE(bonus, nullptr);
            EXPECT_EQ(bonus->CoinsChests().size(), chests.size()) << "every chest registered";
        } else {
            IBattleSequence* battle = BattleSequence::Instance();
            ASSERT_NE(battle, nullptr);
            EXPECT_EQ(dynamic_cast<ILevelSequence*>(battle), sequence);
            EXPECT_FALSE(battle->GetTowersByArmy(ArmyType::Player).empty());
            for (Entities::Tower* tower : battle->GetTowersByArmy(ArmyType::Enemy)) {
                targets.push_back(tower->transform()->position());
            }
            EXPECT_FALSE(targets.empty()) << "no enemy tower registered";
            EXPECT_TRUE(battle->HasTowersAliveByArmy(ArmyType::Player));
            EXPECT_TRUE(battle->HasTowersAliveByArmy(ArmyType::Enemy));
            auto* drawing = dynamic_cast<Flow::BattleSequence*>(battle);
            ASSERT_NE(drawing, nullptr);
            ASSERT_FALSE(drawing->EnemyDrawers().empty());
            for (const EnemyDrawerInfo& drawer : drawing->EnemyDrawers()) {
                EXPECT_EQ(drawer.ArmyType, ArmyType::Enemy);
                ASSERT_NE(drawer.DrawCenter.Get(), nullptr);
                EXPECT_GT(drawer.DrawCenter.Get()->position().z, 0.0f) << "the enemy draws in the north";
            }
        }

        EXPECT_EQ(CollidersOnLayer(scene, "Ground"), 1);
        EXPECT_GE(CollidersOnLayer(scene, "GroundUnitObstacle"), 2);
        const int obstacleLayer = LayerMask::NameToLayer("GroundUnitObstacle");
        for (const BoxCollider* collider : ComponentsInScene<BoxCollider>(scene)) {
            // Chests and other obstacles with a look of their own carry it as children.
            if (collider->gameObject()->layer() != obstacleLayer) continue;
            if (collider->gameObject()->GetComponentInChildren<Renderer>(true) != nullptr) continue;
            EXPECT_TRUE(DrawnInScene(scene, *collider)) << collider->gameObject()->name() << " has no look of its size";
        }
        EXPECT_NE(FindInScene(scene, "ConstantSceneObjects"), nullptr);

        Camera* camera = Camera::main();
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->gameObject()->scene().name(), entry.path);
        EXPECT_EQ(camera->gameObject()->tag(), "MainCamera");
        const Vector3 eye = camera->transform()->position();
        const Vector3 look = camera->transform()->forward();
        EXPECT_GT(eye.y, 0.0f);
        EXPECT_LT(eye.z, 0.0f) << "behind the player's end";
        EXPECT_LT(look.y, 0.0f);
        EXPECT_GT(look.z, 0.0f) << "looking towards the enemy";
        for (const Entities::Tower* tower : ComponentsInScene<Entities::Tower>(scene)) {
            EXPECT_TRUE(InView(*camera, tower->Position())) << tower->gameObject()->name() << " off the screen";
        }
        for (const Vector3& target : targets) EXPECT_TRUE(InView(*camera, target)) << "a target off the screen";

        GameObject* playerDraw = FindInScene(scene, "DrawPoints/PlayerDraw");
        ASSERT_NE(playerDraw, nullptr);
        const Vector3 start = playerDraw->transform()->position();
        EXPECT_LT(start.z, 0.0f) << "the player draws in the south";

        if (targets.empty()) continue;
        const Vector3 target = Nearest(targets, start);
        for (const Vantu::NavigationAgentSettings& agent : agents) {
            SCOPED_TRACE(agent.NavigationId.AgentId);
            auto* surface = GameObject::Create("NavMeshSurface")->AddComponent<NavMeshSurface>();
            surface->agentTypeID = agent.NavigationId.AgentId;
            surface->layerMask = agent.GetBakeMask();
            surface->BuildNavMesh();
            NavMeshQueryFilter filter;
            filter.agentTypeID = agent.NavigationId.AgentId;
            NavMeshHit hit;
            ASSERT_TRUE(NavMesh::SamplePosition(start, hit, 1.0f, filter)) << "the draw point is off the surface";
            NavMeshPath path;
            ASSERT_TRUE(NavMesh::CalculatePath(start, target, filter, path));
            EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
            ASSERT_FALSE(path.corners().empty());
            EXPECT_LT((path.corners().back() - target).magnitude(), 1.0f) << "the way ends at the target";
        }
    }
}

}  // namespace
