/*
 * Checks how a text id and a device language become a displayed string: the choice of language,
 * the fallback to English, the line break escapes and the debug override. The fixture tests start
 * from the table built in SetUp and alter it, the config or the saved data directly. Whatever
 * decides the device language has to be in place before CreateService, because the service settles
 * that language when it is created. The table's strings, the debug flag and the saved override are
 * instead read at lookup, so changes made to them later still show.
 */
#include "core/services/localisation/LocalisationService.h"

#include "core/storage/GameStorage.h"

#include "tests/core/services/localisation/LocalisationFixture.h"

#include <engine/loop/World.h>

#include <gtest/gtest.h>

#include <string>

namespace Vantu::Testing {
namespace {

TEST(LocalisationLanguages, SystemLanguagesMapToTheirTableOrToEnglish) {
    struct Case {
        SystemLanguage system;
        LanguageType table;
    };
    using S = SystemLanguage;
    using L = LanguageType;
    // The three Chinese variants share one table, while Polish, Dutch, Hindi and Unknown have none
    // and give English. The mapping does not depend on the strings present: Hebrew maps to Hebrew
    // although no table is set up here.
    for (const Case& c : {Case{S::Chinese, L::Chinese}, Case{S::ChineseSimplified, L::Chinese},
                          Case{S::ChineseTraditional, L::Chinese}, Case{S::French, L::French},
                          Case{S::German, L::German}, Case{S::Hebrew, L::Hebrew}, Case{S::Indonesian, L::Indonesian},
                          Case{S::Italian, L::Italian}, Case{S::Japanese, L::Japanese}, Case{S::Korean, L::Korean},
                          Case{S::Portuguese, L::Portuguese}, Case{S::Russian, L::Russian},
                          Case{S::Spanish, L::Spanish}, Case{S::Thai, L::Thai}, Case{S::Turkish, L::Turkish},
                          Case{S::Ukrainian, L::Ukrainian}, Case{S::Vietnamese, L::Vietnamese},
                          Case{S::English, L::English}, Case{S::Polish, L::English}, Case{S::Dutch, L::English},
                          Case{S::Hindi, L::English}, Case{S::Unknown, L::English}}) {
        // The trace prints the SystemLanguage as its number, which tells the failing row apart
        // from the others.
        SCOPED_TRACE(static_cast<int>(c.system));
        EXPECT_EQ(LocalisationService::MapSystemLanguage(c.system), c.table);
    }
}

class LocalisationServiceTest : public LocalisationFixture {};

TEST_F(LocalisationServiceTest, TheDeviceLanguageIsDecidedWhenCreatedAndKept) {
    LocalisationService* service = CreateService(SystemLanguage::ChineseTraditional);
    EXPECT_EQ(LocalisationService::Instance(), service);
    Application::SetSystemLanguage(SystemLanguage::French);
    EXPECT_EQ(service->GetLanguage(), LanguageType::Chinese);
    EXPECT_EQ(Lookup(*service, "Menu/Play"), "开始");

    // The reset removes the service's object, so `service` must not be used after this line.
    World::Reset();
    EXPECT_EQ(LocalisationService::Instance(), nullptr);
}

TEST_F(LocalisationServiceTest, ADestroyedServiceIsNotHandedOutAnyLonger) {
    LocalisationService* service = CreateService(SystemLanguage::French);
    // Services has its own registration, set by CreateService, so it is withdrawn here explicitly.
    // Instance() is expected to turn null through the destruction itself.
    Services::Provide<ILocalisationService>(nullptr);
    Object::DestroyImmediate(service->gameObject());
    EXPECT_EQ(LocalisationService::Instance(), nullptr);
    EXPECT_EQ(Services::Localisation(), nullptr);
}

TEST_F(LocalisationServiceTest, ADeviceWithoutATableReadsEnglish) {
    LocalisationService* service = CreateService(SystemLanguage::Polish);
    EXPECT_EQ(service->GetLanguage(), LanguageType::English);
    EXPECT_EQ(Lookup(*service, "Menu/Play"), "Play");
}

TEST_F(LocalisationServiceTest, LocalisationSwitchedOffReadsEnglishOnEveryDevice) {
    // Must come before CreateService, where the language is settled. The French strings stay in
    // the table, so English can only come from the switch.
    table->EnableLocalisation = false;
    LocalisationService* service = CreateService(SystemLanguage::French);
    EXPECT_EQ(service->GetLanguage(), LanguageType::English);
    EXPECT_EQ(Lookup(*service, "Menu/Play"), "Play");
}

TEST_F(LocalisationServiceTest, EmptyBlankAndMissingStringsFallBackToEnglish) {
    struct Case {
        SystemLanguage device;
        const char* id;
        const char* text;
    };
    // The position of an id in Ids picks the string. "Menu/Score" is at index 4, but the German
    // list has only two entries, so the English string at index 4, "Score", is used.
    for (const Case& c : {Case{SystemLanguage::French, "Menu/Play", "Jouer"},
                          Case{SystemLanguage::French, "Menu/Blank", "Settings"},          // " "
                          Case{SystemLanguage::French, "Menu/EnglishOnly", "Only English"},  // no-break spaces
                          Case{SystemLanguage::German, "Menu/Score", "Score"},             // beyond its list
                          Case{SystemLanguage::Chinese, "Menu/EnglishOnly", "Only English"},  // ""
                          Case{SystemLanguage::Spanish, "Menu/Play", "Play"}}) {           // no Spanish data
        SCOPED_TRACE(std::string(c.id) + " on device " + std::to_string(static_cast<int>(c.device)));
        // The new service is asked directly through the returned pointer, as those of earlier rows
        // have not been destroyed.
        EXPECT_EQ(Lookup(*CreateService(c.device), c.id), c.text);
    }
}

TEST_F(LocalisationServiceTest, BackslashNBecomesALineBreak) {
    LocalisationService* service = CreateService(SystemLanguage::French);
    EXPECT_EQ(Lookup(*service, "Menu/TwoLines"), "Premier\nSecond");
    // A lone backslash at the end, or one before another letter, stays as it is.
    table->LocalisedStrings[1].Strings[0] = "a\\tb\\";
    // List 1 is French and string 0 belongs to "Menu/Play". The edit comes after the service was
    // created and used, so this also requires that lookups do not serve strings copied earlier.
    EXPECT_EQ(Lookup(*service, "Menu/Play"), "a\\tb\\");
}

TEST_F(LocalisationServiceTest, AnUnknownIdAnswersTrueWithAnEmptyText) {
    LocalisationService* service = CreateService(SystemLanguage::French);
    // Lookup starts from "unchanged", so an empty result shows that the service wrote to the text.
    // A true answer therefore does not tell a caller that the id exists.
    EXPECT_EQ(Lookup(*service, "Menu/Nowhere"), "");
    EXPECT_EQ(Lookup(*service, ""), "");
}

TEST_F(LocalisationServiceTest, WithoutATableEveryTextIsEmptyAndTheLanguageEnglish) {
    // Only the registration is removed; the fixture still owns the table.
    Configs::Set<::LocalisationConfig>(nullptr);
    LocalisationService* service = CreateService(SystemLanguage::French);
    EXPECT_EQ(service->GetLanguage(), LanguageType::English);
    EXPECT_EQ(Lookup(*service, "Menu/Play"), "");
}

TEST_F(LocalisationServiceTest, TheSavedLanguageOverrideCountsOnlyInDebugMode) {
    LocalisationService* service = CreateService(SystemLanguage::French);
    GameStorage::Data().OverrideLanguage = LanguageType::German;
    EXPECT_EQ(Lookup(*service, "Menu/Play"), "Jouer");

    // The same service is kept: the flag has to be looked at on each lookup for the German text to
    // appear.
    gameConfig->IsDebug = true;
    EXPECT_EQ(Lookup(*service, "Menu/Play"), "Spielen");
    EXPECT_EQ(Lookup(*service, "Menu/Score"), "Score");  // the override falls back like any language
    // The device language itself is unchanged by the override.
    EXPECT_EQ(service->GetLanguage(), LanguageType::French);

    // Unknown stands for no override, so French returns even though debug mode is still on.
    GameStorage::Data().OverrideLanguage = LanguageType::Unknown;
    EXPECT_EQ(Lookup(*service, "Menu/Play"), "Jouer");
}

}  // namespace
}  // namespace Vantu::Testing
