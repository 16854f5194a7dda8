/*
 * Checks how a label component turns its id, template and authored text into what its Text shows.
 * Without a template, enabling the label localises it at once; with one, the label waits for
 * SetValue or SetFormatValue. The authored text takes the place of the localised one when the id
 * is unknown. The strings come from the service created in SetUp, so the tests steer the outcome
 * through the shared table, game config and saved data.
 */
#include "core/services/localisation/LocalizationObject.h"

#include "core/storage/GameStorage.h"

#include "tests/core/services/localisation/LocalisationFixture.h"

#include <engine/core/GameObject.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Text.h>

#include <gtest/gtest.h>

#include <string>

namespace Vantu::Testing {
namespace {

/// A French device; labels are built inactive, so their fields are set
/// before the component is created and enabled.
class LocalizationObjectTest : public LocalisationFixture {
protected:
    void SetUp() override {
        // The base set-up installs the table and the configs, which the service needs when it is
        // created on the next line.
        LocalisationFixture::SetUp();
        CreateService(SystemLanguage::French);
    }

    /// An active label "Label" authored with `authored`, localising `id`
    /// through `textTemplate`.
    LocalizationObject* MakeLabel(const std::string& id, const std::string& authored,
                                  const std::string& textTemplate = "", bool withText = true) {
        GameObject* object = GameObject::Create<RectTransform>("Label");
        object->SetActive(false);
        if (withText) object->AddComponent<Text>()->SetText(authored);
        auto* localised = object->AddComponent<LocalizationObject>();
        localised->Id = id;
        localised->SetTextTemplate(textTemplate);
        // This activation runs the enable logic, so any error it logs appears inside MakeLabel.
        object->SetActive(true);
        return localised;
    }
};

TEST_F(LocalizationObjectTest, EnablingALabelWithoutTemplateShowsItsText) {
    LocalizationObject* label = MakeLabel("Menu/TwoLines", "authored");
    EXPECT_EQ(label->defaultText(), "authored");
    EXPECT_EQ(label->TMP()->text(), "Premier\nSecond");

    // Localised again on every enable: a language switched meanwhile shows.
    label->TMP()->SetText("stale");
    gameConfig->IsDebug = true;
    GameStorage::Data().OverrideLanguage = LanguageType::German;
    label->Id = "Menu/Play";
    // Enabling again resolves the current id with the current language: "Menu/Play" under the
    // German override gives "Spielen" in place of "stale".
    label->gameObject()->SetActive(false);
    label->gameObject()->SetActive(true);
    EXPECT_EQ(label->TMP()->text(), "Spielen");
}

TEST_F(LocalizationObjectTest, ATemplateWaitsForItsValuesAndPutsTheTextFirst) {
    LocalizationObject* label = MakeLabel("Menu/Score", "authored", "{0}: {1}");
    EXPECT_EQ(label->TMP()->text(), "authored");  // not localised on enable

    // The localised text is argument {0} and the values follow from {1}, so "{0}: {1}" with
    // "Points" and 5 gives "Points: 5".
    label->SetValue({5});
    EXPECT_EQ(label->TMP()->text(), "Points: 5");
    // The format passed here is used instead of the label's template: {1} is 3, {2} is 10 and {0}
    // is still "Points".
    label->SetFormatValue("{1}/{2} {0}", {3, 10});
    EXPECT_EQ(label->TMP()->text(), "3/10 Points");
    // An empty format shows the localised text alone and ignores the 7.
    label->SetFormatValue("", {7});
    EXPECT_EQ(label->TMP()->text(), "Points");
}

TEST_F(LocalizationObjectTest, AnIdNotInTheTableKeepsTheAuthoredText) {
    LocalizationObject* plain = MakeLabel("Menu/Nowhere", "Tap to start");
    EXPECT_EQ(plain->TMP()->text(), "Tap to start");

    LocalizationObject* templated = MakeLabel("Menu/Nowhere", "Level", "{0} {1}");
    // The authored "Level" fills {0} because the id is unknown, and 4 fills {1}.
    templated->SetValue({4});
    EXPECT_EQ(templated->TMP()->text(), "Level 4");

    // A known id whose every string is empty is not unknown: it shows empty.
    table->LocalisedStrings[0].Strings[4] = "";
    // The French string has to be emptied along with the English one, as either alone would leave
    // a text or a fallback to show.
    table->LocalisedStrings[1].Strings[4] = "";
    LocalizationObject* empty = MakeLabel("Menu/Score", "Score");
    EXPECT_EQ(empty->TMP()->text(), "");
}

TEST_F(LocalizationObjectTest, WithoutALabelItLogsAndChangesNothing) {
    // Announced before MakeLabel, because the error is logged while the label is being enabled.
    ExpectErrorContaining("Dont have object for localize (Label)");
    LocalizationObject* label = MakeLabel("Menu/Play", "", "", false);
    EXPECT_EQ(label->TMP(), nullptr);
    EXPECT_TRUE(log().Contains("Dont have object for localize (Label)"));
    label->SetValue({1});  // nothing to set, nothing thrown
    EXPECT_EQ(log().errors().size(), 1u);
}

TEST_F(LocalizationObjectTest, AMalformedTemplateIsLoggedAndLeavesTheLabel) {
    ExpectErrorContaining("Localisation template of Label");
    LocalizationObject* label = MakeLabel("Menu/Score", "authored", "{0}: {2}");
    // One value fills only {0} and {1}, so {2} has no argument. The error is logged and the label
    // keeps its text instead of showing a half-filled template.
    label->SetValue({5});
    EXPECT_EQ(label->TMP()->text(), "authored");
    EXPECT_EQ(log().errors().size(), 1u);
}

}  // namespace
}  // namespace Vantu::Testing
