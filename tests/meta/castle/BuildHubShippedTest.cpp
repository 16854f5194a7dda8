// The castles the game ships: every location's template is found with its
// parts, weights, looks and name, and stands where the menu camera frames it.
#include "battle/config/LevelsConfig.h"
#include "core/config/Configs.h"
#include "core/types/LocationSettings.h"
#include "meta/castle/BuildHub.h"
#include "meta/castle/BuildPart.h"

#include "tests/support/ShippedScenesTest.h"

#include <engine/math/Bounds.h>
#include <engine/render/Material.h>
#include <engine/render/Renderer.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <string>

namespace Vantu::Testing {
namespace {

class BuildHubShippedTest : public ShippedScenesTest {};

// A missing or malformed file makes the parser throw, so the test fails there instead of going on
// with empty texts.
nlohmann::json Localisation(const char* language) {
    std::ifstream file(std::string(VANTU_SOURCE_DIR) + "/data/localisation/" + language + ".json");
    return nlohmann::json::parse(file);
}

TEST_F(BuildHubShippedTest, EveryLocationHasItsOwnCastleOfWeightedPartsAndANameInEveryLanguage) {
    const auto* levels = Configs::Get<LevelsConfig>();
    ASSERT_NE(levels, nullptr);
    ASSERT_EQ(levels->LocationSettings.size(), 6u);
    const nlohmann::json languages[] = {Localisation("English"), Localisation("French"), Localisation("German")};
    std::set<const BuildingMeta::BuildHub*> hubs;
    for (const LocationSettings& location : levels->LocationSettings) {
        // This one name gives the expected castle path, the background material's path and the key
        // of the translated name, so renaming a location means moving all three together.
        const std::string name = ToString(location.LocationType);
        SCOPED_TRACE(name);
        EXPECT_EQ(location.Castle.path(), "Castles/" + name);
        const BuildingMeta::BuildHub* hub = BuildingMeta::BuildHub::OfLocation(location);
        ASSERT_NE(hub, nullptr);
        // A second lookup must give the same pointer. Without that, the set of hubs could reach
        // six entries through fresh copies and prove nothing about distinct castles.
        EXPECT_EQ(BuildingMeta::BuildHub::OfLocation(location), hub);
        hubs.insert(hub);

        EXPECT_GE(hub->BuildParts.size(), 5u);
        EXPECT_LE(hub->BuildParts.size(), 7u);
        Bounds castle;
        bool first = true;
        for (const auto& weight : hub->BuildParts) {
            EXPECT_GT(weight.Weight, 0.0f);
            const BuildingMeta::BuildPart* part = weight.BuildPart.Get();
            ASSERT_NE(part, nullptr);
            ASSERT_FALSE(part->Renderers().empty()) << part->gameObject()->name();
            for (const auto& record : part->Renderers()) {
                const MeshRenderer* renderer = record.Renderer.Get();
                ASSERT_NE(renderer, nullptr) << part->gameObject()->name();
                EXPECT_NE(renderer->mesh(), nullptr);
                EXPECT_NE(renderer->sharedMaterial(), nullptr);
                // The box starts from the first renderer's bounds. Growing a default box instead
                // could draw in a point that no mesh covers and spoil the ground and width checks
                // below.
                if (first) castle = renderer->bounds();
                castle.Encapsulate(renderer->bounds());
                first = false;
            }
        }
        // On the ground at the template's origin, and as wide as the menu camera frames.
        EXPECT_NEAR(castle.min().y, 0.0f, 1e-4f);
        // The limits apply to all parts together: a castle from x = -6 to 6 is 12 wide and
        // centred, while one from -5 to 7 is as wide but has its centre at 1 and fails the next
        // check.
        EXPECT_GE(castle.size().x, 10.0f);
        EXPECT_LE(castle.size().x, 14.0f);
        EXPECT_NEAR(castle.center.x, 0.0f, 0.5f);

        const Material* background = hub->BackgroundMaterial.Get();
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(hub->BackgroundMaterial.path(), "Materials/Castles/" + name + "/Background");
        EXPECT_NE(hub->CastleParent(), nullptr);
        EXPECT_EQ(hub->GetCastleNameId(), "Castles/" + name + "/Name");
        for (const nlohmann::json& texts : languages) {
            // The key must be confirmed first, because indexing a const JSON object with a key it
            // lacks is undefined behaviour.
            ASSERT_TRUE(texts.contains(hub->GetCastleNameId()));
            EXPECT_FALSE(texts[hub->GetCastleNameId()].get<std::string>().empty());
        }
    }
    // The set holds pointers, so two locations sharing one castle would leave it with five
    // entries.
    EXPECT_EQ(hubs.size(), 6u) << "each location its own castle";
}

}  // namespace
}  // namespace Vantu::Testing
