// The shipped battle grounds dress themselves for the location the battle is
// played in: a forest-built field played in another location takes that
// location's ground and shows only that location's scenery, whose props are
// rebuilt from the template the first item of each key names.
#include "battle/config/LevelsConfig.h"
#include "battle/skins/LevelSkinsObject.h"
#include "battle/skins/SceneObjectsContainer.h"
#include "core/app/ILocationsService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"

#include "tests/support/ShippedScenesTest.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/World.h>
#include <engine/render/Material.h>
#include <engine/render/Renderer.h>
#include <engine/resources/Resources.h>
#include <engine/scene/SceneManager.h>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

using namespace Vantu;

namespace {

// Stands in for the location service so that the test picks the location. The settings pointer is
// borrowed and starts null, and the getter dereferences it, so it must be set before a scene asks
// for the settings.
class ChosenLocation : public ILocationsService {
public:
    const LocationSettings* settings = nullptr;

    std::string GetCurrentLocationSceneName() override { return "Forest_03"; }
    const LocationSettings& GetCurrentLocationSettings() override { return *settings; }
};

class LevelSkinsDataTest : public ShippedScenesTest {
protected:
    void TearDown() override {
        // The provided service is a local of the test body and is already destroyed when this
        // runs. It is unregistered before the base class tears down, and this also happens when an
        // assertion ended the test early.
        Services::Provide<ILocationsService>(nullptr);
        ShippedScenesTest::TearDown();
    }
};

MeshRenderer* Surface(const Scene& scene) {
    for (MeshRenderer* renderer : ComponentsInScene<MeshRenderer>(scene)) {
        if (renderer->gameObject()->name() == "Surface") return renderer;
    }
    return nullptr;
}

TEST_F(LevelSkinsDataTest, EveryLocationDressesAForestFieldInItsOwnGroundAndScenery) {
    const auto* config = Configs::Get<LevelsConfig>();
    ASSERT_NE(config, nullptr);
    // The count is fixed, so adding or removing a location means changing this number too.
    ASSERT_EQ(config->LocationSettings.size(), 6u);
    ChosenLocation location;
    Services::Provide<ILocationsService>(&location);

    for (const LocationSettings& settings : config->LocationSettings) {
        SCOPED_TRACE(ToString(settings.LocationType));
        ASSERT_NE(settings.GroundMaterial.Get(), nullptr) << "every location names a ground that loads";
        // Has to come before the load, since the field dresses itself from these settings as it
        // starts.
        location.settings = &settings;
        SceneManager::LoadScene("Forest_03", LoadSceneMode::Single);
        World::StepFrames(2);
        const Scene scene = SceneManager::GetActiveScene();

        MeshRenderer* surface = Surface(scene);
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(surface->sharedMaterialPath(), settings.GroundMaterial.path());

        int shown = 0;
        for (LevelSkinsObject* group : ComponentsInScene<LevelSkinsObject>(scene)) {
            const bool own = group->LocationType == settings.LocationType;
            // Groups of other locations must be present but inactive, so both directions are
            // checked.
            EXPECT_EQ(group->gameObject()->activeSelf(), own) << ToString(group->LocationType);
            if (own) ++shown;
        }
        // Fails both when a location has no group and when two groups claim it.
        EXPECT_EQ(shown, 1) << "one scenery group per location";
    }
}

TEST_F(LevelSkinsDataTest, SceneryPropsAreBuiltFromTheTemplateOfTheFirstItemOfTheirKey) {
    auto* scenery = Resources::Load<GameObject>("Battlefields/LocationScenery");
    ASSERT_NE(scenery, nullptr);
    for (SceneObjectsContainer* container : scenery->GetComponentsInChildren<SceneObjectsContainer>(true)) {
        SCOPED_TRACE(container->gameObject()->name());
        ASSERT_FALSE(container->Items.empty());
        std::map<int, std::string> firstPath;
        for (const SceneObjectData& item : container->Items) {
            // Emplace leaves an existing entry alone, so the map keeps the first path of each key.
            // If a key comes with path A and later with path B, the map still holds A and the
            // comparison with B fails.
            firstPath.emplace(item.Index, item.PrefabPath);
            EXPECT_EQ(item.PrefabPath, firstPath[item.Index]) << "a key keeps one template in the data";
            EXPECT_NE(Resources::Load<GameObject>(item.PrefabPath), nullptr) << item.PrefabPath;
            // Props stand off the 40 x 60 field, where units walk and draw.
            EXPECT_TRUE(std::abs(item.Position.x) > 21.0f || item.Position.z > 31.0f)
                << item.Position.x << ", " << item.Position.z;
        }
    }

    // Built in a scene, each group holds its outskirts and one copy per item.
    Services::Provide<ILocationsService>(nullptr);
    SceneManager::LoadScene("Forest_03", LoadSceneMode::Single);
    World::StepFrames(1);
    for (SceneObjectsContainer* container : ComponentsInScene<SceneObjectsContainer>(SceneManager::GetActiveScene())) {
        // Items that share a key still get a copy each, so twelve items make thirteen children
        // with the outskirts.
        EXPECT_EQ(container->transform()->childCount(), static_cast<int>(container->Items.size()) + 1)
            << container->gameObject()->name();
    }
}

}  // namespace
