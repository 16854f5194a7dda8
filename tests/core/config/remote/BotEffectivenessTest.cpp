/*
 * Covers the bot tuning record: level multipliers and spell limits looked up by bot logic type,
 * and its reading from and writing to JSON. Both lookups take the first entry of a type but report
 * a miss differently, the multipliers with a pair of -1 and the spell settings with a null
 * pointer.
 */
#include "core/config/remote/BotEffectiveness.h"

#include <engine/serialization/JsonRecord.h>

#include <gtest/gtest.h>

using Vantu::BotLogicType;
using Vantu::Remote::BotEffectiveness;

namespace {

// Hard multipliers and Medium spells are listed twice with different numbers, so a lookup that
// took the last match would return 9 or 7 and fail.
BotEffectiveness Fixture() {
    BotEffectiveness record;
    record.BotLevelMultipliers = {{BotLogicType::Easy, 0.5f, 0.7f}, {BotLogicType::Hard, 1.2f, 1.4f},
                                  {BotLogicType::Hard, 9.0f, 9.0f}};
    record.BotSpells = {{BotLogicType::Medium, 1, 2}, {BotLogicType::Medium, 7, 7}, {BotLogicType::Insane, 3, 5}};
    return record;
}

}  // namespace

TEST(BotEffectiveness, MultipliersComeFromTheFirstEntryOfTheLogicType) {
    const BotEffectiveness record = Fixture();
    struct Case {
        BotLogicType type;
        float min, max;
    };
    // The result carries the minimum in x and the maximum in y. Medium has spell entries but no
    // multipliers, so it gives -1 for both.
    for (auto [type, min, max] : {Case{BotLogicType::Easy, 0.5f, 0.7f}, Case{BotLogicType::Hard, 1.2f, 1.4f},
                                  Case{BotLogicType::Medium, -1.0f, -1.0f}}) {
        SCOPED_TRACE(Vantu::ToString(type));
        EXPECT_EQ(record.GetMultipliersByLogicType(type).x, min);
        EXPECT_EQ(record.GetMultipliersByLogicType(type).y, max);
    }
    EXPECT_EQ(BotEffectiveness{}.GetMultipliersByLogicType(BotLogicType::Easy).x, -1.0f);
}

TEST(BotEffectiveness, SpellSettingsComeFromTheFirstEntryOfTheLogicType) {
    const BotEffectiveness record = Fixture();
    // Callers must test the pointer before use, as a type without an entry, such as Easy here,
    // gives null.
    ASSERT_NE(record.GetBotSpellSettingsByLogicType(BotLogicType::Medium), nullptr);
    EXPECT_EQ(record.GetBotSpellSettingsByLogicType(BotLogicType::Medium)->MaxSpellsPerLevelMax, 2);
    EXPECT_EQ(record.GetBotSpellSettingsByLogicType(BotLogicType::Insane)->MaxSpellsPerLevelMin, 3);
    EXPECT_EQ(record.GetBotSpellSettingsByLogicType(BotLogicType::Easy), nullptr);
}

TEST(BotEffectiveness, ReadsLogicTypesByNameAndKeepsTheDefaultsOfMissingKeys) {
    BotEffectiveness record;
    ASSERT_TRUE(FromJson(R"({"AddEffectivenessByWin": 7, "BotSpells": [{"BotLogicType": "InsanePlus",
                         "MaxSpellsPerLevelMin": 2, "MaxSpellsPerLevelMax": 4}]})",
                         record));
    EXPECT_EQ(record.AddEffectivenessByWin, 7);
    // The JSON has no such key, so the record's own initial 25 survives the read.
    EXPECT_EQ(record.RemoveEffectivenessByLose, 25);
    EXPECT_TRUE(record.BotLevelMultipliers.empty());
    ASSERT_EQ(record.BotSpells.size(), 1u);
    EXPECT_EQ(record.BotSpells[0].BotLogicType, BotLogicType::InsanePlus);

    // Written back by name, as the remote records are.
    EXPECT_NE(ToJson(record).find("\"InsanePlus\""), std::string::npos);
}
