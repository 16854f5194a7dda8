/*
 * Runs the menu castle's building sequence frame by frame and checks what it leaves in the saves,
 * the wallet, the screens and the building events. Each test sets the spent bricks and the wallet
 * first, because the sequence starts with the menu that OpenMenu creates. A castle costs 1000
 * bricks, so 400 spent reads as a progression of 0.4. Runs that switch to the menu screen are
 * awaited through that screen; runs that take bricks back switch no screen and are awaited through
 * the interstitial count.
 */
#include "core/managers/InventoryManager.h"

#include "tests/meta/castle/BuildingSequenceWorld.h"

#include <engine/core/Transform.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Vantu::Testing {
namespace {

using Managers::InventoryManager;
using T = MortalEntityType;

class BuildingSequenceTest : public BuildingSequenceWorld {};

TEST_F(BuildingSequenceTest, WithNoBricksACastleBelowFullIdlesAndTheMenuOpens) {
    Castles::GetCurrentCastleSave().SpendedBricksCount = 400;
    Sequence* sequence = OpenMenu();

    ASSERT_TRUE(StepToScreen(PanelKind::Menu));
    // The exact list also rules out the CastleBuilding screen, which is shown only when there is
    // something to build or complete.
    EXPECT_EQ(ui.screens, (std::vector<PanelKind>{PanelKind::Menu}));
    EXPECT_EQ(spent(), 400);
    EXPECT_EQ(bricks(), 0);
    EXPECT_TRUE(sequenceEvents.empty());
    EXPECT_EQ(ads.buildingInterstitials, 0);
    EXPECT_FLOAT_EQ(sequence->CurrentProgression(), 0.4f);
    EXPECT_FLOAT_EQ(sequence->NextProgression(), 0.4f);

    // Both castles stand under their parents, the current one looked at.
    ASSERT_NE(sequence->CurrentHub(), nullptr);
    ASSERT_NE(sequence->NextHub(), nullptr);
    EXPECT_EQ(sequence->CurrentHub()->transform()->parent(), menu->transform()->Find("Current"));
    EXPECT_EQ(sequence->NextHub()->transform()->parent(), menu->transform()->Find("Next"));
    EXPECT_EQ(sequence->GetActiveCastle(), sequence->CurrentHub());
    EXPECT_FALSE(Sequence::IsInBuildingProcess());
}

TEST_F(BuildingSequenceTest, BricksBuildIntoTheCastleAndAFullCastleMovesOnToTheNext) {
    const struct {
        const char* name;
        int spentBefore, walletBefore;
        int spentAfter, walletAfter;
        std::vector<std::string> events;
        bool nextCastle;
    } cases[] = {
        {"part of the castle", 400, 300, 700, 0, {"started 0", "ended 0", "completed 0 0.700000"}, false},
        // The castle takes only what it lacks; the rest waits for the next castle.
        {"more than it lacks", 400, 800, 1000, 200, {"started 0", "ended 0", "completed 0 1.000000", "next castle"}, true},
        // A finished castle whose next castle was never started (an interrupted
        // visit) completes with nothing spent and no build run.
        {"already full", 1000, 0, 1000, 0, {"completed 0 1.000000", "next castle"}, true},
    };
    // The fixture's recorders outlive Restart, so each case clears them. A Menu entry left in
    // ui.screens would end the wait for the screen before the new sequence had run.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // A case that reached the next castle leaves two saves; this goes back to castle 0 alone.
        saves() = {CastlesStorage::CastleSave(0)};
        saves()[0].SpendedBricksCount = c.spentBefore;
        // AddBricks adds to the balance, so the difference is passed. The second case leaves 200
        // bricks, and the third gets -200 to start from 0.
        AddBricks(c.walletBefore - bricks());
        sequenceEvents.clear();
        ui.screens.clear();
        ads.buildingInterstitials = 0;
        Sequence* sequence = OpenMenu();

        ASSERT_TRUE(StepToScreen(PanelKind::Menu));
        EXPECT_EQ(ui.screens, (std::vector<PanelKind>{PanelKind::CastleBuilding, PanelKind::Menu}));
        // Read by index, because spent() would give the next castle's count once the sequence has
        // moved on.
        EXPECT_EQ(saves()[0].SpendedBricksCount, c.spentAfter);
        EXPECT_EQ(bricks(), c.walletAfter);
        EXPECT_EQ(sequenceEvents, c.events);
        EXPECT_EQ(ads.buildingInterstitials, 1);
        EXPECT_EQ(saves().size(), c.nextCastle ? 2u : 1u);
        EXPECT_EQ(sequence->GetActiveCastle(), c.nextCastle ? sequence->NextHub() : sequence->CurrentHub());
        // The template places the Next parent at x = 60, so a zero position means that it was
        // moved.
        if (c.nextCastle) {
            // The next castle has taken the current one's place in front of the camera.
            EXPECT_EQ(menu->transform()->Find("Next")->localPosition(), Vector3::zero());
        }
        EXPECT_FALSE(Sequence::IsInBuildingProcess());
    }
}

