/*
 * Checks the process-wide state of Application and Screen: requests to quit or open a URL are
 * recorded and logged, an installed opener also receives URLs, and StaticState::ResetAll brings
 * back the defaults. The fixture runs that same reset after each test, since the values would
 * otherwise carry over into the next one.
 */
#include <engine/core/LogCapture.h>
#include <engine/core/StaticState.h>
#include <engine/platform/Application.h>
#include <engine/platform/Screen.h>

#include <gtest/gtest.h>

namespace {

class RecordingOpener : public IUrlOpener {
public:
    std::vector<std::string> urls;
    void OpenURL(const std::string& url) override { urls.push_back(url); }
};

/// Every test leaves the statics as it found them, as a world reset would.
class ApplicationTest : public ::testing::Test {
protected:
    void TearDown() override { StaticState::ResetAll(); }
    // As a member it exists before the test body starts, so it covers the first call too.
    LogCapture log;
};

}  // namespace

TEST_F(ApplicationTest, QuitIsRecordedAndLoggedButNeverExits) {
    EXPECT_FALSE(Application::quitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_TRUE(log.Contains("Application quit requested"));
    // A quit request is ordinary log output, not an error.
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(ApplicationTest, HeadlessUrlsAreRecordedAndLoggedThenGoToTheOpener) {
    // No opener is set yet, so this URL is recorded but does not reach the one installed later.
    Application::OpenURL("https://example.org/a");
    RecordingOpener opener;
    Application::SetUrlOpener(&opener);
    Application::OpenURL("https://example.org/b");
    // The opener is a local object, so it is taken out before it goes away. The record of opened
    // URLs stays.
    Application::SetUrlOpener(nullptr);
    EXPECT_EQ(Application::openedUrls(), (std::vector<std::string>{"https://example.org/a", "https://example.org/b"}));
    EXPECT_EQ(opener.urls, std::vector<std::string>{"https://example.org/b"});
    EXPECT_TRUE(log.Contains("https://example.org/a"));
}

TEST_F(ApplicationTest, DefaultsAndResetRestoresEveryMutableValue) {
    // Holds the expected defaults in one place, so the same checks run before the changes and
    // after the reset.
    struct Defaults {
        static void Check() {
            EXPECT_FALSE(Application::isPlaying());
            EXPECT_FALSE(Application::quitRequested());
            EXPECT_EQ(Application::identifier(), "com.fenwa.vantu");
            EXPECT_EQ(Application::version(), "0.1.0");
            EXPECT_EQ(Application::targetFrameRate(), -1);
            EXPECT_TRUE(Application::openedUrls().empty());
            EXPECT_TRUE(Application::internetReachable());
            EXPECT_EQ(Screen::width(), 1080);
            EXPECT_EQ(Screen::height(), 1920);
            EXPECT_FLOAT_EQ(Screen::dpi(), 420.0f);
            EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);
            EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 1920));
        }
    };
    EXPECT_EQ(Application::platform(), "LinuxPlayer");
    EXPECT_EQ(Application::productName(), "Vantu");
    Defaults::Check();

    RecordingOpener opener;
    // Every value that Check reads is changed here. One left at its default would pass without
    // proving that the reset covers it, so a new default in Check needs a change here too.
    Application::SetIsPlaying(true);
    Application::Quit();
    Application::SetIdentifier("com.test.app");
    Application::SetVersion("9.9.9");
    Application::SetTargetFrameRate(30);
    Application::SetUrlOpener(&opener);
    Application::OpenURL("https://example.org");
    Application::SetInternetReachable(false);
    Screen::SetResolution(640, 480);
    Screen::SetDpi(160);
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    Screen::SetSafeArea(Rect(0, 10, 640, 460));
    StaticState::ResetAll();
    Defaults::Check();
    Application::OpenURL("https://example.org/after");
    // The count stays at the one URL from before the reset, which shows that the opener was
    // dropped as well.
    EXPECT_EQ(opener.urls.size(), 1u);
}
