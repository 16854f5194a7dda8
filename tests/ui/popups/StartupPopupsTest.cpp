/*
 * Runs the whole start-up from the game's entry points and checks what the player meets: the bar
 * filling on the splash screen, then the main menu or the update popup, and queued popups
 * following one another. Settings such as the update flag and the application identifier are put
 * in place before Startup::Run. The world is then stepped until the recording SDK's last call is
 * ReportAppLoaded, and only after that are popups tapped, through scripted input that finds a
 * button by its scene path.
 */
#include "app/EntryPoints.h"
#include "core/app/EngineConstants.h"
#include "core/app/ISceneService.h"
#include "core/app/Services.h"
#include "core/services/ui/IUIController.h"
#include "ui/framework/panels/PanelTypes.h"
#include "ui/popups/SplashUI.h"
#include "ui/popups/StorageUI.h"
#include "ui/popups/UpdateUI.h"
#include "ui/widgets/fills/UIFillImage.h"

#include "tests/support/ReturningPlayerSave.h"
#include "tests/support/ShippedGameTest.h"

#include <engine/boot/Startup.h>
#include <engine/core/GameObject.h>
#include <engine/input/ScriptedInput.h>
#include <engine/loop/World.h>
#include <engine/platform/Application.h>
#include <engine/resources/EngineData.h>
#include <engine/scene/SceneManager.h>
#include <engine/sdk/PublisherSdk.h>
#include <engine/sdk/RecordingPublisherSdk.h>
#include <engine/ui/Image.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/UITypes.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Vantu;

namespace {

// Boots the shipped scenes and UI templates and watches the splash screen's
// real loading bar and the system popups, tapped through the event system.
class StartupPopupsTest : public ShippedGameTest {
protected:
    void SetUp() override {
        ShippedGameTest::SetUp();
        RegisterEngineUITypes();
        UI::RegisterPanelTypes();
        TestSupport::UseReturningPlayerSave();
    }

    /// Steps until the start-up has reported the app as loaded, noting each
    /// new fill of the splash bar while the splash screen is shown.
    std::vector<float> RunUntilLoaded(UI::SplashUI* splash) {
        // The fill is read from the Image on the same object as the UIFillImage, so the test sees
        // the amount the picture is given and not a stored progress value.
        const Image* bar = splash->GetComponentInChildren<UI::UIFillImage>(true)->GetComponent<Image>();
        std::vector<float> fills;
        // The cap of 300 frames ends a start-up that never reports; the fills gathered so far are
        // returned and the caller's checks decide.
        for (int frame = 0; frame < 300; ++frame) {
            // Tested before the step, so no frame runs after the one that reported. The empty
            // check keeps back() from being called on an empty list.
            if (!sdk.calls.empty() && sdk.calls.back() == "ReportAppLoaded") break;
            World::Step();
            // Only changes are noted: frames reading 0, 0, 0.4, 0.4 give 0, 0.4. A bar that fell
            // back would still add an entry, which the sorted check would catch.
            if (splash->IsShowed() && (fills.empty() || fills.back() != bar->fillAmount())) {
                fills.push_back(bar->fillAmount());
            }
        }
        return fills;
    }

    /// The name of the panel drawn over all others.
    static std::string ContainerLast() {
        ::RectTransform* container = Services::UI()->Container();
        // Needs at least one panel in the container, since an empty one would ask for child -1.
        return container->GetChild(container->childCount() - 1)->gameObject()->name();
    }
    /// The scene path of a created panel's element.
    static std::string PathIn(const UI::PanelUI* panel, const std::string& element) {
        // For a panel object named P, "Window/NextButton" becomes
        // "UICanvas/Container/P/Window/NextButton". The name is taken from the live object, so it
        // holds whatever name the created panel carries.
        return "UICanvas/Container/" + panel->gameObject()->name() + "/" + element;
    }
};

TEST_F(StartupPopupsTest, TheSplashShowsTheMeanProgressOnItsBarUntilTheMenuIsReached) {
    ASSERT_TRUE(Startup::Run(App::GameEntryPoints()));
    ASSERT_NE(Services::UI(), nullptr);
    auto* splash = Services::UI()->GetScreen<UI::SplashUI>();
    World::Step();
    EXPECT_TRUE(splash->IsShowed());
    EXPECT_EQ(Services::UI()->GetCurrentScreen(), nullptr) << "shown directly, not as a screen change";

    const std::vector<float> fills = RunUntilLoaded(splash);

    EXPECT_TRUE(Services::Scene()->IsMenuScene());
    // Empty, then rising with remote, pools and the menu load; never back.
    ASSERT_GE(fills.size(), 3u) << testing::PrintToString(fills);
    EXPECT_EQ(fills.front(), 0.0f);
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end())) << testing::PrintToString(fills);
    // Three equal parts with two finished give (1 + 1 + 0) / 3 = 2/3, so a higher last fill means
    // that the third part was already counting while the splash was still up.
    EXPECT_GT(fills.back(), 2.0f / 3.0f);
    EXPECT_FALSE(splash->IsShowed());
    EXPECT_FALSE(Services::UI()->GetPopup<UI::UpdateUI>()->IsShowed());
}

