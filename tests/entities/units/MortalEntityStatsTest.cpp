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

class MortalEntityRarityTest : public Tests::RemoteFixture {
protected:
    void SetUp() override {
        RemoteFixture::SetUp();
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
        EXPECT_EQ(stats.GetCurrentRarity(), c.expected);
    }
}

}  // namespace
}  // namespace Vantu
