/*
 * Checks how the global time scale glides to a target, and what cuts a glide short. SetUp puts the
 * tween host and the collected events in place before the manager's Init; each test then starts a
 * glide and steps frames of a fixed real length, so its progress after a number of frames is
 * known. A direct set, or the scene's init and de-init events, must replace the glide at once and
 * for good.
 */
#include "battle/flow/TimeScaleManager.h"

#include "core/events/EventsService.h"
#include "core/events/ServicesEvents.h"
#include "core/services/tweens/TweensHost.h"

#include "tests/support/WorldTest.h"

#include <engine/core/GameObject.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/platform/Application.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Vantu;
using Vantu::Managers::TimeScaleManager;

namespace {

/// A playing world with the tween host and the scene events; frames are
/// stepped with the real-time deltas each test gives.
class TimeScaleManagerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Application::SetIsPlaying(true);
        EventsService::CollectEvents();
        GameObject::Create("TweensHost")->AddComponent<TweensHost>();
        TimeScaleManager::Init();
    }

    /// One frame of `unscaledDelta` real seconds.
    static void Frame(float unscaledDelta) {
        World::SetFixedFrameDelta(unscaledDelta);
        World::Step();
    }
};

TEST_F(TimeScaleManagerTest, AGlideRunsInRealTimeAndEndsExactlyOnTheTarget) {
    TimeScaleManager::TweenTimeScale(0.2f, 0.5f);
    Frame(0.125f);
    Frame(0.125f);
    // Half of the 0.5 seconds has passed, so the scale is midway between 1 and 0.2.
    EXPECT_NEAR(Time::timeScale(), 0.6f, 1e-6f) << "a quarter second of real time";
    EXPECT_LT(Time::deltaTime(), Time::unscaledDeltaTime()) << "the game itself runs slower meanwhile";
    Frame(0.125f);
    Frame(0.125f);
    // Compared exactly: the last step has to store the target itself, not an interpolated value
    // close to it.
    EXPECT_EQ(Time::timeScale(), 0.2f);
    Frame(0.125f);
    EXPECT_EQ(Time::timeScale(), 0.2f) << "the glide is over";
}

TEST_F(TimeScaleManagerTest, SettingTheScaleStopsAGlide) {
    TimeScaleManager::TweenTimeScale(0.2f, 0.5f);
    Frame(0.125f);
    TimeScaleManager::SetTimeScale(2.0f);
    // Six frames make 0.75 seconds, longer than the whole glide, so one still running would have
    // overwritten the 2.
    for (int i = 0; i < 6; ++i) Frame(0.125f);
    EXPECT_EQ(Time::timeScale(), 2.0f);
}

TEST_F(TimeScaleManagerTest, EverySceneStartsAndLeavesAtNormalSpeedWithoutAGlide) {
    const std::pair<const char*, std::function<void()>> events[] = {{"OnInit", [] { ServicesEvents::Init(); }},
                                                                    {"OnDeInit", [] { ServicesEvents::DeInit(); }}};
    for (const auto& [name, raise] : events) {
        SCOPED_TRACE(name);
        TimeScaleManager::TweenTimeScale(0.2f, 0.5f);
        Frame(0.125f);
        raise();
        // Read before another frame runs: the event itself resets the scale.
        EXPECT_EQ(Time::timeScale(), 1.0f);
        for (int i = 0; i < 6; ++i) Frame(0.125f);
        EXPECT_EQ(Time::timeScale(), 1.0f) << "the glide was cancelled";
    }
}

}  // namespace
