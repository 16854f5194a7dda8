// The shipped territory data: every battle scene of the build list carries
// one front line over a field that holds its towers and draw points, each
// side starts with ground around its towers, every rock is a hole in the
// grid the shape of its collider, every unit that fights carries a front
// unit, and every territory material a location or the config names exists.
// Read through the loaded components' fields and the polygons' world points.
#include "app/EntryPoints.h"
#include "battle/config/FrontLineConfig.h"
#include "battle/config/LevelsConfig.h"
#include "battle/frontline/FrontLine.h"
#include "battle/frontline/FrontLineAreaInit.h"
#include "battle/frontline/FrontLineObstacle.h"
#include "battle/frontline/FrontLinePolygon.h"
#include "battle/frontline/FrontTower.h"
#include "battle/frontline/FrontUnit.h"
#include "core/app/BattleSequence.h"
#include "core/config/Configs.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/mortal/Tower.h"
#include "entities/units/Character.h"

#include "tests/support/ShippedScenesTest.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/World.h>
#include <engine/math/LayerMask.h>
#include <engine/physics/BoxCollider.h>
#include <engine/render/Material.h>
#include <engine/resources/Resources.h>
#include <engine/scene/SceneManager.h>
#include <engine/serialization/JsonFields.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace Vantu;
using Frontline::FrontLinePolygon;

namespace {

class FrontLineDataTest : public ShippedScenesTest {};

// Takes the first root with this name that also has the child; a root without it is passed over
// and the search goes on. A miss returns zero, which is also a valid position, so callers must
// read found, which is written on both paths.
Vector3 ScenePosition(const Scene& scene, const std::string& root, const std::string& child, bool& found) {
    for (GameObject* object : scene.GetRootGameObjects()) {
        if (object->name() != root) continue;
        if (Transform* at = object->transform()->Find(child)) {
            found = true;
            return at->position();
        }
    }
    found = false;
    return Vector3::zero();
}

// Keeps the polygon's own point order. Inside and Area both join each point to the one before it,
// so a reordered list would describe another outline.
std::vector<Vector3> WorldPoints(const FrontLinePolygon& polygon) {
    std::vector<Vector3> points;
    for (int i = 0; i < polygon.Count(); ++i) points.push_back(polygon.GetPointWorldSpace(i));
    return points;
}

/// Even-odd crossing test in x and z, as the grid places its polygons.
bool Inside(const std::vector<Vector3>& polygon, const Vector3& point) {
    // Counts the edges that lie to the left of the point at its z, and an odd count means inside.
    // For a square from (-1, -1) to (1, 1) and the point (0, 0), the edges at x = -1 and x = 1
    // span z = 0. Only the first lies left of the point, so the flag flips once and ends true.
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vector3& a = polygon[i];
        const Vector3& b = polygon[j];
        // Each edge takes in its lower z and leaves out its upper one, so a corner shared by a
        // rising pair of edges counts once. An edge with equal z at both ends meets neither
        // condition, which keeps the division below from dividing by zero.
        if ((point.z >= a.z && point.z < b.z) || (point.z >= b.z && point.z < a.z)) {
            if (point.x > a.x + (b.x - a.x) * (point.z - a.z) / (b.z - a.z)) inside = !inside;
        }
    }
    return inside;
}

/// The signed area of the outline in x and z (zero for a bow tie of a rectangle).
float Area(const std::vector<Vector3>& polygon) {
    // Sums the cross products of neighbouring points, which gives twice the area. The corners (0,
    // 0), (4, 0), (4, 2), (0, 2) add 0, 0, 8 and 8, so the result is 8. Swapping the last two adds
    // 8 and -8 instead and gives 0. The sign follows the direction of travel.
    float twice = 0.0f;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        twice += polygon[j].x * polygon[i].z - polygon[i].x * polygon[j].z;
    }
    return 0.5f * twice;
}

// The distance includes y, so points that agree only in x and z do not match.
bool Near(const Vector3& a, const Vector3& b) { return (a - b).magnitude() <= 0.01f; }

/// The serialized form of a component, to read the fields it keeps private.
JsonValue FieldsOf(Component& component) {
    return WriteFields([&component](FieldVisitor& v) { component.VisitFields(v); });
}

