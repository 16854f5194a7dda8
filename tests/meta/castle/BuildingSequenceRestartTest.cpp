#include "core/managers/InventoryManager.h"
#include "core/storage/CastlesStorage.h"
#include "core/storage/InventoryStorage.h"
#include "core/storage/Storages.h"

#include "tests/meta/castle/BuildingSequenceWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace Vantu::Testing {
namespace {

class BuildingSequenceRestartTest : public BuildingSequenceWorld {};

// The app is killed while the menu builds; the next start's menu visit must
// finish the build with every brick counted once.
TEST_F(BuildingSequenceRestartTest, QuittingMidBuildLosesNoBrickAndTheNextVisitFinishesTheCastle) {
    const struct {
        const char* name;
        int spentBefore, walletBefore;
        // The sequence is far enough along to quit.
        bool quitAfterSpending;
        int spentAtQuit, walletAtQuit;
    } cases[] = {
        // In the build run: nothing is spent yet.
        {"in the build run", 400, 900, false, 400, 900},
        // While the unlocked unit's card shows: the castle is full, its next
        // castle not started.
        {"at the unit popup", 400, 900, true, 1000, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        saves() = {CastlesStorage::CastleSave(0)};
        meta->UnitUnlockDatas.clear();
        AddUnlock(MortalEntityType::Ninja, 1);
        Managers::InventoryManager::GetEntitySave(MortalEntityType::Ninja).IsUnlocked = false;
        FilePopup(PanelKind::CardsOpen);
        Castles::GetCurrentCastleSave().SpendedBricksCount = c.spentBefore;
        AddBricks(c.walletBefore - bricks());
        Storages::Save<CastlesStorage>();
        Storages::Save<InventoryStorage>();
        Storages::WriteSaveQueue();
        sequenceEvents.clear();
        OpenMenu();

        const std::string mark = c.quitAfterSpending ? "completed 0 1.000000" : "started 0";
        ASSERT_TRUE(StepUntil([&] { return std::count(sequenceEvents.begin(), sequenceEvents.end(), mark) > 0; }));
        World::StepFrames(10);
        if (!c.quitAfterSpending) {
            ASSERT_TRUE(sequenceEvents.back() == "started 0") << "still in the build run";
        }
        Restart();
        EXPECT_EQ(saves().size(), 1u);
        EXPECT_EQ(Castles::GetCurrentCastleSave().SpendedBricksCount, c.spentAtQuit);
        EXPECT_EQ(bricks(), c.walletAtQuit);

        ui.screens.clear();
        OpenMenu();
        ASSERT_TRUE(StepUntil([this] { return saves().size() == 2u && !ui.screens.empty() &&
                                              ui.screens.back() == PanelKind::Menu; }));
        EXPECT_EQ(saves()[0].SpendedBricksCount, 1000);
        EXPECT_EQ(bricks(), 300) << "spent and kept add up to the bricks before the quit";
        EXPECT_TRUE(Managers::InventoryManager::IsUnitUnlocked(MortalEntityType::Ninja));
    }
}

}  // namespace
}  // namespace Vantu::Testing
