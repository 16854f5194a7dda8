/*
 * Checks that TimelineSpeed passes its speed to one root playable of the PlayableDirector on the
 * same object. That happens at Start and again when UpdateSpeed is called; a bad layer or a
 * missing director ends in a log message instead.
 */
#include "core/util/TimelineSpeed.h"

#include "tests/support/WorldTest.h"

#include <engine/animation/PlayableDirector.h>
#include <engine/core/GameObject.h>
#include <engine/core/LogCapture.h>
#include <engine/loop/World.h>
#include <engine/serialization/JsonRecord.h>

#include <gtest/gtest.h>

#include <string>

namespace {

class TimelineSpeedTest : public WorldTest {
protected:
    // The fields are read after the component is added but before any world step, so Start already
    // sees them.
    void Build(const std::string& json, bool withDirector = true) {
        GameObject* object = GameObject::Create("Timeline");
        if (withDirector) {
            director = object->AddComponent<PlayableDirector>();
            // Three playables have the indices 0 to 2, which makes layer 3 the first one out of
            // range.
            director->SetRootPlayableCount(3);
        }
        speed = object->AddComponent<TimelineSpeed>();
        std::string error;
        ASSERT_TRUE(FromJson(json, *speed, &error)) << error;
    }

    PlayableDirector* director = nullptr;
    TimelineSpeed* speed = nullptr;
};

TEST_F(TimelineSpeedTest, SetsItsRootPlayableBeforeTheFirstFrame) {
    Build(R"({"_speed": 0.25, "_layer": 2})");
    EXPECT_DOUBLE_EQ(director->rootPlayableSpeed(2), 1.0);  // not before Start
    World::Step();
    EXPECT_DOUBLE_EQ(director->rootPlayableSpeed(2), 0.25);
    EXPECT_DOUBLE_EQ(director->rootPlayableSpeed(0), 1.0);
    EXPECT_DOUBLE_EQ(director->rootPlayableSpeed(1), 1.0);

    // SetSpeed only stores the value: even a further frame leaves the playable at 0.25 until
    // UpdateSpeed is called.
    speed->SetSpeed(3.0f);
    World::Step();
    EXPECT_DOUBLE_EQ(director->rootPlayableSpeed(2), 0.25);  // only on request
    speed->UpdateSpeed();
    EXPECT_DOUBLE_EQ(director->rootPlayableSpeed(2), 3.0);
}

TEST_F(TimelineSpeedTest, AMissingLayerOrDirectorIsLoggedAndChangesNothing) {
    struct Case {
        const char* json;
        bool withDirector;
        const char* message;
    };
    for (const Case& c : {Case{R"({"_speed": 2, "_layer": 3})", true, "no root playable 3"},
                          Case{R"({"_speed": 2, "_layer": -1})", true, "no root playable -1"},
                          Case{R"({"_speed": 2})", false, "needs a PlayableDirector"}}) {
        SCOPED_TRACE(c.json);
        // Each case starts in an empty world, so the object built for the case before cannot add
        // to the new log.
        World::Reset();
        LogCapture log;
        Build(c.json, c.withDirector);
        World::Step();
        EXPECT_TRUE(log.Contains(c.message));
        if (director != nullptr) {
            for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(director->rootPlayableSpeed(i), 1.0);
        }
        // Build leaves this pointer untouched when no director is wanted, so without the reset the
        // last case would read a director from a world that has since been reset.
        director = nullptr;
    }
}

}  // namespace