void ExpectOneFrontLineOverTheField(const Scene& scene, const std::vector<Vector3>& mustHold) {
    const auto lines = ComponentsInScene<Frontline::FrontLine>(scene);
    ASSERT_EQ(lines.size(), 1u);
    Frontline::FrontLine& line = *lines[0];
    EXPECT_EQ(Frontline::FrontLine::Instance(), &line);

    const JsonValue fields = FieldsOf(line);
    // The lower bound of 1 must hold before the division below. Two points per unit, for example,
    // give a spacing of 0.5.
    const auto pointsPerUnit = fields["_pointsPerUnit"].AsInt();
    ASSERT_GE(pointsPerUnit, 1);
    EXPECT_FALSE(fields["_overrideDeadZone"].AsBool(true)) << "the config's dead zones serve every field";
    const float spacing = 1.0f / static_cast<float>(pointsPerUnit);
    // The control points may be any two opposite corners of the field, so each axis is sorted by
    // itself. Corners at (20, -30) and (-20, 30) give low (-20, -30) and high (20, 30).
    const Vector3 low = Vector3::Min(line.FirstControlPoint, line.SecondControlPoint);
    const Vector3 high = Vector3::Max(line.FirstControlPoint, line.SecondControlPoint);
    // The field has to be wider than one grid step along both axes; a degenerate rectangle could
    // otherwise still hold a point lying on it.
    EXPECT_GT(high.x - low.x, spacing);
    EXPECT_GT(high.z - low.z, spacing);
    // The borders count as inside, and height is ignored.
    auto holds = [&low, &high](const Vector3& p) {
        return p.x >= low.x && p.x <= high.x && p.z >= low.z && p.z <= high.z;
    };
    for (const Vector3& point : mustHold) {
        EXPECT_TRUE(holds(point)) << "(" << point.x << ", " << point.z << ") outside the front line";
    }

    Transform* target = line.GameCameraTarget();
    ASSERT_NE(target, nullptr) << "no camera target";
    EXPECT_TRUE(holds(target->position()));
    EXPECT_LT(target->position().z, 0.0f) << "the camera target starts at the player's end";
}

/// Every rock is a hole of its collider's footprint that also blocks sight.
void ExpectRocksAreObstacles(const Scene& scene) {
    const int rockLayer = LayerMask::NameToLayer("GroundUnitObstacle");
    // Counts the colliders on the rock layer, to be compared below with the number of obstacles in
    // the scene.
    int rocks = 0;
    for (BoxCollider* collider : ComponentsInScene<BoxCollider>(scene)) {
        if (collider->gameObject()->layer() != rockLayer) continue;
        ++rocks;
        SCOPED_TRACE(collider->gameObject()->name());
        auto* obstacle = collider->GetComponent<Frontline::FrontLineObstacle>();
        auto* polygon = collider->GetComponent<FrontLinePolygon>();
        // A failed assertion here leaves this helper, so the remaining rocks of the scene go
        // unchecked, but the calling test carries on.
        ASSERT_NE(obstacle, nullptr);
        ASSERT_NE(polygon, nullptr);
        EXPECT_EQ(obstacle->BlockAction, FrontLineGridPoint::BlockActions::WalkAndAttack);

        const Transform* at = collider->transform();
        const Vector3 c = collider->center();
        const Vector3 h = collider->size() * 0.5f;
        std::vector<Vector3> corners;
        // The signs run round the rectangle in order, so the corners form a simple outline and
        // Area gives the true footprint to compare with.
        for (const auto& [sx, sz] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
            // The offset is applied in local space before the transform, so rotation and scale
            // reach the corners too. A center x of 1 with a size x of 4 gives local x from -1 to
            // 3. Local y is 0 rather than the collider's center, and since Near compares height,
            // the polygon points must lie at that level.
            corners.push_back(at->TransformPoint(Vector3(c.x + sx * h.x, 0.0f, c.z + sz * h.z)));
        }
        const std::vector<Vector3> points = WorldPoints(*polygon);
        ASSERT_EQ(points.size(), 4u);
        for (const Vector3& corner : corners) {
            // The polygon may start at any corner and run either way round. With exactly four
            // points and four distinct corners, each point has to serve one corner.
            EXPECT_TRUE(std::any_of(points.begin(), points.end(), [&corner](const Vector3& p) { return Near(p, corner); }))
                << "no polygon point at the corner (" << corner.x << ", " << corner.z << ")";
        }
        // Matching corners alone would accept points listed in a crossing order, whose area comes
        // to zero. The absolute values allow for either winding.
        EXPECT_NEAR(std::abs(Area(points)), std::abs(Area(corners)), 0.01f) << "the points go round the footprint";
    }
    EXPECT_GE(rocks, 1);
    // Each rock was found above to carry an obstacle, so a larger total means that one sits on
    // something else.
    EXPECT_EQ(ComponentsInScene<Frontline::FrontLineObstacle>(scene).size(), static_cast<std::size_t>(rocks))
        << "an obstacle that is no rock";
}

