/*
 * Checks how the system language is derived from the locale variables and when it is decided. The
 * answer is kept in static state after the first query, so a change to the environment shows only
 * after a reset. The fixture therefore clears both the variables and that state before a test, and
 * restores the one and resets the other after it.
 */
#include <engine/core/StaticState.h>
#include <engine/platform/Application.h>
#include <engine/platform/SystemLanguage.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Listed in order of precedence. The position also links each name to its slot in _saved, so the
// array, the loops up to 3 and the slots must change together.
const char* const LOCALE_VARIABLES[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

/// Clears the locale variables for each test and puts the process's own back after it.
class SystemLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            if (const char* value = std::getenv(LOCALE_VARIABLES[i])) _saved[i] = value;
        }
        ClearEnvironment();
        StaticState::ResetAll();
    }
    void TearDown() override {
        for (int i = 0; i < 3; ++i) {
            // A variable that was not set is removed again, not left behind as an empty string.
            if (_saved[i]) {
                ::setenv(LOCALE_VARIABLES[i], _saved[i]->c_str(), 1);
            } else {
                ::unsetenv(LOCALE_VARIABLES[i]);
            }
        }
        StaticState::ResetAll();
    }
    static void ClearEnvironment() {
        for (const char* name : LOCALE_VARIABLES) ::unsetenv(name);
    }
    // Null leaves the variable alone and does not clear it, so a case has to call ClearEnvironment
    // first to get a truly unset one.
    static void Set(const char* name, const char* value) {
        if (value != nullptr) ::setenv(name, value, 1);
    }

private:
    std::optional<std::string> _saved[3];
};

TEST_F(SystemLanguageTest, FollowsTheFirstSetLocaleVariable) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        SystemLanguage expected;
    };
    // The part before the underscore, dot or at sign picks the language: "ca_ES@valencia" gives
    // Catalan. For Chinese the region decides as well: TW and HK are traditional, while CN, SG and
    // no region are simplified. Two spellings are accepted for Hebrew (he, iw) and for Indonesian
    // (id, in). In the last row "C" counts as a set value, so LANG is not consulted.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, SystemLanguage::English},
        {nullptr, nullptr, "C", SystemLanguage::English},
        {nullptr, nullptr, "POSIX", SystemLanguage::English},
        {nullptr, nullptr, "C.UTF-8", SystemLanguage::English},
        {nullptr, nullptr, "en_GB.UTF-8", SystemLanguage::English},
        {nullptr, nullptr, "fr_FR.UTF-8", SystemLanguage::French},
        {nullptr, nullptr, "de", SystemLanguage::German},
        {nullptr, nullptr, "pl_PL", SystemLanguage::Polish},
        {nullptr, nullptr, "pt_BR.UTF-8", SystemLanguage::Portuguese},
        {nullptr, nullptr, "uk_UA", SystemLanguage::Ukrainian},
        {nullptr, nullptr, "he_IL", SystemLanguage::Hebrew},
        {nullptr, nullptr, "iw_IL", SystemLanguage::Hebrew},
        {nullptr, nullptr, "id_ID", SystemLanguage::Indonesian},
        {nullptr, nullptr, "in_ID", SystemLanguage::Indonesian},
        {nullptr, nullptr, "vi_VN", SystemLanguage::Vietnamese},
        {nullptr, nullptr, "ca_ES@valencia", SystemLanguage::Catalan},
        {nullptr, nullptr, "zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {nullptr, nullptr, "zh_HK", SystemLanguage::ChineseTraditional},
        {nullptr, nullptr, "zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {nullptr, nullptr, "zh_SG", SystemLanguage::ChineseSimplified},
        {nullptr, nullptr, "zh", SystemLanguage::ChineseSimplified},
        {nullptr, nullptr, "xx_YY", SystemLanguage::Unknown},
        {nullptr, nullptr, "", SystemLanguage::English},
        // LC_ALL before LC_MESSAGES before LANG; an empty variable counts as unset.
        {"de_DE", "fr_FR", "pl_PL", SystemLanguage::German},
        {nullptr, "fr_FR", "pl_PL", SystemLanguage::French},
        {"", "", "pl_PL", SystemLanguage::Polish},
        {"C", nullptr, "fr_FR", SystemLanguage::English},
    };
    for (const Case& c : cases) {
        // An unset variable appears as a dash and an empty one as nothing, so the two can be told
        // apart in a failure message.
        SCOPED_TRACE(std::string(c.lcAll ? c.lcAll : "-") + " / " + (c.lcMessages ? c.lcMessages : "-") + " / " +
                     (c.lang ? c.lang : "-"));
        ClearEnvironment();
        Set("LC_ALL", c.lcAll);
        Set("LC_MESSAGES", c.lcMessages);
        Set("LANG", c.lang);
        // Without this reset each case would get the language decided in the one before.
        StaticState::ResetAll();
        EXPECT_EQ(Application::systemLanguage(), c.expected);
    }
}

TEST_F(SystemLanguageTest, IsDecidedOnceAndASetValueWinsUntilReset) {
    ::setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::French);
    ::setenv("LANG", "de_DE.UTF-8", 1);
    // Still French: the first query fixed the answer, and the new value of LANG is not read.
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::French);

    Application::SetSystemLanguage(SystemLanguage::Japanese);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Japanese);

    StaticState::ResetAll();
    // The reset drops both the set value and the earlier decision, so LANG is read afresh and now
    // gives German.
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::German);
}

}  // namespace
