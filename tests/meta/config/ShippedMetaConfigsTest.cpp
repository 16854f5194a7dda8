/*
 * Loads the game's real data files and checks that they fit together. The fixture mounts the data
 * folder, and each test fetches its configs through Load, which turns every error logged while
 * loading into a test failure. The checks then follow references from one config to another, such
 * as rewards to card packs, units to card images and store codes to products. A failure here
 * usually calls for a change in the data, or in a check whose rule has changed along with the
 * code.
 */
#include "core/services/ads/AdsConfig.h"
#include "meta/config/AvatarsConfig.h"
#include "meta/config/CastleLootingConfig.h"
#include "core/config/CastlesConfig.h"
#include "meta/config/ChestsConfig.h"
#include "meta/config/InvasionsConfig.h"
#include "meta/config/LeaderboardConfig.h"
#include "meta/config/MetaConfig.h"
#include "meta/config/MetaConfigTypes.h"
#include "meta/config/PurchasesConfig.h"
#include "core/config/TiersConfig.h"
#include "core/config/UIConfig.h"

#include "tests/support/WorldTest.h"

#include <engine/core/LogCapture.h>
#include <engine/resources/EngineData.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/TypeRegistry.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <string>

// What the meta code relies on in the shipped tuning: lists it indexes are
// not empty, weights sum as drawn, ids and pack codes resolve.
namespace {

using namespace Vantu::Configs;
using Vantu::MortalEntityType;
using Vantu::RewardType;

class ShippedMetaConfigsTest : public WorldTest {
protected:
    // The types are registered before the data is mounted, because Load finds a config by its
    // registered type name. A failed assertion here keeps the test body from running, so no check
    // works on missing data.
    void SetUp() override {
        WorldTest::SetUp();
        RegisterEngineTypes();
        RegisterMetaConfigTypes();
        std::string error;
        ASSERT_TRUE(EngineData::Mount(std::string(VANTU_SOURCE_DIR) + "/data", &error)) << error;
    }

    // The asset's name is the registered name of its type. Logged errors fail the test even when
    // an object comes back, since a config may load only in part. A missing config throws, because
    // a function returning a reference has nothing to return and cannot use the fatal assertions,
    // which need a void function.
    template <class T> const T& Load() {
        LogCapture log;
        const T* config = Resources::Load<T>(TypeRegistry::NameOf<T>());
        for (const auto& entry : log.errors()) ADD_FAILURE() << entry.message;
        if (config == nullptr) throw std::runtime_error("missing " + TypeRegistry::NameOf<T>());
        return *config;
    }

    // A pack code is tier * 10 + index, so 23 means tier 2, index 3, and an index runs from 0 to
    // 9. The tests of sign and tier come before the list is indexed and stop the expression early.
    // Without the sign test, -5 would pass as tier 0 with index -5.
    bool PackExists(int packCode) {
        const auto& packs = Load<MetaConfig>().PackDatas;
        const int tier = packCode / 10;
        const int index = packCode % 10;
        return packCode >= 0 && tier < static_cast<int>(packs.size()) &&
               index < static_cast<int>(packs[static_cast<std::size_t>(tier)].CardsPacks.size());
    }
};

// These are the types for which the loot bar test demands a bar that holds the reward and,
// separately, a bar that holds none of them.
bool IsCustomLootReward(RewardType type) {
    return type == RewardType::CardsPack || type == RewardType::Shield || type == RewardType::SomeBooster;
}

}  // namespace

TEST_F(ShippedMetaConfigsTest, EveryUnitHasOneUnlockOneUpgradeTableAndACardImage) {
    const MetaConfig& meta = Load<MetaConfig>();
    const UIConfig& ui = Load<UIConfig>();
    // The length of this list is the number of tiers, and each card needs one sprite per tier for
    // either side.
    const std::size_t tiers = Load<TiersConfig>().TiersByCardUpgrades.size();
    ASSERT_FALSE(meta.AllUnits.empty());
    for (MortalEntityType unit : meta.AllUnits) {
        SCOPED_TRACE(Vantu::ToString(unit));
        // Exactly one: none would leave the unit without an unlock, and a second entry would make
        // the result depend on which is found first.
        EXPECT_EQ(std::count_if(meta.UnitUnlockDatas.begin(), meta.UnitUnlockDatas.end(),
                                [unit](const auto& d) { return d.EntityType == unit; }),
                  1);
        const auto upgrade = std::find_if(meta.UnitUpgradeDatas.begin(), meta.UnitUpgradeDatas.end(),
                                          [unit](const auto& d) { return d.EntityType == unit; });
        ASSERT_NE(upgrade, meta.UnitUpgradeDatas.end());
        EXPECT_FALSE(upgrade->CostInCards.empty());
        // Each cost list clamps the level on its own, so a shorter list would not fail in play but
        // quietly repeat its last cost.
        EXPECT_EQ(upgrade->CostInCards.size(), upgrade->CostInCoins.size());
        const UIConfig::CardImage card = ui.GetCardData(unit);
        // Comparing the returned type shows that the look-up found this unit's own image.
        EXPECT_EQ(card.EntityType, unit);
        EXPECT_EQ(card.PlayerTierSprites.size(), tiers);
        EXPECT_EQ(card.EnemyTierSprites.size(), tiers);
    }
}

