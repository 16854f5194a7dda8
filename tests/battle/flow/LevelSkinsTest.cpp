/*
 * Checks how a scene takes on the look of its location: decorations are shown or hidden by kind,
 * the ground and fronts swap their materials, and props are built from stored items. The tests
 * build small object trees, step a frame so that the components start, and read the result. In the
 * skin tests the look comes from a fake service which the fixture provides and later withdraws;
 * its settings have to be in place before the frame that reads them. The prop test loads its
 * templates from a temporary data root.
 */
#include "battle/skins/LevelSkinsContainer.h"
#include "battle/skins/LevelSkinsMaterials.h"
#include "battle/skins/LevelSkinsObject.h"
#include "battle/skins/SceneObjectsContainer.h"
#include "battle/skins/SkinTypes.h"
#include "core/app/ILocationsService.h"
#include "core/app/Services.h"

#include "tests/support/TempDataRoot.h"
#include "tests/support/WorldTest.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/World.h>
#include <engine/render/Renderer.h>
#include <engine/serialization/Instantiate.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Vantu;

namespace {

/// The location look a test names; counts how often it was read.
class FakeLocations : public ILocationsService {
public:
    // Handed out by reference, so a change made by a test shows at the next read.
    LocationSettings settings;
    int reads = 0;

    std::string GetCurrentLocationSceneName() override { return "Test"; }
    const LocationSettings& GetCurrentLocationSettings() override {
        ++reads;
        return settings;
    }
};

class LevelSkinsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        RegisterSkinTypes();
        locations.settings.LocationType = LocationType::Forest;
        locations.settings.GroundMaterial = AssetRef<Material>("Materials/ForestGround");
        locations.settings.UserFrontMaterial = AssetRef<Material>("Materials/ForestPlayer");
        locations.settings.EnemyFrontMaterial = AssetRef<Material>("Materials/ForestEnemy");
        Services::Provide<ILocationsService>(&locations);
    }
    void TearDown() override {
        // Withdrawn before the fixture goes away, since the service was provided as the address of
        // one of its members.
        Services::Provide<ILocationsService>(nullptr);
        WorldTest::TearDown();
    }

    static MeshRenderer* Mesh(const std::string& name, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name);
        if (parent != nullptr) go->transform()->SetParent(parent, false);
        auto* renderer = go->AddComponent<MeshRenderer>();
        // None of the fixture's locations uses this path, so finding it unchanged afterwards means
        // that the renderer was left alone.
        renderer->SetSharedMaterialPath("Materials/Scene");
        return renderer;
    }

    FakeLocations locations;
};

TEST_F(LevelSkinsTest, DecorationsShowOnlyInTheirKindOfLocationAlsoWhenTheyStartedInactive) {
    struct Case {
        LocationType location;
        bool desertShown;
        bool forestShown;
    };
    // The cacti start inactive and the pines active. The forest round therefore has to leave both
    // as they are, and the desert round has to flip both, which covers showing as well as hiding.
    for (const Case& c : {Case{LocationType::Forest, false, true}, Case{LocationType::Desert, true, false}}) {
        SCOPED_TRACE(ToString(c.location));
        locations.settings.LocationType = c.location;
        GameObject* container = GameObject::Create("Skins");
        container->AddComponent<LevelSkinsContainer>();
        GameObject* desert = GameObject::Create("Cacti");
        desert->transform()->SetParent(container->transform(), false);
        desert->AddComponent<LevelSkinsObject>()->LocationType = LocationType::Desert;
        // In the desert round this object cannot be counted on to wake by itself, so the container
        // has to reach an inactive child and switch it on.
        desert->SetActive(false);
        GameObject* forest = GameObject::Create("Pines");
        forest->transform()->SetParent(container->transform(), false);
        forest->AddComponent<LevelSkinsObject>()->LocationType = LocationType::Forest;

        World::StepFrames(1);

        EXPECT_EQ(desert->activeSelf(), c.desertShown);
        EXPECT_EQ(forest->activeSelf(), c.forestShown);
        // Removed, with a frame to follow, so the next round starts without this tree.
        Object::Destroy(container);
        World::StepFrames(1);
    }
}

TEST_F(LevelSkinsTest, GroundAndFrontsTakeTheLocationsMaterialsWhenTheyStart) {
    MeshRenderer* ground = Mesh("Ground");
    ground->gameObject()->AddComponent<LevelSkinsGround>();
    MeshRenderer* surface = Mesh("Surface", ground->transform());
    // Placed under the ground just like the surface and different from it only in being inactive,
    // so the active flag alone explains why its material stays.
    MeshRenderer* hidden = Mesh("Hidden", ground->transform());
    hidden->gameObject()->SetActive(false);
    MeshRenderer* userFront = Mesh("UserFront");
    userFront->gameObject()->AddComponent<LevelSkinsUserFront>();
    // A child like the ground's surface, but under a front, where the material is not passed down.
    MeshRenderer* userChild = Mesh("UserChild", userFront->transform());
    MeshRenderer* enemyFront = Mesh("EnemyFront");
    enemyFront->gameObject()->AddComponent<LevelSkinsEnemyFront>();

    World::StepFrames(1);

    EXPECT_EQ(ground->sharedMaterialPath(), "Materials/ForestGround");
    EXPECT_EQ(surface->sharedMaterialPath(), "Materials/ForestGround");
    EXPECT_EQ(hidden->sharedMaterialPath(), "Materials/Scene") << "only active renderers";
    EXPECT_EQ(userFront->sharedMaterialPath(), "Materials/ForestPlayer");
    EXPECT_EQ(userChild->sharedMaterialPath(), "Materials/Scene") << "a front dresses its own mesh only";
    EXPECT_EQ(enemyFront->sharedMaterialPath(), "Materials/ForestEnemy");
    // Three components start here, the ground and the two fronts, and each accounts for one read.
    EXPECT_EQ(locations.reads, 3) << "each reads the look afresh";
}

