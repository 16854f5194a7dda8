/*
 * Loads the shipped season config and walks its chapters, checking that references resolve,
 * chapters are not empty, and missions have a presentation and their own id.
 */
#include "meta/progress/PreludeSeasonConfig.h"

#include "tests/support/ShippedDataWorld.h"

#include <engine/resources/Resources.h>

#include <gtest/gtest.h>

#include <set>

using namespace Vantu::PreludeSeason;

namespace {

class PreludeSeasonDataTest : public ShippedDataWorld {};

// The save keys missions by id: a shipped id used twice would share one state.
TEST_F(PreludeSeasonDataTest, EveryShippedChapterAndMissionLoadsAndMissionIdsAreUnique) {
    const PreludeSeasonConfig* config = Resources::Load<PreludeSeasonConfig>("PreludeSeasonConfig");
    ASSERT_NE(config, nullptr);
    ASSERT_FALSE(config->Chapters.empty());
    std::set<int> ids;
    int missions = 0;
    for (const Ref<PreludeSeasonChapter>& chapter : config->Chapters) {
        ASSERT_NE(chapter.Get(), nullptr);
        EXPECT_FALSE(chapter->Missions.empty());
        for (const Ref<Mission>& mission : chapter->Missions) {
            ASSERT_NE(mission.Get(), nullptr);
            ids.insert(mission->MissionID());
            ++missions;
            // The lookup is by mission type, and an empty type in the result counts as no
            // presentation.
            EXPECT_NE(config->GetMissionMetaData(mission->GetMissionType()).MissionType, "")
                << mission->GetMissionType() << " has no presentation";
        }
    }
    // The set drops repeated ids while the counter does not: ids 1, 2, 2 would give 2 against 3.
    EXPECT_EQ(static_cast<int>(ids.size()), missions);
}

}  // namespace
