/*
 * Checks the enum name tables. A shared helper walks a table and demands rising values, distinct
 * names and a lookup that agrees with the row; further tests pin some stored numbers, a member
 * count and the text for a value without a name. Several of these checks are static_assert, so a
 * changed number stops the build instead of failing at run time. The tables are only read here, so
 * the order of the tests does not matter.
 */
#include "core/util/EnumNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/bots/BotUnitsSettings.h"
#include "core/services/ads/AdsConfig.h"
#include "core/services/ads/AdsPlace.h"
#include "core/storage/LanguageType.h"
#include "core/types/BattleTypes.h"
#include "core/types/BotLogicType.h"
#include "core/types/EntityTypes.h"
#include "core/types/ExtraBotType.h"
#include "core/types/MetaTypes.h"
#include "core/types/MortalEntityRarity.h"
#include "entities/units/MortalEntityStatsModifier.h"

namespace {

/// Code walks "every member" through these tables, so each must list every
/// member once, in ascending value order, under its own name.
template <typename E, std::size_t N>
void ExpectOrderedAndUnique(const Vantu::EnumNameTable<E, N>& table) {
    // Holds std::string copies so that names are compared by their text.
    std::set<std::string> names;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) {
            // Strictly less also rules out two rows with one value: 1, 3, 3 fails at index 2.
            EXPECT_LT(static_cast<int>(table[i - 1].first), static_cast<int>(table[i].first)) << i;
        }
        // insert reports false in second when the name is already in the set, so a repeated name
        // fails and is printed.
        EXPECT_TRUE(names.insert(std::string(table[i].second)).second) << table[i].second;
        EXPECT_EQ(Vantu::EnumNames::Find(table, table[i].first), table[i].second);
    }
}

}  // namespace

// A table is checked only if it is listed here, so a new one needs its own line.
TEST(EnumNames, EveryTableListsEachMemberOnceInValueOrder) {
    ExpectOrderedAndUnique(Vantu::ARMY_TYPE_NAMES);
    ExpectOrderedAndUnique(Vantu::MORTAL_ENTITY_TYPE_NAMES);
    ExpectOrderedAndUnique(Vantu::MORTAL_ENTITY_CATEGORY_NAMES);
    ExpectOrderedAndUnique(Vantu::WALLET_TYPE_NAMES);
    ExpectOrderedAndUnique(Vantu::REWARD_TYPE_NAMES);
    ExpectOrderedAndUnique(Vantu::CURRENCY_FLOW_PLACE_NAMES);
    ExpectOrderedAndUnique(Vantu::CURRENCY_FLOW_REASON_NAMES);
    ExpectOrderedAndUnique(Vantu::LEVEL_TYPE_NAMES);
    ExpectOrderedAndUnique(Vantu::LOCATION_TYPE_NAMES);
    ExpectOrderedAndUnique(Vantu::MORTAL_ENTITY_RARITY_NAMES);
    ExpectOrderedAndUnique(Vantu::MODIFIER_PARAMETER_TYPE_NAMES);
    ExpectOrderedAndUnique(Vantu::MODIFIER_APPLY_TYPE_NAMES);
    ExpectOrderedAndUnique(Vantu::BOT_UNIT_CLASS_NAMES);
    ExpectOrderedAndUnique(Vantu::BOT_LOGIC_TYPE_NAMES);
    ExpectOrderedAndUnique(Vantu::RV_LIMIT_TYPE_NAMES);
    ExpectOrderedAndUnique(Vantu::ADS_PLACE_NAMES);
    ExpectOrderedAndUnique(Vantu::LANGUAGE_TYPE_NAMES);
    ExpectOrderedAndUnique(Vantu::EXTRA_BOT_TYPE_NAMES);
}

TEST(EnumNames, OneMemberListGivesTheValuesTheNamesAndTheCount) {
    // The values stored in saves and the texts in data stay as they were.
    static_assert(static_cast<int>(Vantu::MortalEntityType::ArcherHero) == 1002);
    static_assert(static_cast<int>(Vantu::RewardType::Gems) == 10001);
    static_assert(static_cast<int>(Vantu::LanguageType::Unknown) == 16);
    static_assert(AdsConfig::RV_LIMIT_TYPE_COUNT == 7);
    // Adding or removing a member changes the size, so this number has to move with the list.
    static_assert(Vantu::MORTAL_ENTITY_TYPE_NAMES.size() == 44);
    EXPECT_STREQ(Vantu::ToString(AdsConfig::RvLimitType::UpgradePack), "UpgradePack");
    EXPECT_STREQ(Vantu::ToString(Vantu::LanguageType::Unknown), "Unknown");
    // The field reader reads the same table: a name or the number.
    EXPECT_EQ(&EnumNames<Vantu::LocationType>::entries, &Vantu::LOCATION_TYPE_NAMES);
}

TEST(EnumNames, NamesMembersAndLeavesOtherValuesEmpty) {
    EXPECT_STREQ(Vantu::ToString(Vantu::MortalEntityType::FireballConsumSpell), "FireballConsumSpell");
    EXPECT_STREQ(Vantu::ToString(Vantu::RewardType::Gems), "Gems");
    EXPECT_STREQ(Vantu::ToString(Vantu::LocationType::UnderWater), "UnderWater");
    // 29 has no row. The result must be an empty string and not null, because EXPECT_STREQ treats
    // the two as different.
    EXPECT_STREQ(Vantu::ToString(static_cast<Vantu::MortalEntityType>(29)), "");

    // constexpr forces Members to run at compile time. The result keeps the table's order, so the
    // lowest value is in front and the highest at the back.
    constexpr auto members = Vantu::EnumNames::Members(Vantu::MORTAL_ENTITY_TYPE_NAMES);
    EXPECT_EQ(members.front(), Vantu::MortalEntityType::None);
    EXPECT_EQ(members.back(), Vantu::MortalEntityType::ArcherHero);
}
