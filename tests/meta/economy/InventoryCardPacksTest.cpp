/*
 * Opens card packs in a small seeded world and checks which units come out, how many cards they
 * get and what is recorded. SimulateCardsPackOpen makes the draw and books it in each unit's plan
 * and pack tally, without queuing a save. AddCardsPack does the same for a list of codes, then
 * hands out the cards, raises the events and calls back. AddAndOpenCards gives a fixed number of
 * random cards and leaves the plan and the tally alone. The bookkeeping of one opening steers the
 * next, so tests that repeat a draw under fixed conditions reset the records first.
 */
#include "tests/meta/economy/CardPacksWorld.h"

#include "core/managers/CardPacksHelper.h"
#include "core/storage/Storages.h"
#include "meta/economy/InventoryCardPacks.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

using namespace Vantu;
using T = MortalEntityType;

namespace {

class InventoryCardPacksTest : public Testing::CardPacksWorld {};

}  // namespace

TEST_F(InventoryCardPacksTest, AFullTypesPackAtProgressionTwoToThreeHoldsTwoOrThreeDifferentUnits) {
    SetUnits({T::Knight, T::Archer, T::Wolf, T::Bread, T::Wasp, T::Cleric});
    SetProgression(2, 3, 2.0f, 3.0f);
    std::set<std::size_t> sizes;
    // The final comparison needs both sizes to turn up, so the draw is repeated; the seed set in
    // SetUp keeps the run repeatable.
    for (int roll = 0; roll < 40; ++roll) {
        const auto cards = InventoryManager::SimulateCardsPackOpen(0, 0);
        sizes.insert(cards.size());
        std::set<T> distinct;
        for (const auto& [type, count] : cards) distinct.insert(type);
        // A unit drawn twice would shrink the set below the number of entries.
        EXPECT_EQ(distinct.size(), cards.size());
    }
    EXPECT_EQ(sizes, (std::set<std::size_t>{2, 3}));
}

TEST_F(InventoryCardPacksTest, FewerUnitsThanTypesFillThePackWithAllOfThem) {
    SetUnits({T::Knight, T::Archer});
    // Three types are asked for but two units exist, so the draw has to stop at two instead of
    // repeating a unit or waiting for a third.
    SetProgression(3, 3, 2.0f, 3.0f);
    const auto cards = InventoryManager::SimulateCardsPackOpen(0, 0);
    ASSERT_EQ(cards.size(), 2u);
}

TEST_F(InventoryCardPacksTest, AUnitNewToPacksOutweighsUnitsAtTheirPlanAndGetsTheMinimum) {
    SetUnits({T::Knight, T::Archer, T::Wolf});
    // Three units and types (1, 1): cards from 1 to round(5.5 × 2 × 3 − 1) = 32.
    ASSERT_EQ(InventoryManager::GetProgressionCardsCount(), std::make_pair(1, 32));
    for (int roll = 0; roll < 10; ++roll) {
        // Both veterans are at weight 0 (nothing planned), the newcomer at 100.
        for (T veteran : {T::Knight, T::Wolf}) {
            // Reset on every roll, because the opening raises the plan of all units; after one
            // roll the veterans would have a weight above 0 and could be drawn.
            Save(veteran).AllReceivedFromPacksCardsCount = 10;
            Save(veteran).PlannedCardsCount = 0;
        }
        Save(T::Archer).AllReceivedFromPacksCardsCount = 0;
        const auto cards = InventoryManager::SimulateCardsPackOpen(0, 0);
        ASSERT_EQ(cards.size(), 1u);
        EXPECT_EQ(cards[0].first, T::Archer);
        // With nothing received yet there is no ratio of plan to cards to boost by, so the
        // newcomer gets 1 although the range goes up to 32.
        EXPECT_EQ(cards[0].second, 1);
    }
}

