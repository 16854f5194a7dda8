// `--level N`: a story level played at once from a fresh save.

#include "app/EntryPoints.h"
#include "app/StoryLevelRun.h"
#include "core/app/IGameService.h"
#include "core/app/ISceneService.h"
#include "core/app/Services.h"
#include "core/storage/CastlesStorage.h"
#include "core/storage/GameStorage.h"

#include "tests/support/ShippedGameTest.h"

#include <engine/boot/Startup.h>
#include <engine/scene/SceneManager.h>

#include <gtest/gtest.h>

#include <string>

using namespace Vantu;

namespace {

class StoryLevelRunTest : public ShippedGameTest {
protected:
    void SetUp() override {
        ShippedGameTest::SetUp();
        ASSERT_TRUE(Startup::Run(App::GameEntryPoints()));
    }

    static bool StepUntilStarted(int maxFrames) {
        return StepUntil([] { return Services::Game() != nullptr && Services::Game()->IsLevelStarted(); }, maxFrames);
    }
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
