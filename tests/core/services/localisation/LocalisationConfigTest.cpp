/*
 * Tests the lookups of the localisation tables, how a folder of language files becomes one config,
 * and whether the shipped texts are complete. Strings are matched to ids by position: the string
 * at index i of a language belongs to the id at index i. English.json sets that order and the
 * other languages are fitted to it. The folder tests write their files to a temporary data root
 * before loading, while the shipped tests mount the real data folder.
 */
#include "core/services/localisation/LocalisationConfig.h"

#include "battle/config/BattleConfigTypes.h"
#include "core/config/remote/RemoteTypes.h"
#include "core/services/localisation/DataAsset.h"
#include "core/services/localisation/LocalisationService.h"
#include "core/services/localisation/LocalisationTypes.h"
#include "core/storage/StorageTypes.h"
#include "core/util/ExtensionMethods.h"
#include "core/types/EntityTypes.h"

#include "tests/support/ScenarioTest.h"
#include "tests/support/TempDataRoot.h"

#include <engine/core/GameObject.h>
#include <engine/platform/Application.h>
#include <engine/resources/EngineData.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/TypeRegistry.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Vantu::Testing {
namespace {

TEST(LocalisationConfig, LooksUpTheFirstMatchOrNothing) {
    ::LocalisationConfig config;
    // "A" and French are both listed twice, so the expected answers show that the first entry
    // wins. Ids are compared with case, and an id that is not listed gives -1, also the empty one.
    config.Ids = {"A", "B", "A"};
    config.LocalisedStrings = {{LanguageType::French, {"fr"}}, {LanguageType::English, {"en"}},
                               {LanguageType::French, {"second fr"}}};
    EXPECT_EQ(config.GetIndexById("A"), 0);
    EXPECT_EQ(config.GetIndexById("B"), 1);
    EXPECT_EQ(config.GetIndexById("a"), -1);
    EXPECT_EQ(config.GetIndexById(""), -1);
    ASSERT_TRUE(config.HasLanguage(LanguageType::French));
    EXPECT_EQ(config.GetData(LanguageType::French)->Strings.front(), "fr");
    EXPECT_FALSE(config.HasLanguage(LanguageType::German));
    EXPECT_EQ(config.GetData(LanguageType::German), nullptr);
}

TEST(LocalisationDataAsset, AnswersTheFirstContentOfAnIdOrNothing) {
    DataAsset asset;
    // An id with an empty text answers an empty string, while an unknown id answers no value at
    // all. Callers can tell the two apart.
    asset.LocalisationData = {{"Tip", "first"}, {"Other", "x"}, {"Tip", "second"}, {"Empty", ""}};
    EXPECT_EQ(asset.GetContentById("Tip"), "first");
    EXPECT_EQ(asset.GetContentById("Empty"), "");
    EXPECT_FALSE(asset.GetContentById("Missing").has_value());
}

/// A data root of its own with the config and a folder of language tables.
class LocalisationTablesTest : public ScenarioTest {
protected:
    // The types are registered and the config is written before a test loads anything. The tables
    // folder is named relative to the data root, not to the resources folder that holds the
    // config.
    void SetUp() override {
        ScenarioTest::SetUp();
        RegisterLocalisationTypes();
        _data = std::make_unique<TestSupport::TempDataRoot>("vantu-localisation-tables");
        Write("resources/LocalisationConfig.json", R"({"$class": "LocalisationConfig", "TablesFolder": "tables"})");
    }

    // The base class is taken down first, while the temporary folder still exists; the folder goes
    // last.
    void TearDown() override {
        ScenarioTest::TearDown();
        _data.reset();
    }

