/*
 * Tests the reader that answers remote-variable requests from the publisher SDK's configuration
 * record. Numbers are taken from the record at each call, while structured records are parsed from
 * a JSON text held in it. When that text is empty, the level overrides come from the loaded
 * LevelsConfig asset instead, and the reader keeps giving that same object afterwards. A record
 * class with neither source raises an error.
 */
#include "core/config/Configs.h"
#include "battle/config/LevelsConfig.h"
#include "core/config/remote/BotEffectiveness.h"
#include "core/config/remote/LevelOverrides.h"
#include "core/config/remote/NuboRemoteVariables.h"

#include "tests/core/config/RemoteFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Vantu;
using Remote::RemoteVariables;
using IntKey = RemoteVariables::RemoteIntValue;
using FloatKey = RemoteVariables::RemoteFloatValue;

namespace {

class NuboRemoteVariablesTest : public Tests::RemoteFixture {
protected:
    // The reader is not handed the SDK; it reaches the recording one that the base fixture
    // installs. Being a fixture member, it is built anew for each test.
    Remote::NuboRemoteVariables variables;
};

// A record class the reader has no text and no default for.
class UnknownRecord : public Remote::RemoteJson {};

// A caller's fallback does not replace a value the SDK left at its initial setting:
// DefaultLevelDuration is asked for with 60 and still gives 0.
TEST_F(NuboRemoteVariablesTest, NumbersAreTheRecordsInitialValuesWhateverTheFallback) {
    struct Case {
        IntKey key;
        int fallback;
        int expected;
    };
    const Case cases[] = {
        {IntKey::FirstInterLevel, 10, 8},     {IntKey::NoAdsOfferLevel, 99, 9},
        {IntKey::RateUsLevel, -5, 10},        {IntKey::DefaultLevelDuration, 60, 0},
        {IntKey::ConfigVersion, -1, 0},       {IntKey::UpdateNeeded, 1, 0},
        {IntKey::InterstitialPlace, 1, 0},    {IntKey::SmartSelection, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        EXPECT_EQ(variables.GetIntValue(c.key, c.fallback), c.expected);
    }
    EXPECT_FLOAT_EQ(variables.GetFloatValue(FloatKey::BricksByCastleMultiplier, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(variables.GetFloatValue(FloatKey::AllPricesMultiplier, 3.0f), 1.0f);
}

TEST_F(NuboRemoteVariablesTest, NumbersFollowTheRecordAtEachCallAndUnknownKeysGiveTheFallback) {
    // Changing the record between two calls changes the answer from 4 to 6, so numbers are not
    // cached, unlike the records from GetJsonValue.
    sdk.config.RateUsLevel = 4;
    sdk.config.CardsInCardPacksMultiplier = 2.5f;
    EXPECT_EQ(variables.GetIntValue(IntKey::RateUsLevel, 0), 4);
    sdk.config.RateUsLevel = 6;
    EXPECT_EQ(variables.GetIntValue(IntKey::RateUsLevel, 0), 6);
    EXPECT_FLOAT_EQ(variables.GetFloatValue(FloatKey::CardsInCardPacksMultiplier, 1.0f), 2.5f);

    // These keys are cast from raw numbers that the reader has no field for, so the caller's
    // fallback comes back unchanged. The bool reader is tried with both true and false, so a
    // constant answer would not pass.
    EXPECT_EQ(variables.GetIntValue(static_cast<IntKey>(8), 42), 42);
    EXPECT_FLOAT_EQ(variables.GetFloatValue(static_cast<FloatKey>(-1), 0.5f), 0.5f);
    EXPECT_EQ(variables.GetStringValue(static_cast<RemoteVariables::RemoteStringValue>(0), "x"), "x");
    EXPECT_TRUE(variables.GetBoolValue(static_cast<RemoteVariables::RemoteBoolValue>(3), true));
    EXPECT_FALSE(variables.GetBoolValue(static_cast<RemoteVariables::RemoteBoolValue>(0), false));
}

TEST_F(NuboRemoteVariablesTest, AnEmptyTextGivesTheConfigAssetsRecordForTheWholeRun) {
    WriteAsset("LevelsConfig", R"({"$class": "LevelsConfig", "LevelOverrides": {"LevelOverrideDatas": [
        {"Level": 3, "BotSettings": {"BotLogicType": "Hard", "ActivationTimer": 2}}]}})");
    // The asset is written before this first request, because the request loads LevelsConfig. The
    // returned pointer aims at the LevelOverrides member inside that config, so the caller does
    // not own it and must not delete it.
    auto* first = variables.GetJsonValue<Remote::LevelOverrides>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, &Configs::Get<LevelsConfig>()->LevelOverrides);
    ASSERT_EQ(first->LevelOverrideDatas.size(), 1u);
    EXPECT_EQ(first->LevelOverrideDatas[0].BotSettings.BotLogicType, BotLogicType::Hard);

