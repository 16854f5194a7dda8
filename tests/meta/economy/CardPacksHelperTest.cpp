/*
 * Checks three pieces of card pack bookkeeping: the two-digit code for a tier and an index, the
 * single wallet number that holds the packs of a level, and the lookup of a pack definition by its
 * code. The fixture offers its own wallet through Services, so what AddLevelCardPack writes can be
 * read raw and then unpacked again. The lookup test fills a config of its own.
 */
#include "core/managers/CardPacksHelper.h"
#include "meta/economy/CardPackDefinitions.h"

#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/remote/RemoteVersionConfigs.h"

#include "tests/support/CoinsWallet.h"
#include "tests/support/WorldTest.h"

#include <engine/resources/ScriptableObject.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Vantu;
using Managers::CardPackDefinitions;
using Managers::CardPacksHelper;

namespace {

class CardPacksHelperTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Services::Provide<IWalletService>(&wallet);
    }

    int Stored() { return wallet.rewards[RewardType::CardsPack]; }

    Testing::CoinsWallet wallet;
};

TEST_F(CardPacksHelperTest, CodesAreTierTimesTenPlusIndex) {
    EXPECT_EQ(CardPacksHelper::PackCardsCode(2, 1), 21);
    int tier = -1;
    int index = -1;
    // A code below 10 belongs to tier 0: 7 / 10 = 0 and 7 % 10 = 7.
    CardPacksHelper::UnpackCardsCode(7, tier, index);
    EXPECT_EQ(tier, 0);
    EXPECT_EQ(index, 7);
    CardPacksHelper::UnpackCardsCode(93, tier, index);
    EXPECT_EQ(tier, 9);
    EXPECT_EQ(index, 3);
}

TEST_F(CardPacksHelperTest, TheLevelsPacksAreStoredBehindALeadingOneAndUnpackedLastFirst) {
    struct Case {
        std::vector<int> added;
        int stored;
        std::vector<int> unpacked;
    };
    // Each add multiplies the number by 100 and adds the code, starting from 1: 1, 121, 12103. The
    // leading 1 keeps code 0 visible (100, not 0). An empty store still unpacks to one pack of
    // code 0.
    for (const Case& c : {Case{{}, 0, {0}}, Case{{0}, 100, {0}}, Case{{0, 1}, 10001, {1, 0}},
                          Case{{21}, 121, {21}}, Case{{21, 3}, 12103, {3, 21}},
                          Case{{21, 3, 99, 5}, 121039905, {5, 99, 3, 21}}}) {
        SCOPED_TRACE(::testing::PrintToString(c.added));
        wallet.rewards.clear();
        for (int code : c.added) CardPacksHelper::AddLevelCardPack(code);
        EXPECT_EQ(Stored(), c.stored);
        EXPECT_EQ(CardPacksHelper::UnpackLevelCardPacks(), c.unpacked);
    }
}

TEST_F(CardPacksHelperTest, AFifthPackIsRefusedAndTheFourStay) {
    // A fifth code would make 10102030405, more than a 32-bit int holds.
    for (int code : {1, 2, 3, 4}) CardPacksHelper::AddLevelCardPack(code);
    try {
        CardPacksHelper::AddLevelCardPack(5);
        ADD_FAILURE() << "a fifth pack was taken";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Adding more then 4 card packs per level is not supported");
    }
    EXPECT_EQ(Stored(), 101020304);
}

TEST_F(CardPacksHelperTest, DefinitionsAreLookedUpByTierAndIndexWithNamedErrors) {
    auto versions = ScriptableObject::CreateInstance<Remote::RemoteVersionConfigs>();
    Configs::Set<Remote::RemoteVersionConfigs>(versions.get());
    auto meta = ScriptableObject::CreateInstance<MetaConfig>();
    meta->PackDatas.resize(3);
    meta->PackDatas[2].CardsPacks.resize(2);
    meta->PackDatas[2].CardsPacks[1].PackNameId = "Packs/Gold";
    Configs::Set<MetaConfig>(meta.get());

    EXPECT_EQ(CardPackDefinitions::GetCardPack(21).PackNameId, "Packs/Gold");
    EXPECT_EQ(CardPackDefinitions::GetCardPack(2, 1).PackNameId, "Packs/Gold");
    // Code 31 is past the three tiers, 22 is past the two packs of tier 2, and 5 falls in tier 0,
    // which exists but has no packs.
    const struct {
        int code;
        const char* message;
    } refused[] = {{31, "Card packs with tier 3 not found"}, {22, "Card pack in tier 2 with index 2 not found"},
                   {5, "Card pack in tier 0 with index 5 not found"}};
    for (const auto& r : refused) {
        try {
            CardPackDefinitions::GetCardPack(r.code);
            ADD_FAILURE() << r.code << " was found";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), r.message);
        }
    }
}

}  // namespace