TEST_F(InventoryCardPacksTest, TheBoostMultipliesTheDrawUpToTheMaximumAndRoundsAQuarterToTheMinimum) {
    SetUnits({T::Knight});
    // One unit, types (1, 1): cards from 1 to 10.
    ASSERT_EQ(InventoryManager::GetProgressionCardsCount(), std::make_pair(1, 10));
    // The boosts fit the square of planned over received: (20 / 10)² = 4, (5 / 10)² = 0.25 and (10
    // / 10)² = 1. With boost 4 a draw of 3 would give 12, which is cut to 10.
    const struct {
        int planned;
        int received;
        std::set<int> allowed;
    } cases[] = {
        {20, 10, {4, 8, 10}},  // boost 4: four times 1 or 2, else capped at 10
        {5, 10, {1}},          // boost round(0.25) = 0: the minimum
        {10, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},  // boost 1: the draw itself
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.planned);
        std::set<int> seen;
        for (int roll = 0; roll < 100; ++roll) {
            // Both numbers are put back before each opening, since the opening moves them and
            // would change the boost for the next roll.
            Save(T::Knight).PlannedCardsCount = c.planned;
            Save(T::Knight).AllReceivedFromPacksCardsCount = c.received;
            const auto cards = InventoryManager::SimulateCardsPackOpen(0, 0);
            ASSERT_EQ(cards.size(), 1u);
            seen.insert(cards[0].second);
            // The plan moves by round(5.5 / 1) = 6 (half to even), the pack cards by the cards given.
            EXPECT_EQ(Save(T::Knight).PlannedCardsCount, c.planned + 6);
            EXPECT_EQ(Save(T::Knight).AllReceivedFromPacksCardsCount, c.received + cards[0].second);
        }
        // Equality works both ways: no count outside the set came up, and each allowed count was
        // seen at least once in the 100 rolls.
        EXPECT_EQ(seen, c.allowed);
    }
}

TEST_F(InventoryCardPacksTest, ThePlanGrowsForEveryAvailableUnitWhetherDrawnOrNot) {
    SetUnits({T::Knight, T::Archer, T::Wolf, T::Bread});
    SetProgression(1, 1, 2.0f, 3.0f);
    // Cards (2, round(3 × 2 × 4 − 2) = 22); spread 4 / 1; step round(12 / 4) = 3.
    ASSERT_EQ(InventoryManager::GetProgressionCardsCount(), std::make_pair(2, 22));
    const auto cards = InventoryManager::SimulateCardsPackOpen(0, 0);
    ASSERT_EQ(cards.size(), 1u);
    for (T type : {T::Knight, T::Archer, T::Wolf, T::Bread}) {
        EXPECT_EQ(Save(type).PlannedCardsCount, 3) << ToString(type);
        // Only the drawn unit's tally moves, while the plan moves for all four; a unit passed over
        // therefore gains weight for later packs.
        EXPECT_EQ(Save(type).AllReceivedFromPacksCardsCount, type == cards[0].first ? cards[0].second : 0);
    }
    // Simulating changes the records in memory only. Queuing the save is left to the caller.
    EXPECT_FALSE(Storages::IsQueued<InventoryStorage>());
}

TEST_F(InventoryCardPacksTest, OnTheTutorialLevelsEveryUnitOfAPackGetsTheTutorialCount) {
    SetUnits({T::Knight, T::Archer, T::Wolf, T::Bread});
    SetProgression(3, 3, 2.0f, 3.0f);
    // An ordinary draw here ends at round(3 × 2 × 4 / 3 − 2) = 6, so a count of 7 can only come
    // from the tutorial setting.
    meta->SecondLevelCardsPackCount = 7;
    Testing::TutorialLocations locations;
    Services::Provide<ILocationsService>(&locations);
    // Ten times as many cards planned as received would normally mean a large boost; on the
    // tutorial levels it must have no effect if the archer is drawn.
    Save(T::Archer).AllReceivedFromPacksCardsCount = 4;
    Save(T::Archer).PlannedCardsCount = 40;
    const auto cards = InventoryManager::SimulateCardsPackOpen(0, 0);
    ASSERT_EQ(cards.size(), 3u);
    for (const auto& [type, count] : cards) EXPECT_EQ(count, 7) << ToString(type);
}

