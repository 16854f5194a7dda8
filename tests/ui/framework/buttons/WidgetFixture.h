#pragma once
// A world for the framework widgets: an event system and one screen-sized
// canvas (canvas units are screen pixels) driven by scripted touches, the
// event hubs created, the app playing, and a temporary data folder that a
// test fills with the templates its pools need.

#include "screens/ScreenTypes.h"
#include "core/config/Configs.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/events/EventsService.h"
#include "ui/framework/buttons/UIFrameworkWidgetTypes.h"

#include "tests/engine/ui/events/UITestScene.h"
#include "tests/support/ScenarioTest.h"
#include "tests/support/TempDataRoot.h"

#include <engine/input/ScriptedInput.h>
#include <engine/loop/World.h>
#include <engine/platform/Application.h>
#include <engine/platform/Screen.h>
#include <engine/resources/Resources.h>
#include <engine/resources/ScriptableObject.h>
#include <engine/serialization/TypeRegistry.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/UITypes.h>

#include <memory>
#include <string>

namespace Vantu::Testing {

class WidgetFixture : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        Application::SetIsPlaying(true);
        EventsService::CollectEvents();
        RegisterEngineUITypes();
        UI::RegisterUIFrameworkWidgetTypes();
        UI::RegisterScreenTypes();
        _versions = ScriptableObject::CreateInstance<Remote::RemoteVersionConfigs>();
        Configs::Set<Remote::RemoteVersionConfigs>(_versions.get());
        UITestScene::MakeEventSystem();
        canvas = UITestScene::MakeCanvas("Canvas");
        _data = std::make_unique<TestSupport::TempDataRoot>("vantu-widgets");
        _data->CopyShippedUILooks();
    }

    void TearDown() override {
        ScenarioTest::TearDown();
        _data.reset();
    }

    /// Writes a resource file (path without ".json") into the test's data folder.
    void WriteResource(const std::string& path, const std::string& json) { _data->WriteResource(path, json); }

    static RectTransform* Rect(Component* component) { return static_cast<RectTransform*>(component->transform()); }

    ScriptedInput input;
    Canvas* canvas = nullptr;

private:
    std::unique_ptr<TestSupport::TempDataRoot> _data;
    std::unique_ptr<Remote::RemoteVersionConfigs> _versions;
};

}  // namespace Vantu::Testing
