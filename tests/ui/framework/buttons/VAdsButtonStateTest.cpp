/*
 * Checks what a rewarded-ad button shows, as opposed to what it raises: the face, limit display,
 * sprite and label colour for a given day count, cooldown, availability and token count. The tests
 * set the fakes first, then build the button, step the world and read the child objects by path.
 * The later tests cover UIHelper's time texts, whose unit names come from the localisation fake,
 * and the last one runs with no localisation service provided.
 */
#include "tests/ui/framework/buttons/VAdsButtonFixture.h"

#include "ui/widgets/UIHelper.h"

#include <engine/ui/Image.h>
#include <engine/ui/Sprite.h>
#include <engine/ui/Text.h>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Vantu;
using namespace Vantu::Testing;
using Vantu::UI::UIHelper;
using Vantu::UI::VAdsButton;
using Kind = AdsConfig::RvLimitType;

namespace {

class VAdsButtonStateTest : public AdsButtonFixture {
protected:
    void SetUp() override {
        AdsButtonFixture::SetUp();
        // Only the short names that the time texts need are filled in. The day and long names stay
        // empty, which the test of the repeated lookup below depends on.
        localisation.texts = {{"TimeUI/HourShort", "h"}, {"TimeUI/MinuteShort", "m"}, {"TimeUI/SecondShort", "s"}};
    }

