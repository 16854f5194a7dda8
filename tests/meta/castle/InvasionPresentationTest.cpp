// The raiders and shields by the menu castle: what a presented raid does to
// the shields and the castle, the raiders standing at the menu's start, the
// shields waiting for their popup, and the sinking castle.
#include "meta/castle/InvasionPresentationItem.h"
#include "meta/castle/InvasionPresentationsContainer.h"
#include "meta/castle/ShieldPresentationItem.h"
#include "meta/castle/ShieldPresentationsContainer.h"

#include "app/EntryPoints.h"
#include "core/storage/Storages.h"
#include "tests/meta/castle/BuildingSequenceWorld.h"
#include "tests/meta/castle/InvasionsWorld.h"
#include "tests/meta/castle/RaidersTemplate.h"
#include "tests/support/TempDataRoot.h"

#include <engine/animation/Animation.h>
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/World.h>
#include <engine/particles/ParticleSystem.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/Instantiate.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantu::Testing {
namespace {

using Entities::InvasionPresentationItem;
using Entities::InvasionPresentationsContainer;
using Entities::ShieldPresentationsContainer;

// Shows stored raids and shields on a real hub built from a small template. The containers read
// the storage when they start, so a test fills the batch and the shield count first and calls
// MakeHub afterwards; raids that are still Ready then appear through ShowInvasion.
class InvasionPresentationWorld : public InvasionsWorld {
protected:
    void SetUp() override {
        InvasionsWorld::SetUp();
        // Has to precede MakeHub, which loads a castle with game components back from a written
        // resource.
        App::RegisterGameTypes();
        _data = std::make_unique<TestSupport::TempDataRoot>("raiders");
    }

    /// A placed castle hub with three raiders and three shields; the
    /// containers start as the menu would create them.
    BuildingMeta::BuildHub* MakeHub() {
        // The counter gives each call a path of its own, Castles/Raided1, then Castles/Raided2, so
        // a test that builds several hubs does not load an earlier template again.
        const std::string path = "Castles/Raided" + std::to_string(++_written);
        _data->WriteResource(path, RaidedCastleTemplate(3, 3));
        GameObject* made = Instantiate(Resources::Load<GameObject>(path));
        // The member is simply replaced; a hub made earlier stays in the world unless the test
        // destroys it, as the table test below does after each case.
        hub = made->GetComponent<BuildingMeta::BuildHub>();
        // The containers start during this step. Before it, the active raiders and shown shields
        // do not yet reflect the storage.
        World::Step();
        return hub;
    }

    // Dereferences the hub, which is null until MakeHub has run; the same holds for shields() and
    // the two lists built on them.
    InvasionPresentationsContainer& raiders() const { return *hub->GetInvasionPresentationsContainer(); }
    ShieldPresentationsContainer& shields() const { return *hub->GetShieldPresentationsContainer(); }
    // One flag per raider in container order, so a comparison also checks which place a raid has
    // taken, not just how many are standing.
    std::vector<bool> ActiveRaiders() const {
        std::vector<bool> active;
        for (const auto& item : raiders().Items()) active.push_back(item.Get()->gameObject()->activeSelf());
        return active;
    }
    std::vector<bool> ShownShields() const {
        std::vector<bool> shown;
        for (const auto& item : shields().Items()) shown.push_back(item.Get()->IsShown());
        return shown;
    }

