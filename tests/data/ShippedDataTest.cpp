#include "app/EntryPoints.h"

#include "tests/support/ShippedDataWorld.h"

#include <engine/core/LogCapture.h>
#include <engine/resources/EngineData.h>
#include <engine/resources/Resources.h>
#include <engine/scene/SceneManager.h>

#include <gtest/gtest.h>

#include <string>

// Every scene of the build list and every resource under data/resources must
// load without a single error: a typo in a data file fails here, not in play.
class ShippedDataTest : public ShippedDataWorld {};

TEST_F(ShippedDataTest, EveryBuildSceneLoadsWithoutErrors) {
    ASSERT_FALSE(SceneManager::buildList().empty());
    for (const std::string& path : SceneManager::buildList()) {
        SCOPED_TRACE(path);
        LogCapture log;
        SceneManager::LoadScene(path, LoadSceneMode::Additive);
        EXPECT_TRUE(SceneManager::GetSceneByPath(path).isLoaded());
        for (const auto& entry : log.errors()) ADD_FAILURE() << entry.message;
    }
}

TEST_F(ShippedDataTest, EveryResourceLoadsWithoutErrors) {
    for (const std::string& path : Resources::ListPaths("")) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_NE(Resources::LoadObject(path), nullptr);
        for (const auto& entry : log.errors()) ADD_FAILURE() << entry.message;
    }
}