TEST_F(ShippedMetaConfigsTest, TiersAscendFromTierOneAtTheStartLevel) {
    const TiersConfig& tiers = Load<TiersConfig>();
    ASSERT_FALSE(tiers.TiersByCardUpgrades.empty());
    EXPECT_EQ(tiers.TiersByCardUpgrades.front(), 1);
    // Equal neighbours pass as well; only a falling value fails.
    EXPECT_TRUE(std::is_sorted(tiers.TiersByCardUpgrades.begin(), tiers.TiersByCardUpgrades.end()));
    EXPECT_FALSE(tiers.UnitUpgradeCostDiscountByAd.empty());
}

TEST_F(ShippedMetaConfigsTest, EveryPackCodeNamesAPackDefinition) {
    const MetaConfig& meta = Load<MetaConfig>();
    ASSERT_FALSE(meta.PackProgression.empty());
    // Codes 0 and 1, the first two packs of tier 0, are required even if no config below refers to
    // them.
    for (int code : {0, 1}) EXPECT_TRUE(PackExists(code)) << code;
    for (const auto& chest : Load<ChestsConfig>().ChestsSettings) EXPECT_TRUE(PackExists(chest.PackCode)) << chest.PackCode;
    for (const auto& reward : Load<CastleLootingConfig>().Rewards) {
        // The custom property is read as a pack code only for card packs.
        if (reward.RewardType == RewardType::CardsPack) {
            EXPECT_TRUE(PackExists(reward.CustomProperty)) << reward.Name;
        }
    }
    const PurchasesConfig& shop = Load<PurchasesConfig>();
    for (const auto& pack : shop.CardPurchasesGroup.Purchases) {
        // The shop keeps tier and index apart, so they are joined into a code to go through the
        // same check.
        EXPECT_TRUE(PackExists(pack.CardPacksTier * 10 + pack.CardPacksIndex)) << pack._purchaseID;
    }
    auto checkRewards = [this](const std::vector<PurchasesConfig::PurchasesDataReward>& rewards, const std::string& id) {
        for (const auto& reward : rewards) {
            if (reward.RewardType == RewardType::CardsPack) {
                EXPECT_TRUE(PackExists(reward.CustomProperty)) << id;
            }
        }
    };
    for (const auto* group : shop.Groups()) {
        for (const auto* product : group->GetPurchases()) {
            // The listing yields base pointers, and the rewards belong to the derived records. The
            // casts pick out the two kinds that are examined, and other products are passed over.
            if (const auto* offer = dynamic_cast<const PurchasesConfig::OfferPurchase*>(product)) {
                checkRewards(offer->Rewards, offer->_purchaseID);
            }
            if (const auto* starter = dynamic_cast<const PurchasesConfig::PurchaseStarterPacks*>(product)) {
                checkRewards(starter->Rewards, starter->_purchaseID);
            }
        }
    }
}

TEST_F(ShippedMetaConfigsTest, ChestBoosterChancesSumToOneAndEveryLeagueHasAGachaRound) {
    const ChestsConfig& chests = Load<ChestsConfig>();
    ASSERT_GT(chests.ChestsSettings.size(), 1u);  // entry 0 is never drawn
    for (const auto& chest : chests.ChestsSettings) {
        ASSERT_EQ(chest.BoostersChances.size(), 3u) << chest.PackCode;
        // The tolerance covers the rounding of a float sum; chances of 0.5, 0.3 and 0.1 would miss
        // by 0.1 and fail.
        EXPECT_NEAR(std::accumulate(chest.BoostersChances.begin(), chest.BoostersChances.end(), 0.0f), 1.0f, 1e-4f);
    }
    ASSERT_EQ(chests.GachaChestsByLeague.size(), Load<LeaderboardConfig>().Leagues.size());
    for (const auto& round : chests.GachaChestsByLeague) {
        // One weight for each chest except entry 0, which is why the lengths differ by one. Adding
        // a chest therefore means extending each league's round too.
        EXPECT_EQ(round.ChestsByIndex.size(), chests.ChestsSettings.size() - 1);
        // Weights that are all zero would leave nothing to draw.
        EXPECT_GT(std::accumulate(round.ChestsByIndex.begin(), round.ChestsByIndex.end(), 0), 0);
    }
}