std::vector<std::vector<Vector3>> StartAreas(const Scene& scene, ArmyType side) {
    std::vector<std::vector<Vector3>> areas;
    for (Frontline::FrontLineAreaInit* area : ComponentsInScene<Frontline::FrontLineAreaInit>(scene)) {
        if (area->GetArmyType() != side) continue;
        auto* polygon = area->GetComponent<FrontLinePolygon>();
        EXPECT_NE(polygon, nullptr) << area->gameObject()->name() << " has no polygon";
        // A missing polygon is reported but not added, so the callers get only real outlines and
        // the other areas are still collected.
        if (polygon != nullptr) areas.push_back(WorldPoints(*polygon));
    }
    return areas;
}

void ExpectStartAreaHolds(const std::vector<std::vector<Vector3>>& areas, const Vector3& point, const char* what) {
    // A side may have several start areas, and it is enough that one of them holds the point.
    const bool held = std::any_of(areas.begin(), areas.end(), [&point](const auto& a) { return Inside(a, point); });
    EXPECT_TRUE(held) << what << " at (" << point.x << ", " << point.z << ") outside its side's start areas";
}

TEST_F(FrontLineDataTest, EveryBattleSceneHasOneFrontLineStartAreasAndRockObstacles) {
    const std::vector<std::string>& buildList = SceneManager::buildList();
    ASSERT_GT(buildList.size(), 5u);
    ExpectErrorContaining("no pool service to create");  // a journey's guards are placed two frames in, from pools
    // Battle scenes are picked by their place in the build list: the first five entries are
    // skipped, so a scene inserted among them shifts what is checked here.
    for (std::size_t index = 5; index < buildList.size(); ++index) {
        const std::string& path = buildList[index];
        SCOPED_TRACE(path);
        SceneManager::LoadScene(path, LoadSceneMode::Single);
        World::StepFrames(3);  // starts, then the placed towers' set-up a frame later
        const Scene scene = SceneManager::GetActiveScene();
        // Compares the active scene with the last part of the path, so a load that left another
        // scene active fails before its contents are judged. A path without a slash is compared
        // whole, because the position after a failed search wraps to 0.
        ASSERT_EQ(scene.name(), path.substr(path.find_last_of('/') + 1));

        bool hasPlayerDraw = false;
        bool hasEnemyDraw = false;
        const Vector3 playerDraw = ScenePosition(scene, "DrawPoints", "PlayerDraw", hasPlayerDraw);
        const Vector3 enemyDraw = ScenePosition(scene, "DrawPoints", "EnemyDraw", hasEnemyDraw);
        ASSERT_TRUE(hasPlayerDraw);
        // The player's draw point is required in each scene, while the enemy's is added only where
        // the scene has one.
        std::vector<Vector3> mustHold = {playerDraw};
        if (hasEnemyDraw) mustHold.push_back(enemyDraw);
        const auto towers = ComponentsInScene<Entities::Tower>(scene);
        for (const Entities::Tower* tower : towers) mustHold.push_back(tower->Position());
        ExpectOneFrontLineOverTheField(scene, mustHold);
        ExpectRocksAreObstacles(scene);

        const auto playerAreas = StartAreas(scene, ArmyType::Player);
        const auto enemyAreas = StartAreas(scene, ArmyType::Enemy);
        ASSERT_FALSE(playerAreas.empty()) << "the player has nowhere to draw at the start";
        ExpectStartAreaHolds(playerAreas, playerDraw, "the player's draw point");
        // The absence of towers marks the bonus case, which leaves the loop body before the checks
        // that expect enemy ground and towers on both sides.
        if (towers.empty()) {
            // A bonus level: the player alone holds ground, and no tower anchors it.
            EXPECT_TRUE(enemyAreas.empty());
            const auto lines = ComponentsInScene<Frontline::FrontLine>(scene);
            EXPECT_EQ(FieldsOf(*lines[0])["_defaultFrontTowers"].size(), 0u);
            continue;
        }
        ASSERT_FALSE(enemyAreas.empty());
        if (hasEnemyDraw) ExpectStartAreaHolds(enemyAreas, enemyDraw, "the enemy's draw point");
        IBattleSequence* battle = BattleSequence::Instance();
        ASSERT_NE(battle, nullptr);
        // The pairs hold pointers to the area lists, so the lists are not copied.
        for (const auto& [side, areas] : {std::pair{ArmyType::Player, &playerAreas}, {ArmyType::Enemy, &enemyAreas}}) {
            // The towers come from the battle sequence rather than from the scene search above, so
            // this also shows that it knows towers for both armies.
            const auto sideTowers = battle->GetTowersByArmy(side);
            EXPECT_FALSE(sideTowers.empty());
            for (const Entities::Tower* tower : sideTowers) {
                ExpectStartAreaHolds(*areas, tower->Position(), tower->gameObject()->name().c_str());
            }
        }
    }
}

