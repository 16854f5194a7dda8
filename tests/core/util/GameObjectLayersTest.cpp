/*
 * Loads the project settings from the source tree's data folder, then looks up the layer and tag
 * constants in them. Layers go through LayerMask::NameToLayer and tags through a search of the
 * list ProjectSettings holds, so the load has to come first.
 */
#include "core/util/GameObjectLayers.h"
#include "core/util/GameObjectTags.h"

#include "tests/support/WorldTest.h"

#include <engine/math/LayerMask.h>
#include <engine/resources/ProjectSettings.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using GameObjectNamesTest = WorldTest;

// The constants are only worth having if the project defines every one of
// them: a misspelt layer turns into -1 and an empty mask without a word.
TEST_F(GameObjectNamesTest, EveryLayerAndTagIsDefinedByTheProject) {
    std::string error;
    // Stops the test if the load fails, because the lookups below depend on it, and prints the
    // loader's own reason.
    ASSERT_TRUE(ProjectSettings::Load(std::string(VANTU_SOURCE_DIR) + "/data", &error)) << error;
    for (const char* layer :
         {GameObjectLayers::Default, GameObjectLayers::TransparentFX, GameObjectLayers::IngoreRaycast,
          GameObjectLayers::Water, GameObjectLayers::UI, GameObjectLayers::PostProcessing, GameObjectLayers::Ground,
          GameObjectLayers::MortalEntity, GameObjectLayers::Tower, GameObjectLayers::GroundUnit,
          GameObjectLayers::AirUnit, GameObjectLayers::RagdollBone, GameObjectLayers::GroundUnitObstacle,
          GameObjectLayers::AirUnitObstacle}) {
        // Index 0 is a valid layer, hence "at least 0". A failed EXPECT lets the loop go on, so
        // one run names each missing layer.
        EXPECT_GE(LayerMask::NameToLayer(layer), 0) << "layer \"" << layer << "\" is not in data/project.json";
    }
    const auto& tags = ProjectSettings::tags();
    for (const char* tag : {GameObjectTags::Untagged, GameObjectTags::Respawn, GameObjectTags::Finish,
                            GameObjectTags::EditorOnly, GameObjectTags::MainCamera, GameObjectTags::Player,
                            GameObjectTags::GameController}) {
        EXPECT_NE(std::find(tags.begin(), tags.end(), tag), tags.end()) << "tag \"" << tag << "\" is missing";
    }
}

}  // namespace