TEST_F(InventoryCardPacksTest, TheProgressionIsReadAtTheCurrentCastleOrTheLastRecord) {
    SetUnits({T::Knight, T::Archer});
    MetaConfig::CardsPackProgressionData first;
    first.TypesCountMinMax = {0, 2};  // a minimum below 1 counts as 1
    first.MinUnitsOfTypeCount = 0.4f;
    first.AverageUnitsOfTypeCount = 3.0f;
    MetaConfig::CardsPackProgressionData second;
    second.TypesCountMinMax = {2, 4};
    second.MinUnitsOfTypeCount = 3.0f;
    second.AverageUnitsOfTypeCount = 5.0f;
    meta->PackProgression = {first, second};

    EXPECT_EQ(InventoryManager::GetProgressionCardTypesCount(), std::make_pair(1, 2));
    // Minimum at least 1; maximum round(3 × 2 × max(2 / 1.5, 1) − 0.4) = 7.6 → 8.
    EXPECT_EQ(InventoryManager::GetProgressionCardsCount(), std::make_pair(1, 8));

    CastlesStorage::Data().CastleSaves = {CastlesStorage::CastleSave(0), CastlesStorage::CastleSave(1),
                                          CastlesStorage::CastleSave(2), CastlesStorage::CastleSave(3)};
    // The last castle is number 3 but there are only two records, so the second one applies.
    EXPECT_EQ(InventoryManager::GetProgressionCardTypesCount(), std::make_pair(2, 4));
    // Two units over an average of three types is below 1 and counts as 1, so the maximum is 5 × 2
    // × 1 − 3 = 7.
    EXPECT_EQ(InventoryManager::GetProgressionCardsCount(), std::make_pair(3, 7));
    // A negative castle index falls back to the first record, whose upper type count is 2.
    EXPECT_EQ(Managers::InventoryCardPacks::GetCardsPackProgressionData(-1).TypesCountMinMax.y, 2);
}

TEST_F(InventoryCardPacksTest, AnUnknownTierOrIndexThrowsBeforeAnythingChanges) {
    SetUnits({T::Knight, T::Archer});
    RecordPackEvents();
    EXPECT_THROW(InventoryManager::SimulateCardsPackOpen(3, 0), std::out_of_range);
    EXPECT_THROW(InventoryManager::SimulateCardsPackOpen(0, 5), std::out_of_range);
    int closed = 0;
    // The bad code comes second: the first pack is not opened either.
    EXPECT_THROW(InventoryManager::AddCardsPack({1, 7}, CurrencyFlowReason::Other, CurrencyFlowPlace::Other,
                                                [&closed] { ++closed; }),
                 std::out_of_range);
    for (T type : {T::Knight, T::Archer}) {
        EXPECT_EQ(Save(type).CardsCount, 0);
        EXPECT_EQ(Save(type).PlannedCardsCount, 0);
        EXPECT_EQ(Save(type).AllReceivedFromPacksCardsCount, 0);
    }
    // After a throw there is no event and no closing call either, so a caller cannot rely on the
    // callback to clean up.
    EXPECT_TRUE(collectedPacks.empty());
    EXPECT_EQ(countChanges, 0);
    EXPECT_EQ(closed, 0);
}

