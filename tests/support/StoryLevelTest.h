#pragma once
// The shipped game booted and a story level started headless (as `--level N`
// does), its battle scene's front line initialised: the ground a scenario on
// a real battle stands on.

#include "app/EntryPoints.h"
#include "app/StoryLevelRun.h"
#include "battle/frontline/FrontLine.h"
#include "core/app/IGameService.h"
#include "core/app/Services.h"

#include "tests/support/ShippedGameTest.h"

#include <engine/boot/Startup.h>
#include <engine/scene/SceneManager.h>

#include <gtest/gtest.h>

#include <string>

class StoryLevelTest : public ShippedGameTest {
protected:
    /// Starts story `level`, which plays in `scene`; fails the test when it does not start.
    void StartStoryLevel(int level, const std::string& scene) {
        ASSERT_TRUE(Startup::Run(Vantu::App::GameEntryPoints()));
        Vantu::App::StoryLevelRun::Create(level);
        ASSERT_TRUE(StepUntil(
            [] { return Vantu::Services::Game() != nullptr && Vantu::Services::Game()->IsLevelStarted(); }, 900));
        ASSERT_EQ(SceneManager::GetActiveScene().name(), scene);
        front = dynamic_cast<Vantu::Frontline::FrontLine*>(Vantu::FrontLine::Instance());
        ASSERT_NE(front, nullptr);
        ASSERT_TRUE(StepUntil([this] { return front->IsInit(); }, 10));
    }

    Vantu::Frontline::FrontLine* front = nullptr;
};