TEST_F(FrontLineDataTest, TowersAndEveryFightingCharacterCarryAFrontUnit) {
    auto* tower = Resources::Load<GameObject>("Poolable/Tower");
    ASSERT_NE(tower, nullptr);
    auto* towerUnit = tower->GetComponent<Frontline::FrontUnit>();
    ASSERT_NE(towerUnit, nullptr);
    EXPECT_TRUE(towerUnit->IsFrontTower);
    auto* towerArea = tower->GetComponent<FrontLinePolygon>();
    ASSERT_NE(towerArea, nullptr);
    ASSERT_GE(towerArea->Count(), 3);
    // The points are local, so the zero vector is the origin of the tower object itself.
    EXPECT_TRUE(Inside(towerArea->LocalPoints(), Vector3::zero())) << "the tower's area goes round it";
    EXPECT_NE(tower->GetComponentInChildren<Frontline::FrontTower>(true), nullptr);

    int characters = 0;
    for (GameObject* root : Resources::LoadAll<GameObject>("Poolable")) {
        SCOPED_TRACE(root->name());
        auto* unit = root->GetComponent<Frontline::FrontUnit>();
        // Runs before the character filter, so towers and other pooled objects that carry a front
        // unit are held to it as well.
        if (unit != nullptr) {
            EXPECT_NE(root->GetComponent<Entities::MortalEntity>(), nullptr) << "a front unit needs its entity";
        }
        if (root->GetComponent<Entities::Character>() == nullptr) continue;
        ++characters;
        ASSERT_NE(unit, nullptr) << "a character without a front unit";
        EXPECT_GE(unit->Radius, 1.0f);
        EXPECT_LE(unit->Radius, 3.0f);
    }
    // Without a minimum, an empty or misplaced resource folder would let the loop pass with
    // nothing checked.
    EXPECT_GE(characters, 10);
}

TEST_F(FrontLineDataTest, EveryTerritoryMaterialNamedExists) {
    const auto* levels = Configs::Get<LevelsConfig>();
    ASSERT_NE(levels, nullptr);
    ASSERT_FALSE(levels->LocationSettings.empty());
    // Checks in turn that a path is given, that it loads and that the material has a shader. A
    // failed assertion leaves only the lambda, so the next material is still examined.
    auto expectMaterial = [](const AssetRef<Material>& material, const char* what) {
        ASSERT_FALSE(material.empty()) << what << " names no material";
        const Material* loaded = material.Get();
        ASSERT_NE(loaded, nullptr) << what << ": " << material.path();
        EXPECT_FALSE(loaded->shader().empty()) << material.path();
    };
    for (const LocationSettings& location : levels->LocationSettings) {
        SCOPED_TRACE(static_cast<int>(location.LocationType));
        expectMaterial(location.UserFrontMaterial, "UserFrontMaterial");
        expectMaterial(location.EnemyFrontMaterial, "EnemyFrontMaterial");
        expectMaterial(location.UserLineMaterial, "UserLineMaterial");
        expectMaterial(location.EnemyLineMaterial, "EnemyLineMaterial");
        expectMaterial(location.DefenseFrontMaterial, "DefenseFrontMaterial");
        // Only the two colors are compared, so two different material files with equal color still
        // fail.
        EXPECT_NE(location.UserFrontMaterial.Get()->GetColor("_Color"), location.EnemyFrontMaterial.Get()->GetColor("_Color"))
            << "the sides' ground looks the same";
    }
    const auto* frontLine = Configs::Get<FrontLineConfig>();
    ASSERT_NE(frontLine, nullptr);
    expectMaterial(frontLine->BonusLineMaterial, "BonusLineMaterial");
}

}  // namespace
