/*
 * Follows the theme and ambience music through their fades, frame by frame. Tests ask the service
 * for a change, step the world, then compare the volume of the source and the list of clips the
 * audio device started. A fade-out has to reach silence before the new clip starts, so that list
 * also shows which changes were dropped on the way. Frame counts follow from the fixture's
 * one-second theme change and have to be adjusted with it.
 */
#include "tests/core/services/audio/AudioServiceFixture.h"

#include "core/app/ILocationsService.h"
#include "core/util/DebugUI.h"

#include <algorithm>

namespace Vantu::Testing {
namespace {

/// A locations service whose current location a test moves.
class MovableLocations : public ILocationsService {
public:
    std::string GetCurrentLocationSceneName() override { return "Battle"; }
    int GetCurrentLocationIndex() override { return index; }
    const LocationSettings& GetCurrentLocationSettings() override { return settings; }
    bool IsTutorialLevels() override { return false; }

    // Index and type move together, as they would for a real change of location. The settings are
    // handed out by reference, so a caller that kept them sees the new type too.
    void MoveTo(int newIndex, LocationType type) {
        index = newIndex;
        settings.LocationType = type;
    }

    int index = 0;
    LocationSettings settings;
};

/// ChangeThemesTime is 1 s: half a second down, half a second up, 30 frames each.
class AudioServiceMusicTest : public AudioServiceFixture {
protected:
    // The source is fetched again at each use, so checks made after ReloadAudioObject look at the
    // one the service holds now.
    AudioSource* theme() const { return service->ThemeMusicSource(); }
    AudioSource* ambient() const { return service->AmbientMusicSource(); }