TEST_F(ShippedMetaConfigsTest, LeagueRangesMeetFromTheTopDownToZero) {
    const auto& leagues = Load<LeaderboardConfig>().Leagues;
    ASSERT_FALSE(leagues.empty());
    for (std::size_t i = 0; i + 1 < leagues.size(); ++i) {
        // The leagues are listed from the top, so the lower bound of one must be the upper bound
        // of the next. A gap would leave some points without a league and an overlap would put
        // them in two.
        EXPECT_EQ(leagues[i].Points.x, leagues[i + 1].Points.y) << leagues[i].Name;
        EXPECT_GT(leagues[i].TowerHealth, leagues[i + 1].TowerHealth) << leagues[i].Name;
    }
    EXPECT_EQ(leagues.back().Points.x, 0);
}

TEST_F(ShippedMetaConfigsTest, LootBarsResolveAndEveryIncludeOrExcludeChoiceFindsABar) {
    const CastleLootingConfig& looting = Load<CastleLootingConfig>();
    const int rewards = static_cast<int>(looting.Rewards.size());
    ASSERT_GT(rewards, 0);
    EXPECT_LT(looting.DefaultVictoryRewardId.Id, rewards);
    ASSERT_FALSE(looting.RandomLootDatas.empty());
    for (const auto* bars : {&looting.TutorialLootDatas, &looting.RandomLootDatas}) {
        for (const auto& bar : *bars) {
            ASSERT_FALSE(bar.BarRewards.empty());
            float previous = 0.0f;
            for (const auto& step : bar.BarRewards) {
                EXPECT_GE(step.RewardId.Id, 0);
                EXPECT_LT(step.RewardId.Id, rewards);
                // Starting from 0, the shares must rise strictly and stay within the bar: 0.25,
                // 0.5, 1.0 passes, while 0.25, 0.25 fails at the second step.
                EXPECT_GT(step.Percentage, previous);
                EXPECT_LE(step.Percentage, 1.0f);
                previous = step.Percentage;
            }
        }
    }
    // Rewards are matched by name, so two entries of one name count as the same. A card pack
    // counts only at a quarter of the bar, with 0.24 to 0.26 allowed for float values; other
    // rewards may stand at any step.
    auto holds = [&](const CastleLootBarData& bar, const CastleLootRewardInfo& reward) {
        return std::any_of(bar.BarRewards.begin(), bar.BarRewards.end(), [&](const auto& step) {
            const auto& info = looting.Rewards[static_cast<std::size_t>(step.RewardId.Id)];
            const bool pinned = reward.RewardType != RewardType::CardsPack ||
                                (step.Percentage >= 0.24f && step.Percentage <= 0.26f);
            return info.Name == reward.Name && pinned;
        });
    };
    for (const auto& reward : looting.Rewards) {
        if (!IsCustomLootReward(reward.RewardType)) continue;
        // A choice that must include this reward needs at least one random bar that holds it.
        EXPECT_TRUE(std::any_of(looting.RandomLootDatas.begin(), looting.RandomLootDatas.end(),
                                [&](const auto& bar) { return holds(bar, reward); }))
            << reward.Name;
    }
    // The opposite choice, excluding all custom rewards, needs at least one random bar with none
    // of them.
    EXPECT_TRUE(std::any_of(looting.RandomLootDatas.begin(), looting.RandomLootDatas.end(), [&](const auto& bar) {
        return std::none_of(bar.BarRewards.begin(), bar.BarRewards.end(), [&](const auto& step) {
            return IsCustomLootReward(looting.Rewards[static_cast<std::size_t>(step.RewardId.Id)].RewardType);
        });
    }));
}