TEST_F(InventoryCardPacksTest, OpenedPacksGiveTheirCardsAnnounceEachPackAndCloseOnceAfterTheSave) {
    SetUnits({T::Knight, T::Archer, T::Wolf});
    SetProgression(2, 3, 2.0f, 3.0f);
    RecordPackEvents();
    int closed = 0;
    bool savedWhenClosed = false;
    InventoryManager::AddCardsPack({1, 0, 1}, CurrencyFlowReason::Progression, CurrencyFlowPlace::LevelReward, [&] {
        ++closed;
        // Read inside the callback, because a check after the call could not tell whether the save
        // and the count event came before the closing.
        savedWhenClosed = Storages::IsQueued<InventoryStorage>() && countChanges == 1;
    });
    EXPECT_EQ(collectedPacks, (std::vector<int>{1, 0, 1}));
    // Three packs raise one count event between them, while the collected event comes once per
    // pack, in the order given and with the repeated code.
    EXPECT_EQ(countChanges, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(savedWhenClosed);
    // Everything the packs booked reached the cards.
    for (T type : {T::Knight, T::Archer, T::Wolf}) {
        // The records start at zero, so the three counters must agree if the booked cards were all
        // handed out, once each.
        EXPECT_EQ(Save(type).CardsCount, Save(type).AllReceivedFromPacksCardsCount) << ToString(type);
        EXPECT_EQ(Save(type).AllReceivedCardsCount, Save(type).CardsCount) << ToString(type);
    }
}

TEST_F(InventoryCardPacksTest, RandomCardsGiveExactlyTheirCountAndLeaveThePlanAlone) {
    SetUnits({T::Knight, T::Archer, T::Wolf, T::Bread, T::Wasp, T::Cleric, T::Mammoth, T::Marksman, T::Ninja, T::Shieldman});
    RecordPackEvents();
    int closed = 0;
    // Code 21 means tier 2, which the one-tier config does not have: here the code is only
    // announced and needs no definition.
    InventoryManager::AddAndOpenCards({0, 30, 1}, 21, CurrencyFlowReason::Other, CurrencyFlowPlace::Other,
                                      [&closed] { ++closed; });
    // An empty count still opens and announces its pack.
    EXPECT_EQ(collectedPacks, (std::vector<int>{21, 21, 21}));
    EXPECT_EQ(countChanges, 1);
    EXPECT_EQ(closed, 1);
    int total = 0;
    int kinds = 0;
    for (T type : InventoryManager::AllUnits()) {
        total += Save(type).CardsCount;
        kinds += Save(type).CardsCount > 0 ? 1 : 0;
        EXPECT_EQ(Save(type).AllReceivedFromPacksCardsCount, 0);
        EXPECT_EQ(Save(type).PlannedCardsCount, 0);
    }
    // 0 + 30 + 1: splitting a batch over several units neither loses a card nor adds one.
    EXPECT_EQ(total, 31);
    EXPECT_GE(kinds, 1);
    EXPECT_LE(kinds, 10);
}

TEST_F(InventoryCardPacksTest, ABatchOfRandomCardsSpreadsOverTwoToNineUnits) {
    SetUnits({T::Knight, T::Archer, T::Wolf, T::Bread, T::Wasp, T::Cleric, T::Mammoth, T::Marksman, T::Ninja, T::Shieldman});
    std::set<int> kindsSeen;
    for (int batch = 0; batch < 60; ++batch) {
        // The counts are cleared so that each batch is judged alone; otherwise the units would add
        // up over the batches.
        for (T type : InventoryManager::AllUnits()) Save(type).CardsCount = 0;
        InventoryManager::AddAndOpenCards(200, 1, CurrencyFlowReason::Other, CurrencyFlowPlace::Other);
        int kinds = 0;
        for (T type : InventoryManager::AllUnits()) kinds += Save(type).CardsCount > 0 ? 1 : 0;
        kindsSeen.insert(kinds);
    }
    // The set is sorted, so its first and last elements are the narrowest and the widest spread.
    // Ten units are available, so the limit of nine does not come from running out of units.
    EXPECT_GE(*kindsSeen.begin(), 2);
    EXPECT_LE(*kindsSeen.rbegin(), 9);
    EXPECT_GT(kindsSeen.size(), 3u);
}
