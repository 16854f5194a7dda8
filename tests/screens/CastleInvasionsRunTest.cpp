// A returning player on the third castle comes back to a batch of raids not
// yet shown: the menu opens the raids screen, the raids are played on the
// shipped castle's raiders and take their bricks, and the next button leads
// back to the menu.

#include "tests/support/ScreenRunTest.h"

#include "core/app/TimesManager.h"
#include "core/managers/InvasionsManager.h"
#include "core/storage/CastlesStorage.h"
#include "core/storage/InvasionsStorage.h"
#include "meta/castle/CastlesManager.h"
#include "screens/CastleInvasionsUI.h"
#include "screens/MenuUI.h"

#include "tests/meta/castle/RaidRecord.h"
#include "tests/support/ReturningPlayerSave.h"

#include <gtest/gtest.h>

using namespace Vantu;

namespace {

using Managers::InvadeResult;
using Managers::InvasionData;
using Managers::InvasionState;

InvasionData Raid(int seed, InvadeResult result, int steal) { return Testing::RaidRecord(seed, result, steal); }

class CastleInvasionsRunTest : public TestSupport::ScreenRunTest {
protected:
    static int Spent() { return Managers::CastlesManager::GetCurrentCastleSave().SpendedBricksCount; }
    static bool AllPresented() {
        for (const InvasionData& raid : InvasionsStorage::Data().Invasions)
            if (raid.InvasionState < InvasionState::Presented) return false;
        return true;
    }
};

TEST_F(CastleInvasionsRunTest, TheMenuShowsTheRaidsTheyTakeTheirBricksAndNextLeadsBackToTheMenu) {
    constexpr int BUILT = 500;
    constexpr int FIRST_STEAL = 120;
    TestSupport::UseReturningPlayerSave(12);
    auto& castles = CastlesStorage::Data().CastleSaves;
    castles = {CastlesStorage::CastleSave(0), CastlesStorage::CastleSave(1), CastlesStorage::CastleSave(2)};
    castles[2].SpendedBricksCount = BUILT;
    auto& invasions = InvasionsStorage::Data();
    invasions.InvasionsStarted = true;
    invasions.LastUpdateTime = Managers::TimesManager::TotalSecondsNow();
    // The last raid steals more than is built: the castle keeps its floor.
    invasions.Invasions = {Raid(11, InvadeResult::Succeeded, FIRST_STEAL), Raid(12, InvadeResult::Failed, 0),
                           Raid(13, InvadeResult::Succeeded, 5000)};

    ASSERT_TRUE(Startup::Run(App::GameEntryPoints()));
    ASSERT_TRUE(StepUntil([] { return IsCurrent<UI::CastleInvasionsUI>(); }, 900));
    ASSERT_EQ(Spent(), BUILT);

    ASSERT_TRUE(StepUntil([] { return Spent() != BUILT; }, 60 * 3));
    EXPECT_EQ(Spent(), BUILT - FIRST_STEAL);
    ASSERT_TRUE(StepUntil([] { return AllPresented(); }, 60 * 8));
    EXPECT_EQ(Spent(), 1);
    EXPECT_TRUE(IsCurrent<UI::CastleInvasionsUI>());

    TapWhenShown(Ui()->GetCurrentScreen()->transform(), "NextButton", 120);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(StepUntil([] { return IsCurrent<UI::MenuUI>(); }, 60 * 5));
    EXPECT_EQ(Spent(), 1);
    EXPECT_FALSE(Managers::InvasionsManager::HasNotShowedInvasions());
}

}  // namespace