TEST_F(ShippedMetaConfigsTest, CastlesExistAndTheBotPlaysKnownUnits) {
    const CastlesConfig& castles = Load<CastlesConfig>();
    const auto& units = Load<MetaConfig>().AllUnits;
    ASSERT_FALSE(castles.TutorialCastleDatas.empty());
    ASSERT_FALSE(castles.LoopCastleDatas.empty());
    for (const auto* list : {&castles.TutorialCastleDatas, &castles.LoopCastleDatas}) {
        for (const CastleData& castle : *list) {
            EXPECT_GT(castle.BricksCost, 0);
            EXPECT_FALSE(castle.BotCardDatas.empty());
            for (const auto& card : castle.BotCardDatas) {
                // A bot's unit has to be among the units of the meta config, whose images and
                // upgrade tables another test checks.
                EXPECT_NE(std::find(units.begin(), units.end(), card.UnitType), units.end());
            }
        }
    }
}

TEST_F(ShippedMetaConfigsTest, OffersShowARealDiscountAndEveryStoreCodeIsAProduct) {
    const PurchasesConfig& shop = Load<PurchasesConfig>();
    // Copies: a discount writes the offer's look-up cache.
    PurchasesConfig::PurchasesOffersPurchases group = shop.PurchasesOffersPurchasesGroup;
    PurchasesConfig::OfferPurchase spells = shop.SpellsOffer;
    LogCapture log;
    auto offers = group.GetPurchases();
    // The spells offer belongs to no group, so it is added by hand to get the same checks.
    offers.push_back(&spells);
    for (auto* product : offers) {
        // The cast is unchecked and relies on the list holding nothing but offers: the plain ones,
        // the level ones and the spells offer.
        auto& offer = static_cast<PurchasesConfig::OfferPurchase&>(*product);
        SCOPED_TRACE(offer._purchaseID);
        // Asserted first because a missing original gives a discount of 100 without logging
        // anything.
        ASSERT_NE(offer.GetOriginalPricePurchase(shop), nullptr);
        const int discount = offer.GetSaleDiscount(shop);
        // Both ends are excluded: 0 offers no gain, and 100 is also the answer for a missing
        // original or an unusable price.
        EXPECT_GT(discount, 0);
        EXPECT_LT(discount, 100);
    }
    EXPECT_TRUE(log.errors().empty());

    std::set<std::string> ids;
    for (const auto* group : shop.Groups()) {
        // Insertion reports false for an id already present, so this demands that full ids be
        // unique across the groups.
        for (const auto* product : group->GetPurchases()) EXPECT_TRUE(ids.insert(product->PurchaseID()).second);
    }
    ids.insert(shop.SpellsOffer.PurchaseID());
    ids.insert(shop.VipMonthlySubscription.PurchaseID());
    ASSERT_FALSE(shop.AllIAPsCodes.empty());
    // The check runs from the codes to the products; a product absent from the code list is
    // allowed.
    for (const std::string& code : shop.AllIAPsCodes) EXPECT_EQ(ids.count(code), 1u) << code;
}

TEST_F(ShippedMetaConfigsTest, AvatarsHaveADefaultAndOpponentsToDrawFrom) {
    const AvatarsConfig& avatars = Load<AvatarsConfig>();
    ASSERT_FALSE(avatars.UserAvatars.empty());
    std::set<std::string> ids;
    for (const auto& avatar : avatars.UserAvatars) EXPECT_TRUE(ids.insert(avatar.GetAvatarID()).second);
    const Vantu::AvatarsData* pool = avatars.AvatarsData.Get();
    // Asserted because the loop below reads through this pointer.
    ASSERT_NE(pool, nullptr);
    ASSERT_FALSE(pool->Countries.empty());
    for (const auto& country : pool->Countries) {
        // Each country needs both flags and avatars, so drawing an opponent from any country finds
        // something to pick.
        EXPECT_FALSE(country.CountryFlags.empty()) << country.PathToAvatars;
        EXPECT_FALSE(country.AvatarInfos.empty()) << country.PathToAvatars;
    }
}

TEST_F(ShippedMetaConfigsTest, LimitsAndBarsAreNotEmpty) {
    EXPECT_FALSE(Load<AdsConfig>().RvLimitDatas.empty());
    const auto& steps = Load<InvasionsConfig>().RewardsData;
    ASSERT_FALSE(steps.empty());
    // The last step has to sit at the end of the bar, so that filling the bar reaches every
    // reward.
    EXPECT_FLOAT_EQ(steps.back().Percentage, 1.0f);
}