TEST_F(LevelSkinsTest, ALocationWithoutAGroundMaterialLeavesTheScenesOwn) {
    // An empty reference has to leave the renderer's material in place instead of clearing it.
    locations.settings.GroundMaterial = AssetRef<Material>();
    MeshRenderer* ground = Mesh("Ground");
    ground->gameObject()->AddComponent<LevelSkinsGround>();
    World::StepFrames(1);
    EXPECT_EQ(ground->sharedMaterialPath(), "Materials/Scene");
}

TEST_F(LevelSkinsTest, WithoutALocationsServiceTheSceneKeepsItsLook) {
    // Undoes the fixture's set-up before any component starts. Under the forest look set there the
    // cacti would be hidden, so their staying active shows that no location was applied.
    Services::Provide<ILocationsService>(nullptr);
    MeshRenderer* ground = Mesh("Ground");
    ground->gameObject()->AddComponent<LevelSkinsGround>();
    GameObject* container = GameObject::Create("Skins");
    container->AddComponent<LevelSkinsContainer>();
    GameObject* desert = GameObject::Create("Cacti");
    desert->transform()->SetParent(container->transform(), false);
    desert->AddComponent<LevelSkinsObject>()->LocationType = LocationType::Desert;
    World::StepFrames(1);
    EXPECT_EQ(ground->sharedMaterialPath(), "Materials/Scene");
    EXPECT_TRUE(desert->activeSelf());
}

class SceneObjectsContainerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        RegisterSkinTypes();
        data = std::make_unique<TestSupport::TempDataRoot>("scene-objects");
        // The two templates have different names, so a clone's name tells which one it was built
        // from.
        data->WriteResource("Props/Pine", R"({"name": "Pine", "components": [{"type": "MeshRenderer"}]})");
        data->WriteResource("Props/Palm", R"({"name": "Palm"})");
    }

    std::unique_ptr<TestSupport::TempDataRoot> data;
};

TEST_F(SceneObjectsContainerTest, ItemsAreRebuiltInOrderAndAKeyKeepsTheTemplateOfItsFirstItem) {
    GameObject* root = GameObject::Create("Prop");
    // The parent is moved and the container below it scaled by 2 so that world and local values
    // differ: an item at (3, 0, 4) taken as local would land at (106, 0, 8).
    root->transform()->SetPosition({100, 0, 0});
    auto* container = GameObject::Create("Props")->AddComponent<SceneObjectsContainer>();
    container->transform()->SetParent(root->transform(), false);
    container->transform()->SetLocalScale({2, 2, 2});
    SceneObjectData first(1, "Props/Pine");
    first.Position = {3, 0, 4};
    first.Rotation = Quaternion::Euler(0, 90, 0);
    first.Scale = {1, 3, 1};
    SceneObjectData second(1, "Props/Palm");  // same key, another path
    second.Position = {-5, 0, 8};
    SceneObjectData third(2, "Props/Palm");
    container->Items = {first, second, third};
    // Built as a scene would hold it: the items are data by the time the object wakes.
    GameObject* built = Instantiate(container->gameObject(), root->transform());
    World::StepFrames(1);

    Transform* t = built->transform();
    ASSERT_EQ(t->childCount(), 3);
    // The first item ties key 1 to the pine, so the second item's palm path has no effect. Key 2
    // has no template yet, so there the same path does give a palm.
    const char* names[] = {"Pine(Clone)", "Pine(Clone)", "Palm(Clone)"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t->GetChild(i)->gameObject()->name(), names[i]) << i;
    Transform* pine = t->GetChild(0);
    EXPECT_NEAR((pine->position() - Vector3(3, 0, 4)).magnitude(), 0.0f, 1e-4f) << "world position";
    EXPECT_NEAR(Quaternion::Angle(pine->rotation(), Quaternion::Euler(0, 90, 0)), 0.0f, 0.01f) << "world rotation";
    // The stored scale is written as it is, with no correction for the container's factor of 2,
    // unlike position and rotation, which are kept in world terms.
    EXPECT_EQ(pine->localScale(), Vector3(1, 3, 1)) << "local scale";
    EXPECT_NEAR((t->GetChild(1)->position() - Vector3(-5, 0, 8)).magnitude(), 0.0f, 1e-4f);
}

}  // namespace
