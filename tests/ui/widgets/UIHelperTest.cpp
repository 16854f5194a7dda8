/*
 * Checks the UI helper functions on tables of inputs and expected results: screen size, forced
 * layout, shortened and grouped numbers, time texts and reward lookup. The number tests need no
 * world, while the others use a fixture that supplies what the helper looks up globally. For time
 * texts that is a localisation service with four unit names, and for rewards it is two
 * configuration objects registered before the lookup.
 */
#include "ui/widgets/UIHelper.h"

#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/services/localisation/ILocalisationService.h"

#include "tests/support/WorldTest.h"

#include <engine/core/GameObject.h>
#include <engine/platform/Screen.h>
#include <engine/resources/ScriptableObject.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/layout/VerticalLayoutGroup.h>

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

using Vantu::UI::UIHelper;

namespace {

class UnitNames : public Vantu::ILocalisationService {
public:
    bool TryGetLocalizedValue(const std::string& id, std::string& localized) override {
        // An unknown id clears the output text and returns false, so no earlier value is left in
        // the caller's string.
        auto found = texts.find(id);
        localized = found != texts.end() ? found->second : "";
        return found != texts.end();
    }
    Vantu::LanguageType GetLanguage() override { return Vantu::LanguageType::English; }

    std::map<std::string, std::string> texts{{"TimeUI/Day", "days"},
                                             {"TimeUI/Hour", "hours"},
                                             {"TimeUI/Minute", "minutes"},
                                             {"TimeUI/Second", "seconds"}};
};

class UIHelperTest : public WorldTest {};

TEST_F(UIHelperTest, TheReferenceWidthFollowsTheScreensAspectAt1920High) {
    struct Case {
        int width, height;
        float referenceWidth;
    };
    // The expected width is width / height * 1920: 1536 / 2048 * 1920 = 1440, while 1080x1920 and
    // 1440x2560 share one aspect and both give 1080.
    for (const Case& c : {Case{1080, 1920, 1080.0f}, Case{1440, 2560, 1080.0f}, Case{1536, 2048, 1440.0f},
                          Case{900, 1920, 900.0f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetResolution(c.width, c.height);
        EXPECT_FLOAT_EQ(UIHelper::GetScreenWidth(), c.referenceWidth);
    }
    EXPECT_FLOAT_EQ(UIHelper::GetScreenHeight(), 1920.0f);
}

TEST_F(UIHelperTest, AForcedLayoutPlacesTheChildrenInTheSameFrame) {
    GameObject* root = GameObject::Create<RectTransform>("Root");
    static_cast<RectTransform*>(root->transform())->SetSizeDelta({300, 600});
    auto* group = root->AddComponent<VerticalLayoutGroup>();
    // With height control and expansion off, the rows keep their own height of 50, which makes the
    // sums below exact.
    group->SetChildControlHeight(false);
    group->SetChildForceExpandHeight(false);
    group->SetSpacing(10);
    RectTransform* rows[2];
    for (RectTransform*& row : rows) {
        row = static_cast<RectTransform*>(GameObject::Create<RectTransform>("Row", root->transform())->transform());
        row->SetSizeDelta({100, 50});
    }

    // No frame is stepped in this test, so the positions checked next have to be set by this call.
    UIHelper::ForceUpdateLayout(group);

    // Two rows and one gap: 50 + 10 + 50 = 110. The second row lies one row and one gap lower, 50
    // + 10 = 60, and y decreases downwards.
    EXPECT_FLOAT_EQ(group->minHeight(), 110.0f);
    EXPECT_FLOAT_EQ(rows[1]->anchoredPosition().y - rows[0]->anchoredPosition().y, -60.0f);
    UIHelper::ForceUpdateLayout(static_cast<LayoutGroup*>(nullptr));  // nothing to lay out
}

}  // namespace

namespace {

TEST(UIHelperNumbers, ShortNumbersAreCutToTwoDecimalsWithTheirSuffix) {
    struct Case {
        int number;
        const char* text;
    };
    // Digits are cut and not rounded, so 1999 reads 1.99K and 999999 stays at 999.99K without
    // reaching 1M. Trailing zeros go, as in 1.5K, and numbers below 1000, negative ones included,
    // are left whole.
    for (const Case& c : {Case{999, "999"}, Case{1000, "1K"}, Case{1234, "1.23K"}, Case{1500, "1.5K"},
                          Case{1999, "1.99K"}, Case{12345, "12.34K"}, Case{999999, "999.99K"},
                          Case{1000000, "1M"}, Case{1234567, "1.23M"}, Case{999999999, "999.99M"},
                          Case{2147483647, "2.14T"}, Case{-5000, "-5000"}, Case{0, "0"}}) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(UIHelper::ShortenNumber(c.number), c.text);
    }
}

TEST(UIHelperNumbers, CommasGroupThreeDigitsAndTheSignStaysInFront) {
    struct Case {
        int number;
        const char* text;
    };
    // -123456 must not gain a comma straight after the sign. INT_MIN is listed because its
    // magnitude, 2147483648, does not fit in an int, so negating it as an int would overflow.
    for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{1234567, "1,234,567"},
                          Case{-123, "-123"}, Case{-1000, "-1,000"}, Case{-123456, "-123,456"},
                          Case{INT_MIN, "-2,147,483,648"}, Case{INT_MAX, "2,147,483,647"}}) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(UIHelper::NumberWithComa(c.number), c.text);
    }
}

class UIHelperTimeTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Only the address is handed over; the object is a member and lives as long as the test.
        Vantu::Services::Provide<Vantu::ILocalisationService>(&names);
    }
    UnitNames names;
};

TEST_F(UIHelperTimeTest, ClockTextsCountTheHoursInTotalWithTwoDigitsAtLeast) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // 3725 = 1 * 3600 + 2 * 60 + 5. Days are not split off, so 90061 s is 25 hours, 1 minute and 1
    // second, a third hour digit appears at 100, and a negative time reads as zero.
    for (const Case& c : {Case{0, "00:00:00"}, Case{59, "00:00:59"}, Case{3725, "01:02:05"},
                          Case{90061, "25:01:01"}, Case{360000, "100:00:00"}, Case{-5, "00:00:00"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(UIHelper::FormateTime(c.seconds), c.text);
    }
}

TEST_F(UIHelperTimeTest, TheDominantUnitIsTheLargestThatIsNotZero) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // The rest is dropped: 1000000 / 86400 is about 11.6 and gives 11 days, and 86399, one second
    // short of a day, gives 23 hours. The unit name does not change for a count of one.
    for (const Case& c : {Case{0, "0 seconds"}, Case{59, "59 seconds"}, Case{60, "1 minutes"},
                          Case{3725, "1 hours"}, Case{86399, "23 hours"}, Case{90000, "1 days"},
                          Case{1000000, "11 days"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(UIHelper::FormateTimeDominate(c.seconds), c.text);
    }
}

class UIHelperRewardsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The unique_ptr members own both objects, and Configs is given raw pointers to them.
        versions = ScriptableObject::CreateInstance<Vantu::Remote::RemoteVersionConfigs>();
        Vantu::Configs::Set<Vantu::Remote::RemoteVersionConfigs>(versions.get());
        config = ScriptableObject::CreateInstance<UIConfig>();
        Vantu::Configs::Set<UIConfig>(config.get());
    }
    static UIConfig::RewardInfo Info(Vantu::RewardType type, std::string sprite) {
        UIConfig::RewardInfo info;
        info._rewardType = type;
        info._normalSprite = std::move(sprite);
        return info;
    }
    std::unique_ptr<Vantu::Remote::RemoteVersionConfigs> versions;
    std::unique_ptr<UIConfig> config;
};

TEST_F(UIHelperRewardsTest, TheFirstEntryOfTheTypeAnswersAndAMissingTypeThrowsItsName) {
    // Two entries share the Skipit type with different sprites, so the sprite returned tells which
    // of them was chosen.
    config->RewardsData = {Info(Vantu::RewardType::Coins, "coins"), Info(Vantu::RewardType::Skipit, "skip"),
                           Info(Vantu::RewardType::Skipit, "second skip")};

    EXPECT_EQ(UIHelper::GetRewardInfo(Vantu::RewardType::Skipit).Normal(), "skip");
    try {
        UIHelper::GetRewardInfo(Vantu::RewardType::Gems);
        // Reached only if nothing was thrown, so a silent return is reported as a failure.
        ADD_FAILURE() << "no error for a type without an entry";
    } catch (const std::logic_error& e) {
        // The message is compared letter by letter, its spelling included.
        EXPECT_STREQ(e.what(), "Don't have RewatdImage with Gems");
    }
}

}  // namespace