    // Kept from the first request on, even once the SDK sends a text.
    sdk.config.LevelOverrides = R"({"LevelOverrideDatas": []})";
    // Comparing pointers shows that the new text is not read at all: a reparse would give another
    // object with an empty list.
    EXPECT_EQ(variables.GetJsonValue<Remote::LevelOverrides>(), first);
}

TEST_F(NuboRemoteVariablesTest, ATextIsReadOverTheRecordsDefaults) {
    // The text sets one field out of several; the others keep what the record class starts with,
    // such as 25 for a loss.
    sdk.config.BotEffectiveness = R"({"AddEffectivenessByWin": 7})";
    auto* record = variables.GetJsonValue<Remote::BotEffectiveness>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->AddEffectivenessByWin, 7);
    EXPECT_EQ(record->RemoveEffectivenessByLose, 25);
    EXPECT_TRUE(record->BotLevelMultipliers.empty());
    EXPECT_TRUE(record->BotSpells.empty());
}

TEST_F(NuboRemoteVariablesTest, EnumerationsAreReadByName) {
    sdk.config.BotEffectiveness =
        R"({"BotSpells": [{"BotLogicType": "InsanePlus", "MaxSpellsPerLevelMin": 1, "MaxSpellsPerLevelMax": 3}]})";
    auto* record = variables.GetJsonValue<Remote::BotEffectiveness>();
    ASSERT_NE(record, nullptr);
    const auto* spells = record->GetBotSpellSettingsByLogicType(BotLogicType::InsanePlus);
    ASSERT_NE(spells, nullptr);
    EXPECT_EQ(spells->MaxSpellsPerLevelMax, 3);
}

TEST_F(NuboRemoteVariablesTest, AMalformedTextThrowsAndIsTriedAgainNextTime) {
    sdk.config.BotEffectiveness = R"({"AddEffectivenessByWin": )";
    // A failed parse must leave nothing cached. Otherwise the corrected text below would be
    // ignored, as later texts are after a successful request, and the 9 would not arrive.
    EXPECT_THROW(variables.GetJsonValue<Remote::BotEffectiveness>(), std::runtime_error);

    sdk.config.BotEffectiveness = R"({"AddEffectivenessByWin": 9})";
    auto* record = variables.GetJsonValue<Remote::BotEffectiveness>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->AddEffectivenessByWin, 9);
}

TEST_F(NuboRemoteVariablesTest, AClassWithoutADefaultRaisesTheDefaultValueFault) {
    TypeRegistry::RegisterRecord<UnknownRecord>("UnknownRecord");
    // A plain try and catch is used because the message is compared as well as the type. It
    // carries the name under which the class was registered, so the registration has to come
    // first.
    try {
        variables.GetJsonValue<UnknownRecord>();
        FAIL() << "expected a fault";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Can't return default value for UnknownRecord json");
    }
}

}  // namespace
