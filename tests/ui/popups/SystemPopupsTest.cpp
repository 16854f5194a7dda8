/*
 * Tests the splash, update and storage panels one at a time, on copies of their templates and
 * without running the start-up. SetUp registers the types and mounts the data folder, Copy then
 * loads and instantiates a template, and the tests press its button directly. The order of side
 * effects is read from a list of strings that the URL opener and the click callbacks both append
 * to.
 */
#include "ui/popups/SplashUI.h"
#include "ui/popups/StorageUI.h"
#include "ui/popups/UpdateUI.h"

#include "app/EntryPoints.h"
#include "core/events/EventsService.h"
#include "core/util/Debug.h"
#include "ui/framework/panels/PanelTypes.h"
#include "ui/widgets/fills/UIFillImage.h"

#include "tests/support/ScenarioTest.h"

#include <engine/core/GameObject.h>
#include <engine/platform/Application.h>
#include <engine/resources/EngineData.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/Instantiate.h>
#include <engine/ui/Image.h>
#include <engine/ui/UITypes.h>
#include <engine/ui/widgets/Button.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vantu;

namespace {

// The shipped templates of the three panels, copied as the UI controller copies them.
class SystemPopupsTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        Application::SetIsPlaying(true);
        App::RegisterGameTypes();
        RegisterEngineUITypes();
        UI::RegisterPanelTypes();
        ASSERT_TRUE(EngineData::Mount(std::string(VANTU_SOURCE_DIR) + "/data"));
        EventsService::CollectEvents();
    }
    template <class T>
    T* Copy(const std::string& path) {
        // Gives null when the copy could not be made or lacks the component, so the tests assert
        // on the result before using it.
        GameObject* copy = Instantiate(Resources::Load<GameObject>(path));
        return copy != nullptr ? copy->GetComponent<T>() : nullptr;
    }
};

/// Notes, when the store page opens, what the popup and the app look like.
class RecordingOpener : public IUrlOpener {
public:
    // Both arguments are kept as references: the list and the pointer variable must outlive the
    // opener.
    explicit RecordingOpener(std::vector<std::string>& calls, UI::PopupUI*& popup) : _calls(calls), _popup(popup) {}
    void OpenURL(const std::string& url) override {
        _calls.push_back("open " + url + (_popup->IsShowed() ? " (shown)" : " (hidden)") +
                         (Application::quitRequested() ? " (quit)" : ""));
    }

private:
    std::vector<std::string>& _calls;
    UI::PopupUI*& _popup;
};

TEST_F(SystemPopupsTest, TheSplashBarShowsTheValueItIsGivenUnchanged) {
    auto* splash = Copy<UI::SplashUI>("UI/Screens/SplashUI");
    ASSERT_NE(splash, nullptr);
    auto* fill = splash->GetComponentInChildren<UI::UIFillImage>(true);
    ASSERT_NE(fill, nullptr);
    // The values go down as well as up, so a bar that only rises or that eases towards its target
    // would fail.
    for (float value : {0.5f, 0.0f, 0.37f, 1.0f}) {
        splash->UpdateBarValue(value);
        EXPECT_FLOAT_EQ(fill->GetComponent<Image>()->fillAmount(), value);
        EXPECT_FLOAT_EQ(splash->barValue(), value);
    }
}

TEST_F(SystemPopupsTest, TheUpdateButtonHidesOpensTheStorePageQuitsThenCallsBack) {
    Application::SetIdentifier("com.vantu.game");
    // Held as a PopupUI pointer because the opener binds a reference to exactly that pointer type;
    // an UpdateUI pointer variable could not be bound.
    UI::PopupUI* shown = Copy<UI::UpdateUI>("UI/Popups/UpdateUI");
    auto* popup = static_cast<UI::UpdateUI*>(shown);
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> calls;
    RecordingOpener opener(calls, shown);
    Application::SetUrlOpener(&opener);
    popup->Show(false);
    popup->AddClickCallback([&calls] { calls.push_back("first callback"); });
    // This callback takes the place of the first one, which is why "first callback" is absent from
    // the expected calls.
    popup->AddClickCallback([&calls] {
        calls.push_back(std::string("callback") + (Application::quitRequested() ? " (quit)" : ""));
    });

    popup->GetComponentInChildren<Button>()->Press();
    // The opener is a local object, so it is taken out before it goes out of scope.
    Application::SetUrlOpener(nullptr);

    // The absent "(quit)" on the first entry shows that the page opens before the quit is
    // requested, and the second entry that the callback comes after it.
    EXPECT_EQ(calls, (std::vector<std::string>{"open market://details?id=com.vantu.game (hidden)", "callback (quit)"}));
    EXPECT_FALSE(popup->ActiveSelf());
}

TEST_F(SystemPopupsTest, TheStorageButtonClosesThePopupAndLogsTheClick) {
    Debug::SetDebugMode(true);
    auto* popup = Copy<UI::StorageUI>("UI/Popups/StorageUI");
    ASSERT_NE(popup, nullptr);
    bool closed = false;
    popup->Show([&closed] { closed = true; }, false);

    popup->GetComponentInChildren<Button>()->Press();

    EXPECT_FALSE(popup->IsShowed());
    EXPECT_TRUE(closed);
    EXPECT_TRUE(log().Contains("Log: click"));
    EXPECT_FALSE(Application::quitRequested());
}

}  // namespace