    BuildingMeta::BuildHub* hub = nullptr;

private:
    // Kept for the whole test, since MakeHub writes its templates into it.
    std::unique_ptr<TestSupport::TempDataRoot> _data;
    int _written = 0;
};

using InvasionPresentationTest = InvasionPresentationWorld;

// Two shields stand at indexes 0 and 1. The raid breaks the last one, index 1, which leaves index
// 0 as the last active shield and the 80 bricks in the castle.
TEST_F(InvasionPresentationTest, ASucceededRaidAgainstTwoShieldsBreaksTheSecondAndLeavesTheCastle) {
    data().ShildsCount = 2;
    SetBatch({Raid(7, InvadeResult::Succeeded, 80)});
    MakeHub();
    ASSERT_EQ((std::vector<bool>{true, true, false}), ShownShields());

    InvasionPresentationItem* item = raiders().ShowInvasion(data().Invasions[0]);
    ASSERT_NE(nullptr, item);
    EXPECT_EQ((std::vector<bool>{true, false, false}), ShownShields());
    EXPECT_EQ(0, shields().LastActiveShieldIndex());
    // The item carries the outcome after the shield was applied, not the Succeeded the raid was
    // stored with.
    EXPECT_EQ(InvadeResult::ShieldBroke, item->GetInvasionData().InvadeResult);
    EXPECT_EQ(BUILT, spent());
    EXPECT_FALSE(Castles::IsDamagedByInvasion());

    // The hide clip shrinks the shield away over its half second.
    World::StepFrames(15);
    const float halfway = shields().Items()[1].Get()->Scale01();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    // 45 frames have now passed since the hide began, enough for the clip to finish.
    World::StepFrames(30);
    EXPECT_EQ(0.0f, shields().Items()[1].Get()->Scale01());

    // Marking the raids presented and then restarting shows that the lost shield, the changed
    // result and the state were all saved, not just held in memory.
    Invasions::NewInvasionsPresented();
    Restart();
    EXPECT_EQ(1, Invasions::GetCurrentShieldsCount());
    EXPECT_EQ(InvadeResult::ShieldBroke, data().Invasions[0].InvadeResult);
    EXPECT_EQ(InvasionState::Presented, data().Invasions[0].InvasionState);
}

// In the last case the castle holds 30 bricks and the raid wants 100; one brick must remain, so
// only 29 are taken.
TEST_F(InvasionPresentationTest, ARaidShowsItsRaiderAndTakesBricksOnlyWhenItSucceedsWithoutAShield) {
    const struct {
        const char* name;
        InvadeResult result;
        int builtBefore;
        int steal;
        int builtAfter;
    } cases[] = {
        {"a failed raid only stands there", InvadeResult::Failed, BUILT, 0, BUILT},
        {"a succeeded raid takes its steal", InvadeResult::Succeeded, BUILT, 80, BUILT - 80},
        {"a steal past the castle's spend stops at its floor", InvadeResult::Succeeded, 30, 100, 1},
    };
    // A fresh seed per case matters because the castle's save remembers the seeds of raids already
    // taken; a repeated one could pass for a raid that was applied before.
    int seed = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The castle is put back by hand, since the previous case may have lowered its bricks and
        // marked it damaged.
        saves()[2].SpendedBricksCount = c.builtBefore;
        saves()[2].IsDamagedByInvasion = false;
        SetBatch({Raid(++seed, c.result, c.steal)});
        MakeHub();
        const int walletBefore = bricks();
        // A raid that has not been presented does not appear when the hub starts, only when
        // ShowInvasion is called.
        EXPECT_EQ((std::vector<bool>{false, false, false}), ActiveRaiders());

        InvasionPresentationItem* item = raiders().ShowInvasion(data().Invasions[0]);
        ASSERT_EQ(raiders().Items()[0].Get(), item);
        EXPECT_EQ((std::vector<bool>{true, false, false}), ActiveRaiders());
        EXPECT_EQ(seed, item->GetInvasionData().InvaderAvatarSeed);
        // The raider grows in from nothing.
        EXPECT_LT(item->transform()->localScale().x, 0.01f);
        World::StepFrames(60);
        EXPECT_FLOAT_EQ(1.0f, item->transform()->localScale().x);

        EXPECT_EQ(c.builtAfter, spent());
        // The stolen bricks leave the castle's spend, never the player's wallet.
        EXPECT_EQ(walletBefore, bricks());
        EXPECT_EQ(c.result == InvadeResult::Succeeded, Castles::IsDamagedByInvasion());
        // Shown again (a restart before the raids were saved as presented), it takes nothing more.
        raiders().ShowInvasion(data().Invasions[0]);
        EXPECT_EQ(c.builtAfter, spent());
        Object::Destroy(hub->gameObject());
    }
}

