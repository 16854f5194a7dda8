/*
 * Checks how upgrade levels become tiers by counting the thresholds 1, 5 and 10 that a level
 * reaches. Two scales are in play: upgrade tiers count from 1 with 0 for none, while current tiers
 * count from 0 with -1 for none. The per-type functions read the saved card or the bot levels, and
 * the per-unit ones read the unit's own stats. GetCurrentTier instead returns a value the manager
 * holds and refreshes on events, so those tests must call Init and raise the events after changing
 * the cards.
 */
#include "core/managers/TiersManager.h"

#include "core/config/Configs.h"
#include "core/config/TiersConfig.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/DifficultyManager.h"
#include "core/managers/InventoryManager.h"
#include "core/storage/CastlesStorage.h"
#include "core/storage/InventoryStorage.h"
#include "core/storage/StorageTypes.h"
#include "entities/units/Knight.h"
#include "meta/config/MetaConfig.h"

#include "tests/entities/mortal/MortalTestWorld.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

using namespace MortalTests;
using Vantu::Managers::InventoryManager;
using Vantu::Managers::TiersManager;

namespace {

class TiersManagerTest : public MortalWorldTest {
protected:
    void SetUp() override {
        MortalWorldTest::SetUp();
        RegisterStorageTypes();
        tiers = std::make_unique<TiersConfig>();
        tiers->TiersByCardUpgrades = {1, 5, 10};
        // Configs receives a raw pointer while the fixture keeps ownership, so tests can edit the
        // config through `tiers` after this call and the manager sees the change.
        Configs::Set<TiersConfig>(tiers.get());
    }

    // Hands out the stored record by reference, so assigning to a field of the result changes what
    // TiersManager reads.
    static InventoryStorage::MortalEntitySave& Card(MortalEntityType type) {
        return InventoryManager::GetEntitySave(type);
    }

    /// Knight and archer are the config's units, both unlocked.
    void MakeUnitsAvailable() {
        meta = std::make_unique<MetaConfig>();
        meta->AllUnits = {MortalEntityType::Knight, MortalEntityType::Archer};
        Configs::Set<MetaConfig>(meta.get());
        Card(MortalEntityType::Knight).IsUnlocked = true;
        Card(MortalEntityType::Archer).IsUnlocked = true;
        // Comes last because it needs both the unit list and the unlock flags in place.
        InventoryManager::UpdateAvailableUnits();
    }

