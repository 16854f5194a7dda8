#pragma once
// A scenario on the shipped game: the game's types registered, the shipped
// data mounted and a recording publisher SDK in place; the test boots it
// (Startup::Run) when it is ready, after any save it puts in place.

#include "app/EntryPoints.h"

#include "tests/support/ScenarioTest.h"

#include <engine/loop/World.h>
#include <engine/resources/EngineData.h>
#include <engine/sdk/PublisherSdk.h>
#include <engine/sdk/RecordingPublisherSdk.h>

#include <functional>
#include <string>

class ShippedGameTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        PublisherSdk::SetInstance(&sdk);
        Vantu::App::RegisterGameTypes();
        ASSERT_TRUE(EngineData::Mount(std::string(VANTU_SOURCE_DIR) + "/data"));
    }

    /// Steps frames until `done` or `maxFrames` have passed; whether it is done.
    static bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) World::Step();
        return done();
    }

    RecordingPublisherSdk sdk;
};
