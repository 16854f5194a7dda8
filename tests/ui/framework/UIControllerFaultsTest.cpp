/*
 * Checks two faults that the UI controller reports in the log and survives: hiding a popup class
 * it does not hold, and booting without its config.
 */
#include "tests/ui/framework/panels/PanelFixtures.h"

#include "core/config/UIConfig.h"

#include <gtest/gtest.h>

using namespace Vantu;
using namespace Vantu::Testing;

namespace {

using UIControllerFaults = PanelFixture;

TEST_F(UIControllerFaults, HidingAPopupClassNeverFiledIsLoggedAndChangesNothing) {
    ExpectErrorContaining("HidePopupByType: no popup of class int is there to hide");
    Boot();
    ui->ChangeScreen<MenuScreen>(false);
    ui->ShowPopup<RewardPopup>();
    // A popup is looked up by type, so even int compiles here and fails only in the look-up.
    ui->HidePopup<int>();
    EXPECT_TRUE(ui->GetPopup<RewardPopup>()->IsShowed());
    EXPECT_TRUE(log().Contains("no popup of class int"));
}

TEST_F(UIControllerFaults, AMissingUIConfigIsNamedAsSuch) {
    ExpectErrorContaining("no UIConfig asset");
    // Has to come before Boot, which creates the panels from this asset.
    Configs::Set<UIConfig>(nullptr);
    Boot();
    EXPECT_TRUE(log().Contains("no UIConfig asset (resources/UIConfig.json), so no screen, part or popup is created"));
}

}  // namespace
