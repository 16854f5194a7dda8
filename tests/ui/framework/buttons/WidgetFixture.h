#pragma once
// A world for the framework widgets: an event system and one screen-sized
// canvas (canvas units are screen pixels) driven by scripted touches, the
// event hubs created, the app playing, and a temporary data folder that a
// test fills with the templates its pools need.

#include "core/config/Configs.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/events/EventsService.h"
#include "ui/framework/buttons/UIFrameworkWidgetTypes.h"

#include "tests/engine/ui/events/UITestScene.h"
#include "tests/support/ScenarioTest.h"

#include <engine/input/ScriptedInput.h>
#include <engine/loop/World.h>
#include <engine/platform/Application.h>
#include <engine/platform/Screen.h>
#include <engine/resources/Resources.h>
#include <engine/resources/ScriptableObject.h>
#include <engine/serialization/TypeRegistry.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/UITypes.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

namespace Vantu::Testing {

class WidgetFixture : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        Application::SetIsPlaying(true);
        EventsService::CollectEvents();
        RegisterEngineUITypes();
        UI::RegisterUIFrameworkWidgetTypes();
        _versions = ScriptableObject::CreateInstance<Remote::RemoteVersionConfigs>();
        Configs::Set<Remote::RemoteVersionConfigs>(_versions.get());
        UITestScene::MakeEventSystem();
        canvas = UITestScene::MakeCanvas("Canvas");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _root = std::filesystem::temp_directory_path() /
                (std::string("vantu-widgets-") + info->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_root);
        Resources::SetDataRoot(_root.string());
    }

    void TearDown() override {
        ScenarioTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }

    /// Writes a resource file (path without ".json") into the test's data folder.
    void WriteResource(const std::string& path, const std::string& json) {
        const std::filesystem::path file = _root / "resources" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }

    static RectTransform* Rect(Component* component) { return static_cast<RectTransform*>(component->transform()); }

    ScriptedInput input;
    Canvas* canvas = nullptr;

private:
    std::filesystem::path _root;
    std::unique_ptr<Remote::RemoteVersionConfigs> _versions;
};

}  // namespace Vantu::Testing
