#pragma once
#include <gtest/gtest.h>

#include "../../../support/WorldTest.h"
#include "../events/UITestScene.h"

#include <engine/core/LogCapture.h>
#include <engine/input/ScriptedInput.h>
#include <engine/loop/World.h>
#include <engine/ui/widgets/WidgetTypes.h>

/// A world with scripted input, an event system and one screen-sized canvas
/// (scale 1: canvas units are screen pixels). Fails on any error log the
/// test did not take out of `log` itself.
class WidgetTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        RegisterUIWidgetTypes();
        UITestScene::MakeEventSystem();
        canvas = UITestScene::MakeCanvas("Canvas");
    }
    void TearDown() override {
        for (const LogEntry& e : log.errors()) ADD_FAILURE() << "unexpected error: " << e.message;
        WorldTest::TearDown();
    }

    LogCapture log;
    ScriptedInput input;
    Canvas* canvas = nullptr;
};
