#pragma once
#include "app/EntryPoints.h"
#include "tests/support/WorldTest.h"

#include <engine/resources/EngineData.h>

#include <gtest/gtest.h>

#include <string>

/// A world over the shipped data folder, with every game type registered:
/// for tests that load the templates, scenes and assets the game ships.
class ShippedDataWorld : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Vantu::App::RegisterGameTypes();
        std::string error;
        ASSERT_TRUE(EngineData::Mount(std::string(VANTU_SOURCE_DIR) + "/data", &error)) << error;
    }
};
