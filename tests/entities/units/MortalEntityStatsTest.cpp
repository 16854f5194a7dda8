/*
 * Checks the stats record itself: its damage modifier lookup, its text form and the rarity drawn
 * from its rare level. The text form carries the asset fields and leaves out the run-time ones, so
 * a record read back starts again at level 0. Card texts are shared, one stored copy per distinct
 * string, which the tests show by comparing addresses. The rarity test needs a tiers asset, so it
 * alone runs on the fixture with remote assets.
 */
#include "entities/units/MortalEntityStats.h"

#include "tests/core/config/RemoteFixture.h"

#include "meta/config/MetaConfigTypes.h"

#include <engine/serialization/JsonRecord.h>

#include <gtest/gtest.h>

#include <string>

namespace Vantu {
namespace {

TEST(MortalEntityStats, TheFirstDamageModifierOfTheTargetKindApplies) {
    MortalEntityStats stats;
    EXPECT_EQ(stats.GetDamageModifier(MortalEntityType::Tower), 1.0f);  // none at all
    // Tower is listed twice on purpose: the first entry wins, giving 2, and the entries are
    // neither multiplied to 6 nor replaced by the later 3. A kind that is not listed gets the
    // neutral 1.
    stats.DamageModifiers = {{MortalEntityType::Wasp, 1.5f}, {MortalEntityType::Tower, 2.0f},
                             {MortalEntityType::Tower, 3.0f}};
    EXPECT_EQ(stats.GetDamageModifier(MortalEntityType::Tower), 2.0f);
    EXPECT_EQ(stats.GetDamageModifier(MortalEntityType::Knight), 1.0f);
}

TEST(MortalEntityStats, TheTextFormHoldsTheAssetFieldsOnly) {
    MortalEntityStats stats;
    stats.MaxHitPoints = 120.0f;
    stats.AttackInfo = {7, 1.25f};
    stats.PriorityTargets = {MortalEntityType::Tower};
    stats.GeometricProgressionMultiplier = {1.1f, 1.05f};
    // The level and the factor are given values other than their defaults, so leaving them out of
    // the text is a real omission and the level of 0 after reading back proves that it was lost.
    stats.SetCurrentLevel(4);
    stats.SetMultiplyFactor(2.0f);
    const std::string text = stats.ToString();
    EXPECT_NE(text.find("\"MaxHitPoints\":120"), std::string::npos) << text;
    EXPECT_NE(text.find("\"AttackInfo\":{\"HitFrame\":7,\"AttackTime\":1.25}"), std::string::npos) << text;
    EXPECT_EQ(text.find("_currentLevel"), std::string::npos);
    EXPECT_EQ(text.find("_multiplyFactor"), std::string::npos);
    EXPECT_EQ(text.find("Owner"), std::string::npos);

    MortalEntityStats back;
    ASSERT_TRUE(FromJson(text, back));
    EXPECT_EQ(back.ToString(), text);
    EXPECT_EQ(back.GetCurrentLevel(), 0);
}

TEST(MortalEntityStats, CardTextsReadAndWriteAsStringsAndEqualTextsShareOneCopy) {
    const std::string text = R"({"ShowedType":"Melee","Range":"Short","FullUnitDescriptionId":"KNIGHT_{0}_DESC"})";
    MortalEntityStats read;
    ASSERT_TRUE(FromJson(text, read));
    EXPECT_EQ(read.ShowedType.str(), "Melee");
    EXPECT_EQ(read.Range.str(), "Short");
    EXPECT_EQ(read.FullUnitDescriptionId.str(), "KNIGHT_{0}_DESC");
    // The JSON has no such field, so the text stays empty and still reads as an ordinary string.
    EXPECT_TRUE(read.AbilityIcon.empty());
    EXPECT_EQ(read.AbilityIcon.str(), "");

    MortalEntityStats made;
    made.ShowedType = std::string("Mel") + "ee";  // built apart, the same characters
    made.Range = "Short";
    made.FullUnitDescriptionId = "KNIGHT_{0}_DESC";
    // Equal addresses prove the sharing; equal contents alone would also hold for two copies.
    EXPECT_EQ(&made.ShowedType.str(), &read.ShowedType.str()) << "one copy per distinct text";
    EXPECT_TRUE(made == read);
    made.Range = "Long";
    EXPECT_FALSE(made == read);

    MortalEntityStats back;
    ASSERT_TRUE(FromJson(read.ToString(), back));
    EXPECT_EQ(back.ToString(), read.ToString());
    EXPECT_NE(read.ToString().find("\"ShowedType\":\"Melee\""), std::string::npos) << read.ToString();
}

class MortalEntityRarityTest : public Tests::RemoteFixture {
protected:
    void SetUp() override {
        RemoteFixture::SetUp();
        // The tiers asset names its class in the JSON, so the config types are registered before a
        // test reads it.
        Configs::RegisterMetaConfigTypes();
    }
};

TEST_F(MortalEntityRarityTest, TheRarityIsTheLastTierTheRareLevelReaches) {
    WriteAsset("TiersConfig", R"({"$class": "TiersConfig", "TiersByCardUpgrades": [1, 4, 7, 10, 12, 14, 16, 18]})");
    struct Case {
        int rareLevel;
        MortalEntityRarity expected;
    };
    const Case cases[] = {
        {0, MortalEntityRarity::Common},   // below every tier
        {1, MortalEntityRarity::Common},   // tier index 0
        {6, MortalEntityRarity::Uncommon},
        {7, MortalEntityRarity::Rare},
        {12, MortalEntityRarity::Gold},
        {30, MortalEntityRarity::Legendary},  // index 7, clamped to the last rarity
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rareLevel);
        MortalEntityStats stats;
        stats.SetRareLevel(c.rareLevel);
        // A rare level of 6 reaches the tiers 1 and 4 but not 7, so the index is 1 and the result
        // Uncommon. Level 12 meets the fifth tier exactly, which counts as reached: index 4, Gold.
        EXPECT_EQ(stats.GetCurrentRarity(), c.expected);
    }
}

}  // namespace
}  // namespace Vantu