TEST_F(StartupPopupsTest, AnUpdateNeededShowsTheUpdatePopupInsteadOfTheMenu) {
    sdk.config.UpdateNeeded = 1;
    ASSERT_TRUE(Startup::Run(App::GameEntryPoints()));
    ASSERT_NE(Services::UI(), nullptr);
    auto* splash = Services::UI()->GetScreen<UI::SplashUI>();

    RunUntilLoaded(splash);

    auto* popup = Services::UI()->GetPopup<UI::UpdateUI>();
    EXPECT_TRUE(popup->IsShowed());
    EXPECT_TRUE(popup->ActiveSelf());
    EXPECT_FALSE(splash->IsShowed());
    // The menu must not be loaded at all, and the next check adds that the splash scene is still
    // the current one.
    EXPECT_FALSE(SceneManager::GetSceneByBuildIndex(EngineConstants::MAIN_MENU_LEVEL_INDEX).isLoaded());
    EXPECT_EQ(Services::Scene()->CurrentBuildIndex(), EngineConstants::SPLASH_LEVEL_INDEX);
}

TEST_F(StartupPopupsTest, TappingTheUpdateButtonOfTheShownPopupLeavesForTheStorePage) {
    // A real touch through the event system onto the button the template
    // wires up: a covering panel or a missing listener fails the tap.
    sdk.config.UpdateNeeded = 1;
    Application::SetIdentifier("com.vantu.game");
    ASSERT_TRUE(Startup::Run(App::GameEntryPoints()));
    ASSERT_NE(Services::UI(), nullptr);
    RunUntilLoaded(Services::UI()->GetScreen<UI::SplashUI>());
    auto* popup = Services::UI()->GetPopup<UI::UpdateUI>();
    ASSERT_TRUE(popup->IsShowed());
    ScriptedInput input;

    ASSERT_TRUE(input.TapElement(PathIn(popup, "Window/NextButton")));

    EXPECT_FALSE(popup->IsShowed());
    EXPECT_FALSE(popup->ActiveSelf());
    // The whole list is compared, so opening the page twice would fail as well. The identifier set
    // above is the id in the address.
    EXPECT_EQ(Application::openedUrls(), (std::vector<std::string>{"market://details?id=com.vantu.game"}));
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(StartupPopupsTest, QueuedPopupsAdvanceOneAtATimeAsTheyAreTappedClosed) {
    ASSERT_TRUE(Startup::Run(App::GameEntryPoints()));
    ASSERT_NE(Services::UI(), nullptr);
    RunUntilLoaded(Services::UI()->GetScreen<UI::SplashUI>());
    IUIController* ui = Services::UI();
    auto* storage = ui->GetPopup<UI::StorageUI>();
    auto* update = ui->GetPopup<UI::UpdateUI>();
    std::vector<std::string> order;
    // Writes down a popup's type name when the queue calls it; it holds order by reference, so
    // order has to outlive the queued entries.
    auto note = [&order](UI::PopupUI* popup) { order.push_back(popup->TypeName()); };
    ui->ShowPopupQueued<UI::StorageUI>(nullptr, note);
    // The same popup type is queued twice on purpose: the second request has to wait for its own
    // turn and must not be merged with the first.
    ui->ShowPopupQueued<UI::StorageUI>(nullptr, note);
    ui->ShowPopupQueued<UI::UpdateUI>(nullptr, note);
    ScriptedInput input;

    // No frame has been stepped since queuing, so the first popup is shown within the call itself.
    EXPECT_EQ(order, (std::vector<std::string>{"StorageUI"}));
    EXPECT_FALSE(update->IsShowed());
    ASSERT_TRUE(input.TapElement(PathIn(storage, "Window/NextButton")));
    World::Step();
    EXPECT_EQ(order, (std::vector<std::string>{"StorageUI", "StorageUI"}));
    // Still shown after its button was tapped, because the second request opened the same popup
    // object again.
    EXPECT_TRUE(storage->IsShowed());
    EXPECT_FALSE(update->IsShowed());

    ASSERT_TRUE(input.TapElement(PathIn(storage, "Window/NextButton")));
    World::Step();
    EXPECT_EQ(order, (std::vector<std::string>{"StorageUI", "StorageUI", "UpdateUI"}));
    EXPECT_FALSE(storage->IsShowed());
    EXPECT_TRUE(update->IsShowed());
    EXPECT_EQ(ContainerLast(), update->gameObject()->name());
}

}  // namespace