TEST_F(InvasionPresentationTest, TheMenuStartsWithTheRaidersAlreadyShownAndTheShieldsBeforeTheNewOnes) {
    std::vector<InvasionData> batch = {Raid(1, InvadeResult::Succeeded, 10), Raid(2, InvadeResult::Failed, 0),
                                       Raid(3, InvadeResult::Succeeded, 10)};
    // The three states differ at start: Presented and RevengedNew raiders stand at once, while a
    // Ready one waits for ShowInvasion. RevengedNew still stands so that the revenge can be shown
    // before the raider goes.
    batch[0].InvasionState = InvasionState::Presented;
    batch[1].InvasionState = InvasionState::RevengedNew;
    batch[2].InvasionState = InvasionState::Ready;
    SetBatch(batch);
    // Writing the count directly gives an old shield, AddShield gives a new one: two held, one
    // new, so only 2 - 1 = 1 shield stands at the start.
    data().ShildsCount = 1;
    Invasions::AddShield();
    ASSERT_EQ(2, Invasions::GetCurrentShieldsCount());
    ASSERT_EQ(1, Invasions::GetNewShieldsCount());
    MakeHub();

    // Shown raids stand at once, unanimated; the raid not shown yet waits.
    EXPECT_EQ((std::vector<bool>{true, true, false}), ActiveRaiders());
    EXPECT_FLOAT_EQ(1.0f, raiders().Items()[0].Get()->transform()->localScale().x);
    // The new shield waits hidden for its popup.
    EXPECT_EQ((std::vector<bool>{true, false, false}), ShownShields());
    shields().ShowShield();
    EXPECT_EQ((std::vector<bool>{true, true, false}), ShownShields());

    // A location change refreshes the raiders: the revenged one leaves.
    raiders().UpdateInvasions();
    EXPECT_EQ((std::vector<bool>{true, false, false}), ActiveRaiders());
}

TEST_F(InvasionPresentationTest, ARevengedRaiderLeavesAndAnUnknownRaiderChangesNothing) {
    std::vector<InvasionData> batch = {Raid(1, InvadeResult::Failed, 0), Raid(2, InvadeResult::Failed, 0)};
    for (InvasionData& raid : batch) raid.InvasionState = InvasionState::Presented;
    SetBatch(batch);
    MakeHub();
    ASSERT_EQ((std::vector<bool>{true, true, false}), ActiveRaiders());

    // No raider carries seed 99, so the result is null and nobody is hidden.
    EXPECT_EQ(nullptr, raiders().InvasionRevenged(Raid(99, InvadeResult::Failed, 0)));
    EXPECT_EQ((std::vector<bool>{true, true, false}), ActiveRaiders());
    // The local batch's entry is enough to find the raider, which is returned even though it has
    // just been hidden.
    EXPECT_EQ(raiders().Items()[1].Get(), raiders().InvasionRevenged(batch[1]));
    EXPECT_EQ((std::vector<bool>{true, false, false}), ActiveRaiders());
}

TEST_F(InvasionPresentationTest, TheRaidersCameraIsOnOnlyWhileTheRaidsScreenIsShown) {
    MakeHub();
    raiders().SetInvasionsCameraState(true);
    EXPECT_EQ(InvasionPresentationsContainer::CAMERA_ACTIVE_PRIORITY, raiders().CameraPriority());
    ::Vantu::Raise(GameEvents::OnScreenChanged, static_cast<UI::ScreenUI*>(nullptr), static_cast<UI::ScreenUI*>(nullptr));
    // Both screens were passed as null, so the new screen is not the raids screen and the
    // container lowers its camera without being told to.
    EXPECT_EQ(InvasionPresentationsContainer::CAMERA_INACTIVE_PRIORITY, raiders().CameraPriority());
}

