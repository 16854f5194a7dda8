// `--level N`: a story level played at once from a fresh save.

#include "app/EntryPoints.h"
#include "app/StoryLevelRun.h"
#include "core/app/IGameService.h"
#include "core/app/ISceneService.h"
#include "core/app/Services.h"
#include "core/storage/CastlesStorage.h"
#include "core/storage/GameStorage.h"

#include "tests/support/ScenarioTest.h"

#include <engine/boot/Startup.h>
#include <engine/loop/World.h>
#include <engine/resources/EngineData.h>
#include <engine/scene/SceneManager.h>
#include <engine/sdk/PublisherSdk.h>
#include <engine/sdk/RecordingPublisherSdk.h>

#include <gtest/gtest.h>

#include <string>

using namespace Vantu;

namespace {

class StoryLevelRunTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        PublisherSdk::SetInstance(&sdk);
        App::RegisterGameTypes();
        ASSERT_TRUE(EngineData::Mount(std::string(VANTU_SOURCE_DIR) + "/data"));
        ASSERT_TRUE(Startup::Run(App::GameEntryPoints()));
    }

    static bool StepUntilStarted(int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            IGameService* game = Services::Game();
            if (game != nullptr && game->IsLevelStarted()) return true;
            World::Step();
        }
        return false;
    }

    RecordingPublisherSdk sdk;
};

// Level 12 is the second castle's second level: the save gets that castle and
// place, and the level's own scene plays.
TEST_F(StoryLevelRunTest, PutsTheSaveAtTheLevelAndStartsItsBattle) {
    App::StoryLevelRun::Create(12);
    ASSERT_TRUE(StepUntilStarted(900));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Beach_02");
    EXPECT_TRUE(Services::Scene()->IsGameScene());
    EXPECT_EQ(GameStorage::Data().Level, 12);
    EXPECT_EQ(GameStorage::Data().LevelIndexInLocation, 1);
    EXPECT_EQ(CastlesStorage::Data().CastleSaves.size(), 2u);
    EXPECT_TRUE(log().Contains("Level run: story level 12 in scene Beach_02"));
}

}  // namespace