    // Reads the object's own flag and ignores its parents, so a timer can count as shown inside a
    // hidden limit display. Tests that care check "State/Limit" as well.
    bool Shown(VAdsButton* button, const char* path) { return Child(button, path)->activeSelf(); }
    /// Which of the three faces show, as "ready", "loading", "skip" joined by spaces.
    std::string Faces(VAdsButton* button) {
        std::string shown;
        // The fixed order makes the result comparable as one string: Ready and Skip together give
        // "Ready Skip". Expecting a single name therefore also proves that the other two faces are
        // hidden.
        for (const char* face : {"Ready", "Loading", "Skip"}) {
            if (!Shown(button, (std::string("State/") + face).c_str())) continue;
            shown += std::string(shown.empty() ? "" : " ") + face;
        }
        return shown;
    }
    Text* TextAt(VAdsButton* button, const char* path) { return Child(button, path)->GetComponent<Text>(); }
    static Sprite* SpriteOf(VAdsButton* button) { return button->GetComponent<Image>()->sprite(); }
};

TEST_F(VAdsButtonStateTest, AUsedUpLimitShowsTheCooldownTheDisabledLookNoFaceAndNoBlinkUntilTheDayResets) {
    ads.limits = {{Kind::Gold, 3}};
    // 3725 s is 1 h, 2 min and 5 s. From one hour on the seconds are dropped, hence "1h 2m" below.
    ads.cooldown = 3725;
    ShowsToday(Kind::Gold) = 3;
    VAdsButton* button = MakeButton("Gold");
    Text* label = TextAt(button, "Label");
    // Colour and sprite are read before the first step, while the button still has its template
    // look. Read later, they would hold the disabled look and the restore checks would compare
    // against the wrong values.
    const Color defaultColour = label->color();
    Sprite* defaultSprite = SpriteOf(button);

    // The blink would squeeze the button 0.1 s after enabling.
    for (int frame = 0; frame < 60; ++frame) {
        World::Step();
        // Looked at in every frame because a blink returns to its starting scale, so one check
        // after the loop could miss it.
        ASSERT_FLOAT_EQ(button->transform()->localScale().x, 1.0f) << "frame " << frame;
    }
    EXPECT_EQ(Faces(button), "");
    EXPECT_TRUE(Shown(button, "State/Limit"));
    EXPECT_TRUE(Shown(button, "State/Limit/Timer"));
    EXPECT_FALSE(Shown(button, "State/Limit/Count"));
    EXPECT_EQ(TextAt(button, "State/Limit/Timer/Text")->text(), "1h 2m");
    EXPECT_EQ(SpriteOf(button), Resources::Load<Sprite>("UI/Disabled"));
    // The disabled grey has 0x80, or 128, in each colour channel. The label's own red and blue are
    // 0x10 and 0x30, so neither check can pass on the default colour.
    EXPECT_NEAR(label->color().r, 128.0f / 255.0f, 1e-3f);
    EXPECT_NEAR(label->color().b, 128.0f / 255.0f, 1e-3f);

    // Only the day's count changes here; the cooldown stays at 3725. The count alone must switch
    // the display from timer to attempts left, within one frame and without any report from the
    // ads service.
    ShowsToday(Kind::Gold) = 0;
    World::Step();
    EXPECT_FALSE(Shown(button, "State/Limit/Timer"));
    EXPECT_TRUE(Shown(button, "State/Limit/Count"));
    EXPECT_EQ(TextAt(button, "State/Limit/Count/Text")->text(), "3/3 Left");
    EXPECT_EQ(SpriteOf(button), defaultSprite);
    EXPECT_EQ(label->color(), defaultColour);
    // The faces follow at the next availability report.
    ads.SetAvailable(AdsPlace::CardUpgrade, true);
    EXPECT_EQ(Faces(button), "Ready");
}

TEST_F(VAdsButtonStateTest, TheCountReadsTheAttemptsLeftOfTheDailyCount) {
    ads.limits = {{Kind::Gold, 5}};
    ShowsToday(Kind::Gold) = 3;
    VAdsButton* button = MakeButton("Gold");
    World::Step();
    // Five allowed less three shown leaves two.
    EXPECT_EQ(TextAt(button, "State/Limit/Count/Text")->text(), "2/5 Left");
    EXPECT_FALSE(Shown(button, "State/Limit/Timer"));
    EXPECT_EQ(Faces(button), "Ready");
}

TEST_F(VAdsButtonStateTest, AnUnlimitedKindHidesTheRestrictionAndTheFaceFollowsTheButtonsState) {
    VAdsButton* button = MakeButton("None");
    World::Step();
    EXPECT_FALSE(Shown(button, "State/Limit"));
    EXPECT_EQ(Faces(button), "Ready");

    struct Step {
        bool available;
        int skipits;
        const char* faces;
    };
    for (const Step& step : {Step{false, 0, "Loading"}, Step{true, 0, "Ready"}, Step{false, 2, "Skip"}}) {
        SCOPED_TRACE(step.faces);
        // The tokens are set before the report because the report is what refreshes the faces. In
        // the last step no ad is available, but two tokens are held, so Skip replaces Loading.
        wallet.skipits = step.skipits;
        ads.SetAvailable(AdsPlace::CardUpgrade, step.available);
        EXPECT_EQ(Faces(button), step.faces);
    }
}

TEST_F(VAdsButtonStateTest, TimeTextsUseTheShortUnitNamesAndPickHoursFromOneHourOn) {
    struct Case {
        std::int64_t seconds;
        std::string smart;
        std::string hoursMinutes;
        std::string minutesSeconds;
    };
    // The smart text changes form at 3600 s: 3599 still reads in minutes and seconds. The
    // minutes-and-seconds form drops whole hours, so 3600 gives "0m 0s", while hours are not
    // folded into days: 90061 s is 25 h, 1 min and 1 s.
    const Case cases[] = {
        {0, "0m 0s", "0h 0m", "0m 0s"},
        {125, "2m 5s", "0h 2m", "2m 5s"},
        {3599, "59m 59s", "0h 59m", "59m 59s"},
        {3600, "1h 0m", "1h 0m", "0m 0s"},
        {3725, "1h 2m", "1h 2m", "2m 5s"},
        {90061, "25h 1m", "25h 1m", "1m 1s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(UIHelper::FormatTimeSmart(c.seconds), c.smart);
        EXPECT_EQ(UIHelper::FormateTimeHM(c.seconds), c.hoursMinutes);
        EXPECT_EQ(UIHelper::FormateTimeMS(c.seconds), c.minutesSeconds);
    }
}

TEST_F(VAdsButtonStateTest, UnitNamesAreAskedOnceInKeyOrderAndAMissingOneAgainAtTheNextUse) {
    EXPECT_EQ(UIHelper::GetLocalisedTimeCode(UIHelper::TimeCode::Hour, true), "h");
    // Asking for one name looks up all eight, long names first and then the short ones.
    EXPECT_EQ(localisation.asked,
              (std::vector<std::string>{"TimeUI/Day", "TimeUI/Hour", "TimeUI/Minute", "TimeUI/Second",
                                        "TimeUI/DayShort", "TimeUI/HourShort", "TimeUI/MinuteShort",
                                        "TimeUI/SecondShort"}));

    localisation.asked.clear();
    localisation.texts["TimeUI/HourShort"] = "hr";  // a later language change keeps the first names
    localisation.texts["TimeUI/Day"] = "day";
    // The fake answers true with an empty text for an unknown id, so it is the empty text that
    // must count as missing. That is why "day" is found now although the first lookup failed.
    EXPECT_EQ(UIHelper::GetLocalisedTimeCode(UIHelper::TimeCode::Day, false), "day");
    EXPECT_EQ(UIHelper::GetLocalisedTimeCode(UIHelper::TimeCode::Hour, true), "h");
    // A value with no unit behind it gives an empty name instead of an error.
    EXPECT_EQ(UIHelper::GetLocalisedTimeCode(static_cast<UIHelper::TimeCode>(7), true), "");
    // Only the names still missing were asked for again.
    EXPECT_EQ(std::count(localisation.asked.begin(), localisation.asked.end(), "TimeUI/HourShort"), 0);
    EXPECT_GT(std::count(localisation.asked.begin(), localisation.asked.end(), "TimeUI/Hour"), 0);
}

// Built on the plain world fixture, so none of the ads fixture's services are provided.
class UIHelperWithoutLocalisation : public WorldTest {};

TEST_F(UIHelperWithoutLocalisation, TimeTextsHaveEmptyUnitNamesAndANegativeDurationReadsAsZero) {
    // The numbers and the space between them remain when the unit names are empty.
    EXPECT_EQ(UIHelper::FormatTimeSmart(3725), "1 2");
    EXPECT_EQ(UIHelper::FormatTimeSmart(-5), "0 0");
}

}  // namespace