TEST_F(InvasionPresentationTest, AClipEventPlaysTheRaidersPuff) {
    SetBatch({Raid(1, InvadeResult::Failed, 0)});
    MakeHub();
    InvasionPresentationItem* item = raiders().ShowInvasion(data().Invasions[0]);
    ParticleSystem* puff = item->transform()->Find("Puff")->gameObject()->GetComponent<ParticleSystem>();
    EXPECT_FALSE(puff->isPlaying());
    // Called directly in place of the clip's event, so no frames need to be stepped to reach it.
    item->PlayEffect();
    EXPECT_TRUE(puff->isPlaying());
}

}  // namespace
}  // namespace Vantu::Testing

namespace Vantu::Testing {
namespace {

// Uses the whole building sequence instead of a lone hub, because the visible sinking is the
// sequence's work while the raid itself only changes the save.
class InvasionDecreaseTest : public BuildingSequenceWorld {
protected:
    static Managers::InvasionData SucceededRaid(int seed, int steal) {
        return RaidRecord(seed, Managers::InvadeResult::Succeeded, steal);
    }
};

// With 600 bricks standing for a progress of 0.6, each raid of 100 lowers the target by 0.1. The
// save drops at once, 600 to 500 to 400, and the castle on screen follows gradually to 0.4.
TEST_F(InvasionDecreaseTest, RaidsSinkTheMenuCastleToItsSavedProgressAndTakeNothingMoreAtTheEnd) {
    App::RegisterGameTypes();
    // No shields in the template or the storage setup here, so that both raids reach the bricks.
    WriteResource("Castles/Raided", RaidedCastleTemplate(3, 0));
    sequenceLocations.current.Castle = AssetRef<GameObject>("Castles/Raided");
    // Set before the menu opens, since the sequence takes its starting progress from the save.
    Castles::GetCurrentCastleSave().SpendedBricksCount = 600;
    InvasionsStorage::Data().Invasions = {SucceededRaid(1, 100), SucceededRaid(2, 100)};
    Sequence* sequence = OpenMenu();
    ASSERT_TRUE(StepToScreen(PanelKind::Menu));
    ASSERT_FLOAT_EQ(sequence->CurrentProgression(), 0.6f);
    InvasionPresentationsContainer* raiders = sequence->CurrentHub()->GetInvasionPresentationsContainer();
    ASSERT_NE(nullptr, raiders);

    raiders->ShowInvasion(InvasionsStorage::Data().Invasions[0]);
    EXPECT_EQ(spent(), 500) << "the raid is in the castle's save at once";
    World::StepFrames(30);
    // After 30 frames the castle is halfway from 0.6 to 0.5, while NextProgression already holds
    // the target.
    EXPECT_NEAR(sequence->CurrentProgression(), 0.55f, 0.01f);
    EXPECT_FLOAT_EQ(sequence->NextProgression(), 0.5f);

    // A second raid of the batch while the castle sinks: one target for both.
    raiders->ShowInvasion(InvasionsStorage::Data().Invasions[1]);
    EXPECT_EQ(spent(), 400);
    // The second raid arrives in mid-sink, so the wait runs until the interstitial count reaches
    // 2, and by then the castle must have settled on the combined target.
    ASSERT_TRUE(StepUntil([this] { return ads.buildingInterstitials == 2; }));
    EXPECT_FLOAT_EQ(sequence->CurrentProgression(), 0.4f);
    // The end of the sink must not subtract the raids again: they were already in the save when
    // they were shown.
    EXPECT_EQ(spent(), 400);
    EXPECT_EQ(bricks(), 0);
    EXPECT_TRUE(Castles::GetCurrentCastleSave().IsDamagedByInvasion);
}

}  // namespace
}  // namespace Vantu::Testing
