/*
 * Opens the rating, information and loading popups in the booted game, taps their buttons through
 * scripted input and checks what closes, what text shows and which links are opened. Popups are
 * fetched through Services::UI, which hands back the same instance when one is shown again, so a
 * pointer taken once stays good for later checks.
 */
#include "ui/popups/RateUsHelper.h"
#include "ui/popups/RateUsPopupUI.h"
#include "ui/popups/UniformInfoUI.h"
#include "ui/popups/UniformLoadscreenUI.h"

#include "PopupScenario.h"

#include <engine/platform/Application.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Text.h>

#include <string>
#include <vector>

using namespace Vantu;
using PopupTests::PopupScenario;

namespace {

class InfoPopupsTest : public PopupScenario {
protected:
    // The path is relative to the panel and has to lead to an element with a Text, as neither
    // lookup is checked.
    static std::string TextAt(UI::PanelUI* panel, const std::string& path) {
        return panel->transform()->Find(path)->GetComponent<Text>()->text();
    }
    static std::string TopPanel() {
        ::RectTransform* container = Services::UI()->Container();
        // The last child counts as the top one. The container must not be empty, or the index
        // would be -1.
        return container->GetChild(container->childCount() - 1)->gameObject()->name();
    }
};

TEST_F(InfoPopupsTest, RateUsOkOpensTheStorePageAndClosesWhileCancelOnlyCloses) {
    Application::SetIdentifier("com.vantu.game");
    struct Case {
        const char* button;
        std::vector<std::string> urls;
    };
    // Cancel has to come first: the opened links are not cleared between passes, so after OK the
    // list would no longer be empty.
    const Case cases[] = {
        {"Window/CancelButton", {}},
        {"Window/OkButton", {"market://details?id=com.vantu.game"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        sdk.calls.clear();
        EXPECT_TRUE(UI::RateUsHelper::Show());
        auto* popup = Services::UI()->GetPopup<UI::RateUsPopupUI>();
        ASSERT_TRUE(popup->IsShowed());
        EXPECT_EQ(sdk.calls, (std::vector<std::string>{"ShowRateAppPrompt 0"}));

        ASSERT_TRUE(input.TapElement(PathIn(popup, c.button)));

        EXPECT_FALSE(popup->IsShowed());
        EXPECT_FALSE(popup->ActiveSelf());
        EXPECT_EQ(Application::openedUrls(), c.urls);
    }
}

TEST_F(InfoPopupsTest, AFailedPurchaseShowsTheBoxOverTheLoadingScreenAndClosingItClosesBoth) {
    IUIController* ui = Services::UI();
    auto* loading = ui->ShowPopup<UI::UniformLoadscreenUI>();
    World::Step();

    // The loading screen brings up the information box itself; the test only looks it up
    // afterwards.
    loading->ShowFailBox();
    auto* box = ui->GetPopup<UI::UniformInfoUI>();
    World::Step();

    ASSERT_TRUE(box->IsShowed());
    EXPECT_TRUE(loading->IsShowed());
    EXPECT_EQ(TopPanel(), box->gameObject()->name());
    EXPECT_EQ(TextAt(box, "Window/Header"), "Purchase failed");
    EXPECT_EQ(TextAt(box, "Window/Body"), "whoops, something went wrong...");
    EXPECT_EQ(TextAt(box, "Window/ContinueButton/Label"), "OK");

    ASSERT_TRUE(input.TapElement(PathIn(box, "Window/ContinueButton")));

    EXPECT_FALSE(box->IsShowed());
    EXPECT_FALSE(loading->IsShowed());
    EXPECT_FALSE(loading->ActiveSelf());

    // The close callback went with that close: the box shown again on its own leaves the next loading screen alone.
    ui->ShowPopup<UI::UniformLoadscreenUI>();
    ui->ShowPopup<UI::UniformInfoUI>();
    World::Step();
    ASSERT_TRUE(input.TapElement(PathIn(box, "Window/ContinueButton")));
    EXPECT_TRUE(loading->IsShowed());
}

TEST_F(InfoPopupsTest, InitWithAMissingTextLeavesItEmptyAndResetsTheButtonLabel) {
    auto* box = Services::UI()->ShowPopup<UI::UniformInfoUI>();
    box->SetButtonText("Got it");
    // Init puts the label back to OK, so a custom label has to be set after Init, as at the end of
    // this test.
    box->Init("Tip", nullptr);

    EXPECT_EQ(TextAt(box, "Window/Header"), "Tip");
    EXPECT_EQ(TextAt(box, "Window/Body"), "");
    EXPECT_EQ(TextAt(box, "Window/ContinueButton/Label"), "OK");

    const char* missing = nullptr;
    // Here the header is a std::string and the null a typed const char*, a different mix of
    // arguments from the first call.
    box->Init(std::string("Header"), missing);
    EXPECT_EQ(TextAt(box, "Window/Body"), "");
    box->SetButtonText("Continue");
    EXPECT_EQ(TextAt(box, "Window/ContinueButton/Label"), "Continue");
}

TEST_F(InfoPopupsTest, RateUsOkWithAnIdentifierThatIsNotAPackageNameOpensNothingButStillCloses) {
    // The & would start a second parameter in the store link, so the identifier is refused whole
    // and nothing is opened.
    Application::SetIdentifier("com.vantu.game&referrer=elsewhere");
    ExpectErrorContaining("not a package name");
    UI::RateUsHelper::Show();
    auto* popup = Services::UI()->GetPopup<UI::RateUsPopupUI>();

    ASSERT_TRUE(input.TapElement(PathIn(popup, "Window/OkButton")));

    EXPECT_TRUE(Application::openedUrls().empty());
    EXPECT_FALSE(popup->IsShowed());
}

}  // namespace