    std::unique_ptr<TiersConfig> tiers;
    std::unique_ptr<MetaConfig> meta;
};

TEST_F(TiersManagerTest, ATypesTierCountsTheThresholdsItsSidesLevelReachesAndANeutralUnitGetsThemAll) {
    struct Case {
        ArmyType side;
        int level;
        int tier;
    };
    // Level 4 reaches just the threshold 1 and gives tier 1; level 5 reaches 1 and 5 and gives 2,
    // so a threshold counts as soon as it is equalled. A neutral unit gets 3 at any level listed.
    for (auto [side, level, tier] : {Case{ArmyType::Player, 0, 0}, Case{ArmyType::Player, 4, 1},
                                     Case{ArmyType::Player, 5, 2}, Case{ArmyType::Player, 10, 3},
                                     Case{ArmyType::Enemy, 4, 1}, Case{ArmyType::Enemy, 12, 3},
                                     Case{ArmyType::Neutral, 0, 3}, Case{ArmyType::Neutral, 4, 3}}) {
        SCOPED_TRACE(std::string(ToString(side)) + " at level " + std::to_string(level));
        // The level goes to the tested side's source and 0 to the other, so reading the wrong one
        // would give tier 0. For a neutral unit both are 0, so its 3 cannot come from a level.
        Card(MortalEntityType::Knight).UpgradeLevel = side == ArmyType::Player ? level : 0;
        Vantu::Managers::DifficultyManager::SetBotUnitsUpgradeLevels(
            {{MortalEntityType::Knight, side == ArmyType::Enemy ? level : 0}});
        EXPECT_EQ(TiersManager::GetUnitUpgradeTier(MortalEntityType::Knight, side), tier);
    }
    EXPECT_EQ(TiersManager::GetTiersCount(), 3);
}

TEST_F(TiersManagerTest, ANewTierIsOneTheMenusHaveNotShownAndShowingItSavesIt) {
    InventoryStorage::MortalEntitySave& knight = Card(MortalEntityType::Knight);
    knight.UpgradeLevel = 4;
    knight.LastUnlockedTierIndex = 0;
    EXPECT_EQ(TiersManager::GetUnitLastSavedUpgradeTier(MortalEntityType::Knight), 1) << "never shown counts as 1";
    // Level 4 gives tier 1, which is not above the saved tier read as 1. Comparing with the raw 0
    // would announce the starting tier as new.
    EXPECT_FALSE(TiersManager::HasNewUnlockedTier(MortalEntityType::Knight)) << "tier 1 is the starting tier";

    knight.UpgradeLevel = 5;
    EXPECT_TRUE(TiersManager::HasNewUnlockedTier(MortalEntityType::Knight));
    TiersManager::OnLastUnitTierUnlocked(MortalEntityType::Knight);
    // The saved number is on the scale that counts from 1: level 5 reaches two thresholds, so 2 is
    // stored, not the position 1.
    EXPECT_EQ(Card(MortalEntityType::Knight).LastUnlockedTierIndex, 2);
    EXPECT_FALSE(TiersManager::HasNewUnlockedTier(MortalEntityType::Knight));
    EXPECT_EQ(Card(MortalEntityType::Archer).LastUnlockedTierIndex, 1) << "other records are left alone";
}

TEST_F(TiersManagerTest, TheCurrentTierFollowsTheBestAvailableCardAtGameStartAndAfterEveryUpgrade) {
    MakeUnitsAvailable();
    Card(MortalEntityType::Knight).UpgradeLevel = 4;
    Card(MortalEntityType::Archer).UpgradeLevel = 2;
    // A card that is not available does not count.
    Card(MortalEntityType::Mammoth).UpgradeLevel = 40;
    TiersManager::Init();
    TiersManager::Init();
    EXPECT_EQ(TiersManager::GetCurrentTier(), 0);
    Raise(ServicesEvents::OnInit);
    // The mammoth's level 40 would reach all three thresholds and give 2, so a 0 here also shows
    // that it was left out.
    EXPECT_EQ(TiersManager::GetCurrentTier(), 0) << "level 4 reaches only the first threshold";

    struct Case {
        int archerLevel;
        int currentTier;
    };
    // The knight stays at level 4, so the archer decides: level 5 reaches two thresholds and gives
    // 1, and level 99 gives 2 because there is no fourth threshold.
    for (auto [archerLevel, currentTier] : {Case{5, 1}, Case{10, 2}, Case{99, 2}}) {
        SCOPED_TRACE("archer at level " + std::to_string(archerLevel));
        Card(MortalEntityType::Archer).UpgradeLevel = archerLevel;
        // The event carries the unit type and a reason but no level, so the card must be changed
        // before it is raised.
        Raise(GameEvents::OnUnitUpgraded, MortalEntityType::Archer, CurrencyFlowReason::UnitUpgraded);
        EXPECT_EQ(TiersManager::GetCurrentTier(), currentTier);
    }

    // Below the first threshold the tier is left where it was.
    Card(MortalEntityType::Knight).UpgradeLevel = 0;
    Card(MortalEntityType::Archer).UpgradeLevel = 0;
    Raise(ServicesEvents::OnInit);
    // The 2 is left over from the last row of the loop. With no threshold reached, the manager
    // keeps it and does not drop to -1 or 0.
    EXPECT_EQ(TiersManager::GetCurrentTier(), 2);
}

TEST_F(TiersManagerTest, TheAdDiscountIsTheCurrentCastlesEntryAndTheLastOneBeyond) {
    tiers->UnitUpgradeCostDiscountByAd = {20, 40, 80};
    struct Case {
        int castles;
        int discount;
    };
    // The entry used is the number of castle saves minus one, held at the last entry: 1 castle
    // gives 20, 3 give 80, and 6 also give 80.
    for (auto [castles, discount] : {Case{1, 20}, Case{2, 40}, Case{3, 80}, Case{6, 80}}) {
        SCOPED_TRACE(std::to_string(castles) + " castles begun");
        CastlesStorage::Data().CastleSaves.clear();
        for (int i = 0; i < castles; ++i) CastlesStorage::Data().CastleSaves.emplace_back(i);
        EXPECT_EQ(TiersManager::GetUnitUpgradeDiscountByAd(), discount);
    }
    // With an empty list there is no last entry to fall back on, so the discount must be 0.
    tiers->UnitUpgradeCostDiscountByAd.clear();
    EXPECT_EQ(TiersManager::GetUnitUpgradeDiscountByAd(), 0);
}

TEST_F(TiersManagerTest, AnEntitysCurrentTierCountsFromZeroAndBelowTheFirstThresholdIsMinusOne) {
    struct Case {
        int level;
        int tier;
    };
    for (auto [level, tier] : {Case{0, -1}, Case{1, 0}, Case{4, 0}, Case{5, 1}, Case{10, 2}, Case{99, 2}}) {
        SCOPED_TRACE("level " + std::to_string(level));
        MortalEntityStats stats = FighterStats();
        // The level is set on the unit's own stats and no saved card is touched, so the tier has
        // to come from the placed knight.
        stats.SetCurrentLevel(level);
        Knight* knight = Place<Knight>(ArmyType::Player, Vector3(0, 0, 0), stats);
        EXPECT_EQ(TiersManager::GetUnitCurrentTier(knight), tier);
        EXPECT_EQ(TiersManager::GetUnitCurrentTier(knight), TiersManager::GetUnitUpgradeTier(knight) - 1);
    }
    // No unit gives the same -1 as a unit below the first threshold, so the result alone does not
    // tell the two apart.
    EXPECT_EQ(TiersManager::GetUnitCurrentTier(nullptr), -1);
}

TEST_F(TiersManagerTest, ATiersRequiredLevelIsItsThresholdAndPastTheLastNoLevelReachesIt) {
    constexpr int NONE = std::numeric_limits<int>::max();
    struct Case {
        int tier;
        int level;
    };
    // Tiers count from 0 here, so tier 1 reads the second threshold, 5. Tier 3 is the first past
    // the end and gets the largest int, which keeps a "level >= required" test from passing at
    // ordinary levels. Tier -1 needs level 0, matching the -1 of a unit without a tier.
    for (auto [tier, level] : {Case{0, 1}, Case{1, 5}, Case{2, 10}, Case{3, NONE}, Case{7, NONE}, Case{-1, 0}}) {
        SCOPED_TRACE("tier " + std::to_string(tier));
        EXPECT_EQ(TiersManager::GetTierRequiredLevel(tier), level);
    }
    // Takes the config out of the registry; the fixture still owns the object. Tier 0, which
    // needed level 1 above, now cannot be reached.
    Configs::Set<TiersConfig>(nullptr);
    EXPECT_EQ(TiersManager::GetTierRequiredLevel(0), NONE) << "no tiers without a config";
}

}  // namespace