    // Creates missing folders and replaces an existing file, so a test can overwrite the config
    // from SetUp. The stream is a temporary and closes at the end of its statement, so the file is
    // complete before a load reads it.
    void Write(const std::string& file, const std::string& text) const {
        const std::filesystem::path path = _data->path() / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

private:
    std::unique_ptr<TestSupport::TempDataRoot> _data;
};

TEST_F(LocalisationTablesTest, EnglishOrdersTheIdsAndFaultyFilesAreSkippedByName) {
    // Out of alphabetical order, so that a sorted parse would show.
    Write("tables/English.json", R"({"Menu/Play": "Play", "Menu/Quit": "Quit", "Menu/Back": "Back"})");
    // German has its ids in another order, lacks "Menu/Quit" and has one id that English does not
    // know.
    Write("tables/German.json", R"({"Menu/Back": "Zurueck", "Menu/Extra": "Extra", "Menu/Play": "Spielen"})");
    // From here on each file has one fault: French is cut off, Klingon and Unknown are not
    // accepted as languages, Spanish has the wrong extension, and Italian is valid JSON but an
    // array instead of an object.
    Write("tables/French.json", R"({"Menu/Play": )");
    Write("tables/Klingon.json", "{}");
    Write("tables/Unknown.json", "{}");
    Write("tables/Spanish.txt", "{}");
    Write("tables/Italian.json", R"(["Play"])");

    LogCapture capture;
    const auto* config = Resources::Load<::LocalisationConfig>("LocalisationConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->GetIds(), (std::vector<std::string>{"Menu/Play", "Menu/Quit", "Menu/Back"}));
    ASSERT_EQ(config->LocalisedStrings.size(), 2u);
    EXPECT_EQ(config->LocalisedStrings[0].LanguageType, LanguageType::English);
    EXPECT_EQ(config->LocalisedStrings[0].Strings, (std::vector<std::string>{"Play", "Quit", "Back"}));
    EXPECT_EQ(config->LocalisedStrings[1].LanguageType, LanguageType::German);
    // Fitted to the English order: Play, then an empty string for the missing Quit, then Back. The
    // extra id gets no place, so the list stays as long as the ids.
    EXPECT_EQ(config->LocalisedStrings[1].Strings, (std::vector<std::string>{"Spielen", "", "Zurueck"}));

    std::vector<std::string> errors;
    for (const LogEntry& entry : capture.errors()) errors.push_back(entry.message);
    // An assert, because the loop below indexes the five file names by the number of errors.
    ASSERT_EQ(errors.size(), 5u) << ::testing::PrintToString(errors);
    // In file-name order, each naming its file.
    const char* faulty[] = {"French.json", "Italian.json", "Klingon.json", "Spanish.txt", "Unknown.json"};
    for (std::size_t i = 0; i < errors.size(); ++i) EXPECT_NE(errors[i].find(faulty[i]), std::string::npos) << errors[i];
    // The unknown German id is logged with its file and name, but it is not among the five errors,
    // and the rest of the table is still used.
    EXPECT_TRUE(capture.Contains("German.json: id \"Menu/Extra\" is not in English.json"));
}

// Many ids keep the file's order; an id written twice keeps its first place
// and its last text (as the id -> text object reads).
TEST_F(LocalisationTablesTest, ManyIdsKeepTheirOrderAndARepeatedIdItsFirstPlace) {
    // "Twice" opens the object and comes again at its end with another text. It must stay at index
    // 0 but read "two".
    std::string english = R"({"Twice": "one",)";
    std::vector<std::string> expected{"Twice"};
    // Counting down gives an order that neither sorting by text nor by number would produce. At
    // this size a linear search for every id would need over a billion comparisons, so the load
    // has to look ids up in a faster way.
    for (int i = 50000; i > 0; --i) {
        english += "\"Id" + std::to_string(i) + "\": \"t\",";
        expected.push_back("Id" + std::to_string(i));
    }
    english += R"("Twice": "two"})";
    Write("tables/English.json", english);

    const auto* config = Resources::Load<::LocalisationConfig>("LocalisationConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->GetIds(), expected);
    ASSERT_EQ(config->LocalisedStrings.size(), 1u);
    EXPECT_EQ(config->LocalisedStrings[0].Strings.front(), "two");
}

TEST_F(LocalisationTablesTest, ATablesFolderBesideListedIdsIsAnErrorAndTheListKept) {
    // This replaces the config from SetUp with one that has both a folder and its own list.
    Write("resources/LocalisationConfig.json",
          R"({"$class": "LocalisationConfig", "TablesFolder": "tables", "Ids": ["Listed"],
              "LocalisedStrings": [{"LanguageType": 0, "Strings": ["listed"]}]})");
    Write("tables/English.json", R"({"FromFolder": "folder"})");
    LogCapture capture;
    const auto* config = Resources::Load<::LocalisationConfig>("LocalisationConfig");
    ASSERT_NE(config, nullptr);
    // "FromFolder" must not appear: the list wins whole and the two are not merged.
    EXPECT_EQ(config->GetIds(), std::vector<std::string>{"Listed"});
    ASSERT_EQ(capture.errors().size(), 1u);
    EXPECT_NE(capture.errors()[0].message.find("TablesFolder"), std::string::npos);
}

/// The shipped table, loaded as the game loads it.
class ShippedLocalisationTest : public ScenarioTest {
protected:
    // All these types have to be known before the load, and the mount has to succeed before there
    // is anything to load; a failed mount stops the test with its own message.
    void SetUp() override {
        ScenarioTest::SetUp();
        RegisterLocalisationTypes();
        Configs::RegisterBattleConfigTypes();
        Remote::RegisterRemoteTypes();
        RegisterStorageTypes();
        std::string error;
        ASSERT_TRUE(EngineData::Mount(DataRoot().string(), &error)) << error;
        table = Resources::Load<::LocalisationConfig>("LocalisationConfig");
        ASSERT_NE(table, nullptr);
    }

    static std::filesystem::path DataRoot() { return std::filesystem::path(VANTU_SOURCE_DIR) / "data"; }

    ::LocalisationConfig* table = nullptr;
};

TEST_F(ShippedLocalisationTest, EnglishAndFrenchAreCompleteAndNoListIsLongerThanTheIds) {
    const std::vector<std::string>& ids = table->GetIds();
    ASSERT_FALSE(ids.empty());
    // A set drops repeats, so a smaller size means a repeated id. The second one could never be
    // reached, as lookups answer the first match.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size()) << "an id is listed twice";
    for (LanguageType complete : {LanguageType::English, LanguageType::French}) {
        SCOPED_TRACE(ToString(complete));
        const auto* data = table->GetData(complete);
        ASSERT_NE(data, nullptr);
        // Equal sizes are needed before the loop may use one index for both lists.
        ASSERT_EQ(data->Strings.size(), ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // A single space counts as blank too.
            EXPECT_FALSE(data->Strings[i].empty() || data->Strings[i] == " ") << ids[i];
        }
    }
    for (const auto& data : table->LocalisedStrings) {
        // Other languages may have fewer strings than there are ids, but a surplus string would
        // belong to no id.
        EXPECT_LE(data.Strings.size(), ids.size()) << ToString(data.LanguageType);
    }
}

TEST_F(ShippedLocalisationTest, AGermanDeviceReadsEnglishWhereTheGermanTableHasNoString) {
    // The language is set before the service is created, so it is in place when the service first
    // looks for it.
    Application::SetSystemLanguage(SystemLanguage::German);
    auto* service = GameObject::Create("Services")->AddComponent<LocalisationService>();
    std::string text;
    service->TryGetLocalizedValue("Units/Knight/Name", text);
    EXPECT_EQ(text, "Ritter");
    // The German entry exists but is empty, so the service has to treat an empty string like a
    // missing one and take the English text.
    service->TryGetLocalizedValue("Units/Marksman/Name", text);  // left blank
    EXPECT_EQ(text, "Marksman");
    const auto* german = table->GetData(LanguageType::German);
    ASSERT_NE(german, nullptr);
    ASSERT_EQ(german->Strings.size(), table->GetIds().size());
    // Any id the German table leaves blank reads its English text.
    const auto blank = std::find(german->Strings.begin(), german->Strings.end(), "");
    // If the German table is ever completed, this fails to say that the fallback has no blank left
    // to be tried on, rather than reading past the end.
    ASSERT_NE(blank, german->Strings.end()) << "the German table has a text for every id";
    // The position in the German list is also the position of the id and of the English text.
    const auto index = static_cast<std::size_t>(blank - german->Strings.begin());
    service->TryGetLocalizedValue(table->GetIds()[index], text);
    EXPECT_EQ(text, table->GetData(LanguageType::English)->Strings[index]);
}

// The values of the fields that hold a localisation key, anywhere in `node`.
void CollectKeys(const nlohmann::json& node, std::set<std::string>& keys) {
    // The list is kept by hand: a new config field that holds a key is checked only after its name
    // is added here. Being static, the set is built once and not for each recursive call.
    static const std::set<std::string> KEY_FIELDS = {"NameId", "_nameId", "PackNameId", "PurchasesNameId",
                                                     "FullUnitDescriptionId", "VideoPreviewTitleId", "OfferName",
                                                     "OfferDescription", "_description", "SkillDescriptionId"};
    // Every value is walked further, whether or not its field name matched, so keys are found at
    // any depth. Strings and numbers end the recursion, and empty strings are skipped because they
    // name no key.
    if (node.is_object()) {
        for (const auto& [name, value] : node.items()) {
            if (KEY_FIELDS.count(name) != 0 && value.is_string() && !value.get<std::string>().empty()) {
                keys.insert(value.get<std::string>());
            }
            CollectKeys(value, keys);
        }
    } else if (node.is_array()) {
        for (const auto& element : node) CollectKeys(element, keys);
    }
}

// Every localisation key that the data or the code asks for has a text:
// a new key added to a config without its string shows blank in play.
TEST_F(ShippedLocalisationTest, EveryKeyTheGameAsksForIsInTheTable) {
    // These keys are not found through the config fields, so they are listed directly; the
    // category keys below are added through the function that builds them.
    std::set<std::string> keys = {"TimeUI/Day",      "TimeUI/Hour",      "TimeUI/Minute",      "TimeUI/Second",
                                  "TimeUI/DayShort", "TimeUI/HourShort", "TimeUI/MinuteShort", "TimeUI/SecondShort"};
    for (int category = 0; category <= 3; ++category) {
        keys.insert(ExtensionMethods::GetCategoryLocalisationID(static_cast<MortalEntityCategory>(category)));
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataRoot() / "resources")) {
        if (entry.path().extension() != ".json") continue;
        // With exceptions turned off, a file that does not parse gives a discarded value, which is
        // neither object nor array and adds no keys.
        CollectKeys(nlohmann::json::parse(std::ifstream(entry.path()), nullptr, false), keys);
    }
    // Guards against an empty pass: if the walk found few files or fields, the loop below would
    // have next to nothing to check.
    ASSERT_GT(keys.size(), 100u);
    for (const std::string& key : keys) EXPECT_GE(table->GetIndexById(key), 0) << key;
}

}  // namespace
}  // namespace Vantu::Testing