// 3 of 1000 bricks are a share of 0.003, which is raised to 0.005. That costs 5 bricks and leaves
// the wallet at 3 - 5 = -2; the next visit takes the 2 back from the castle, giving 3 spent and 0
// in the wallet.
TEST_F(BuildingSequenceTest, ATinyFirstSpendBuildsTheLeastVisibleShareAndTheNextVisitSettlesTheWallet) {
    AddBricks(3);
    Sequence* sequence = OpenMenu();
    ASSERT_TRUE(StepToScreen(PanelKind::Menu));
    EXPECT_FLOAT_EQ(sequence->CurrentProgression(), 0.005f);
    EXPECT_EQ(spent(), 5) << "0.005 of 1000 bricks";
    EXPECT_EQ(bricks(), -2);

    // Only the menu goes, not the app as in Restart, so the debt of 2 is still in the wallet. The
    // removal is immediate so that the old sequence is gone before the new one starts.
    Object::DestroyImmediate(menu);
    ui.screens.clear();
    sequence = OpenMenu();
    // The count isn't reset between the visits: the first one showed one interstitial, and the
    // second ends with its own.
    ASSERT_TRUE(StepUntil([this] { return ads.buildingInterstitials == 2; }));
    EXPECT_FLOAT_EQ(sequence->CurrentProgression(), 0.005f) << "the floor keeps the shown share";
    EXPECT_EQ(spent(), 3);
    EXPECT_EQ(bricks(), 0);
    EXPECT_TRUE(ui.screens.empty());
}

TEST_F(BuildingSequenceTest, AWalletBelowZeroTakesTheCastleDownAtATenthASecondThenAppliesTheLoss) {
    Castles::GetCurrentCastleSave().SpendedBricksCount = 600;
    AddBricks(-200);
    Sequence* sequence = OpenMenu();

    // Waits until the target is known, 600 - 200 = 400 bricks or 0.4, and the descent has begun,
    // so that the next frame measures a full step.
    ASSERT_TRUE(StepUntil([sequence] {
        return sequence->NextProgression() == 0.4f && sequence->CurrentProgression() < 0.6f;
    }));
    const float before = sequence->CurrentProgression();
    World::Step();
    // A tenth a second is about 0.00167 a frame, so the whole way from 0.6 to 0.4 takes about two
    // seconds.
    EXPECT_NEAR(before - sequence->CurrentProgression(), 0.1f / 60.0f, 1e-5f);
    EXPECT_FLOAT_EQ(sequence->NextProgression(), 0.4f);
    EXPECT_EQ(spent(), 600) << "the loss is applied only once the castle is down";

    ASSERT_TRUE(StepUntil([this] { return ads.buildingInterstitials == 1; }));
    EXPECT_FLOAT_EQ(sequence->CurrentProgression(), 0.4f);
    EXPECT_EQ(spent(), 400);
    EXPECT_EQ(bricks(), 0);
    EXPECT_TRUE(ui.screens.empty()) << "the screen is not switched";
    EXPECT_TRUE(sequenceEvents.empty());
}

// Archer, Ninja and Bomb match the finished castle. Bomb is already unlocked, which leaves Ninja
// as the last candidate in the list, and Archer stays locked although it matches too.
TEST_F(BuildingSequenceTest, AFinishedCastleUnlocksOnlyTheLastMatchingUnitAndWaitsForItsPopup) {
    AddUnlock(T::Archer, 1);
    AddUnlock(T::Ninja, 1);
    AddUnlock(T::Wolf, 2);  // a later castle's
    AddUnlock(T::Bomb, 1);
    InventoryManager::GetEntitySave(T::Bomb).IsUnlocked = true;  // already had: not a candidate
    for (T unit : {T::Archer, T::Ninja, T::Wolf}) InventoryManager::GetEntitySave(unit).IsUnlocked = false;
    UI::PopupUI* cardsOpen = FilePopup(PanelKind::CardsOpen);
    // A full castle needs no build run, so the sequence goes straight to completion and the
    // unlock.
    Castles::GetCurrentCastleSave().SpendedBricksCount = 1000;
    OpenMenu();

    ASSERT_TRUE(StepUntil([this] { return !ui.shownPopups.empty(); }));
    EXPECT_EQ(ui.shownPopups, (std::vector<PanelKind>{PanelKind::CardsOpen}));
    // Two seconds are well past the template's delays of 0.5 and 0.25 s, so it is the open popup
    // that holds the sequence back.
    World::StepFrames(120);
    EXPECT_EQ(saves().size(), 1u) << "the next castle waits for the card popup";
    // Deactivating the popup's object is how it closes here, and the sequence goes on from that.
    cardsOpen->gameObject()->SetActive(false);
    ASSERT_TRUE(StepToScreen(PanelKind::Menu));

    EXPECT_TRUE(InventoryManager::IsUnitUnlocked(T::Ninja));
    EXPECT_FALSE(InventoryManager::IsUnitUnlocked(T::Archer));
    EXPECT_FALSE(InventoryManager::IsUnitUnlocked(T::Wolf));
    EXPECT_EQ(saves().size(), 2u);
}

}  // namespace
}  // namespace Vantu::Testing