    static long PlayedCount(const std::string& clip) {
        const std::vector<std::string> played = Played();
        return std::count(played.begin(), played.end(), clip);
    }
};

TEST_F(AudioServiceMusicTest, ThemeChangeFadesOutForHalfTheTimeThenFadesTheNewThemeIn) {
    service->ChangeTheme(ThemeType::Menu, 0.0f);
    World::StepFrames(14);  // the first step ran at the call
    // One step at the call plus 14 frames makes 15 of the 30 fade-out steps, so the volume is
    // about half.
    EXPECT_NEAR(theme()->volume(), 0.5f, 0.02f);
    EXPECT_TRUE(Played().empty());

    World::StepFrames(16);  // down at 0: the new theme starts from silence
    EXPECT_EQ(Played(), std::vector<std::string>{"Menu"});
    EXPECT_EQ(theme()->clip()->name(), "Menu");
    EXPECT_TRUE(theme()->loop());
    EXPECT_LT(theme()->volume(), 0.1f);
    EXPECT_EQ(DebugUI::ThemeText(), "Theme name: Menu");

    // About half of the 30 fade-in steps are done after these frames. The wider tolerance allows
    // for the frame on which the new clip started.
    World::StepFrames(15);
    EXPECT_NEAR(theme()->volume(), 0.5f, 0.05f);
    World::StepFrames(20);
    EXPECT_EQ(theme()->volume(), 1.0f);
}

TEST_F(AudioServiceMusicTest, TheSameThemeTwiceStartsOneFade) {
    service->ChangeTheme(ThemeType::Battle, 0.0f);
    World::StepFrames(15);
    const float midFade = theme()->volume();
    // The repeated request must leave the running fade alone. A restart would jump back to full
    // volume, as it does for a different theme, and fail the comparison below.
    service->ChangeTheme(ThemeType::Battle, 0.0f);
    World::Step();
    EXPECT_LT(theme()->volume(), midFade);  // still going down, not restarted

    World::StepFrames(120);
    EXPECT_EQ(PlayedCount("Battle"), 1);
}

// After 16 steps the volume is about 0.47, then the new request lifts it back to full. Menu was
// waiting for the fade to reach zero, so replacing it there means its clip is not played at all.
TEST_F(AudioServiceMusicTest, ANewThemeMidFadeRestartsTheFadeOutFromFull) {
    service->ChangeTheme(ThemeType::Menu, 0.0f);
    World::StepFrames(15);
    ASSERT_LT(theme()->volume(), 0.6f);

    service->ChangeTheme(ThemeType::Battle, 0.0f);
    EXPECT_GT(theme()->volume(), 0.9f);
    World::StepFrames(120);
    EXPECT_EQ(Played(), std::vector<std::string>{"Battle"});  // the menu theme never started
    EXPECT_EQ(theme()->volume(), 1.0f);
}

TEST_F(AudioServiceMusicTest, ThemeChangeWaitsItsDelayInRealSeconds) {
    Time::SetTimeScale(0.0f);  // a paused game still changes its music
    service->ChangeTheme(ThemeType::Menu, 0.5f);
    // The delay of 0.5 s is 30 frames, so after 29 the fade has not begun. The next 70 cover the
    // rest of the delay and the 30 frames down to silence, all with the time scale at zero.
    World::StepFrames(29);
    EXPECT_EQ(theme()->volume(), 1.0f);
    World::StepFrames(70);
    EXPECT_EQ(Played(), std::vector<std::string>{"Menu"});
}

TEST_F(AudioServiceMusicTest, AmbienceCrossFadesOnANewLocationButNotOnAReloadOfTheSameOne) {
    MovableLocations locations;
    locations.MoveTo(0, LocationType::Snow);
    Services::Provide<ILocationsService>(&locations);

    service->InitLevelMusic();
    // 70 frames outlast the 60 of a full fade down and up.
    World::StepFrames(70);
    EXPECT_EQ(Played(), std::vector<std::string>{"Snow"});
    EXPECT_EQ(ambient()->clip()->name(), "Snow");
    EXPECT_EQ(ambient()->volume(), 1.0f);

    service->InitLevelMusic();  // the same location loaded again
    World::StepFrames(70);
    EXPECT_EQ(Played(), std::vector<std::string>{"Snow"});
    EXPECT_EQ(ambient()->volume(), 1.0f);

    // Desert has no entry in the fixture's config, so the service falls back to the first one,
    // Forest.
    locations.MoveTo(1, LocationType::Desert);  // no ambience of its own: the first entry
    service->InitLevelMusic();
    World::StepFrames(20);
    EXPECT_LT(ambient()->volume(), 1.0f);
    World::StepFrames(60);
    EXPECT_EQ(Played(), (std::vector<std::string>{"Snow", "Forest"}));
    EXPECT_EQ(ambient()->volume(), 1.0f);
}

TEST_F(AudioServiceMusicTest, ARebuildOfTheAudioObjectsBringsBackTheThemeAndTheAmbience) {
    MovableLocations locations;
    locations.MoveTo(3, LocationType::Snow);
    Services::Provide<ILocationsService>(&locations);
    service->InitLevelMusic();
    service->ChangeTheme(ThemeType::Battle, 0.0f);
    World::StepFrames(70);
    // Both fades run side by side, so the clips are counted one by one and the order in which they
    // started is left open.
    ASSERT_EQ(PlayedCount("Battle"), 1);
    ASSERT_EQ(PlayedCount("Snow"), 1);

    // Theme and ambience must come back without a new request, so the service has to remember both
    // apart from the audio sources.
    service->ReloadAudioObject();
    World::StepFrames(70);
    ASSERT_NE(theme()->clip(), nullptr);
    EXPECT_EQ(theme()->clip()->name(), "Battle");
    EXPECT_TRUE(theme()->isPlaying());
    EXPECT_EQ(theme()->volume(), 1.0f);
    ASSERT_NE(ambient()->clip(), nullptr);
    EXPECT_EQ(ambient()->clip()->name(), "Snow");
    EXPECT_TRUE(ambient()->isPlaying());
    EXPECT_EQ(ambient()->volume(), 1.0f);
}

}  // namespace
}  // namespace Vantu::Testing
