/*
 * Tests how the locations service turns the save, the config and the level kind into a battle
 * scene name, and how it chooses the look of a location. For PvP the scene comes from a shuffled
 * queue that is built when the menu initialises, so a test has to set the save first, initialise
 * the menu next and ask for the scene last. For other kinds the name is worked out when asked for,
 * and asking on a journey level also starts the mission.
 */
#include "tests/battle/flow/LevelsFlowFixture.h"

#include "battle/flow/LocationsService.h"
#include "core/app/ILocationsService.h"
#include "core/config/GameConfig.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/PvPManager.h"
#include "core/storage/StatisticStorage.h"
#include "core/util/ArrayExtension.h"

#include <engine/core/GameObject.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Vantu;
using Vantu::Managers::JourneyManager;
using Vantu::Managers::PvPManager;

namespace {

class LocationsServiceTest : public LevelsFlow::Fixture {
protected:
    void SetUp() override {
        // The base comes first: it collects the events and sets the level config that the service
        // and the following lines rely on.
        Fixture::SetUp();
        config->TutorialLevels = {Entry(LevelType::Default, "Story_0")};
        service = GameObject::Create("LocationsService")->AddComponent<LocationsService>();
        Services::Provide<ILocationsService>(service);
        Configs::Set<::GameConfig>(gameConfig.get());
    }

    void TearDown() override {
        // The config is owned by this fixture, so the global reference to it is dropped before the
        // fixture and its members are destroyed.
        Configs::Set<::GameConfig>(nullptr);
        Fixture::TearDown();
    }

    /// Initialises the menu scene, which builds the PvP queue.
    void InitMenu() {
        // The scene service says menu just for the duration of Init. It goes back to battle
        // afterwards, because the scene name is asked for as in a battle.
        scenes.gameScene = false;
        ServicesEvents::Init();
        scenes.gameScene = true;
    }

    static std::vector<std::string> Paths(const std::vector<SerializedScene>& scenes) {
        std::vector<std::string> paths;
        for (const SerializedScene& scene : scenes) paths.push_back(scene.ScenePath);
        return paths;
    }

    // Takes the list by value, so the caller's order is kept. Using the shared shuffle with a seed
    // lets a test state the expected order without writing it out.
    static std::vector<std::string> Shuffled(std::vector<std::string> paths, int seed) {
        ArrayExtension::Shuffle(paths, seed);
        return paths;
    }

    LocationsService* service = nullptr;
    std::unique_ptr<::GameConfig> gameConfig = ScriptableObject::CreateInstance<::GameConfig>();
};

TEST_F(LocationsServiceTest, PvPBattlesWalkOneShuffleOfTheLoopPerPass) {
    const std::vector<std::string> loop{"Loop_A", "Loop_B", "Loop_C"};
    for (const std::string& path : loop) config->LoopLevels.push_back({path});
    // An empty range keeps story entries out of the queue, which then holds the three loop scenes
    // alone.
    config->DefaultInPvpRange = {0, 0};
    // A player whose two first passes are ordered differently.
    int randomId = 0;
    while (Shuffled(loop, randomId) == Shuffled(loop, randomId + 1)) ++randomId;
    // Were both passes ordered alike, a queue that was never shuffled again would go unnoticed.
    StatisticStorage::Statistic().RandomID = randomId;
    PvPManager::SetPvPMode(true);

    for (int battles = 0; battles < 6; ++battles) {
        SCOPED_TRACE("battles " + std::to_string(battles));
        StatisticStorage::Statistic().ExtraModeStatistic.Battles = battles;
        InitMenu();
        // Three scenes make one pass, so six battles cover two. After 4 battles the seed is 4 / 3
        // + randomId, that is randomId + 1, and the scene is at 4 % 3 = 1.
        const std::vector<std::string> pass = Shuffled(loop, battles / 3 + randomId);
        EXPECT_EQ(Paths(LocationsService::LoopQueue()), pass);
        EXPECT_EQ(service->GetCurrentLocationSceneName(), pass[static_cast<std::size_t>(battles % 3)]);
    }
}

TEST_F(LocationsServiceTest, TheStoryWalkAddsDefaultEntriesAndPassesOverTheOneAfterAnyOther) {
    config->TutorialLevels = {Entry(LevelType::Default, "S0"), Entry(LevelType::Bonus, "S1"),
                              Entry(LevelType::Default, "S2"), Entry(LevelType::Default, "S3")};
    config->DefaultInPvpRange = {0, 3};
    struct Case {
        int level;
        std::vector<std::string> expected;
    };
    // At level 10 the walk adds S0, meets the bonus entry S1, passes over S2 although it is a
    // default entry, and adds S3. A low level cuts the walk short: level 2 leaves S0, and level 0
    // leaves an empty queue.
    for (const Case& c : {Case{10, {"S0", "S3"}}, Case{2, {"S0"}}, Case{0, {}}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        GameStorage::Data().Level = c.level;
        InitMenu();
        std::vector<std::string> queued = Paths(LocationsService::LoopQueue());
        // The queue is shuffled, so it is sorted to compare which scenes it holds and not their
        // order.
        std::sort(queued.begin(), queued.end());
        EXPECT_EQ(queued, c.expected);
    }
}

TEST_F(LocationsServiceTest, TheBattleSceneFollowsTheLevelKind) {
    config->BonusLevels = {{"Bonus_0"}};
    config->DefenseLevels = {{"Defense_0"}, {"Defense_1"}};
    config->JourneyLevels = {{"Journey_0"}, {"Journey_1"}, {"Journey_2"}};
    CastlesStorage::Data().JourneyLevelIndex = 4;
    SetCastles(2);

    config->TutorialLevels[0].LevelType = LevelType::Journey;
    // The mission index wraps over the scene list, 4 % 3 = 1, while the started mission keeps the
    // unwrapped 4.
    EXPECT_EQ(service->GetCurrentLocationSceneName(), "Journey_1") << "mission 4 of three scenes";
    EXPECT_EQ(JourneyManager::StartedJourneyLevelIndex(), 4) << "the scene call starts the mission";

    config->TutorialLevels[0].LevelType = LevelType::Bonus;
    EXPECT_EQ(service->GetCurrentLocationSceneName(), "Bonus_0");

    config->TutorialLevels[0].LevelType = LevelType::Default;
    EXPECT_EQ(service->GetCurrentLocationSceneName(), "Story_0");
    // The entry is still Default; standing on the defense slot with a second castle is what turns
    // the level into a defense. Two castles mean location 1, hence the second scene.
    GameStorage::Data().LevelIndexInLocation = config->LocationDefenseLevelIndex;
    EXPECT_EQ(service->GetCurrentLocationSceneName(), "Defense_1") << "the defense scene of location 1";
}

TEST_F(LocationsServiceTest, TheFirstLocationLastsWhileOneCastleIsBegunAndEndsPastTheStoryList) {
    config->TutorialLevels = {Entry(LevelType::Default, "S0"), Entry(LevelType::Default, "S1")};
    struct Case {
        int castles, level;
        bool first, endOfLocation, tutorial;
    };
    // The story has two entries, so level 2 is still a tutorial level and level 3 is past the end.
    // With a second castle the location is no longer the first, whatever the level.
    for (const Case& c : {Case{1, 2, true, false, true}, Case{1, 3, true, true, false}, Case{2, 1, false, false, true}}) {
        SCOPED_TRACE("castles " + std::to_string(c.castles) + " level " + std::to_string(c.level));
        SetCastles(c.castles);
        GameStorage::Data().Level = c.level;
        // Starts as the opposite of the expected value, so the check fails if the call leaves it
        // unwritten, also when it returns false.
        bool endOfLocation = !c.endOfLocation;
        EXPECT_EQ(service->IsFirstLocation(endOfLocation), c.first);
        EXPECT_EQ(endOfLocation, c.endOfLocation);
        EXPECT_EQ(service->IsTutorialLevels(), c.tutorial);
    }
}

TEST_F(LocationsServiceTest, TheSceneNameDropsFoldersAndTheExtension) {
    struct Case {
        const char* path;
        const char* name;
    };
    // Both kinds of slash separate folders, and just the last dot starts the extension, so
    // Level.v2.json keeps its .v2. A bare name passes through unchanged.
    for (const Case& c : {Case{"Scenes/Levels/Forest_01.json", "Forest_01"}, Case{"Forest_01", "Forest_01"},
                          Case{"Scenes\\Beach 2.unity", "Beach 2"}, Case{"a.b/Level.v2.json", "Level.v2"}}) {
        config->TutorialLevels[0].scene.ScenePath = c.path;
        EXPECT_EQ(service->GetCurrentLocationSceneName(), c.name) << c.path;
    }
}

TEST_F(LocationsServiceTest, ExtraBotLevelsMoveTheLocationLookAndDebugMayOverrideIt) {
    // The position in this list is the location's index: Forest is 0 and Jungle is 4, so five
    // locations make one round.
    for (LocationType type : {LocationType::Forest, LocationType::Beach, LocationType::Desert, LocationType::Snow,
                              LocationType::Jungle}) {
        LocationSettings settings;
        settings.LocationType = type;
        config->LocationSettings.push_back(settings);
    }
    struct Case {
        int location;
        ExtraBotType bot;
        LocationType expected;
    };
    const Case cases[] = {
        {1, ExtraBotType::None, LocationType::Beach},
        {1, ExtraBotType::ExtraEasy, LocationType::Forest},   // clamped at location 0
        {1, ExtraBotType::ExtraInsane, LocationType::Snow},   // location 3
        {4, ExtraBotType::ExtraInsane, LocationType::Beach},  // location 6 wraps to 1
        {3, ExtraBotType::TwoCards, LocationType::Snow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("location " + std::to_string(c.location) + " bot " + std::to_string(static_cast<int>(c.bot)));
        // The location is the number of castles less one, so location 3 needs four saves.
        SetCastles(c.location + 1);
        SetExtraBot(c.bot);
        EXPECT_EQ(service->GetCurrentLocationSettings().LocationType, c.expected);
    }

    // The castles of the last row stay, so the location is still 3 and Snow is the look without an
    // override.
    SetExtraBot(ExtraBotType::None);
    GameStorage::Data().OverrideLocation = LocationType::Jungle;
    gameConfig->IsDebug = false;
    EXPECT_EQ(service->GetCurrentLocationSettings().LocationType, LocationType::Snow);
    gameConfig->IsDebug = true;
    EXPECT_EQ(service->GetCurrentLocationSettings().LocationType, LocationType::Jungle);
    // No settings were added for Farm, so the lookup has nothing to return and must throw.
    GameStorage::Data().OverrideLocation = LocationType::Farm;
    // A plain try block is used because the message is checked as well as the type; the failure
    // inside it is reached if nothing was thrown.
    try {
        service->GetCurrentLocationSettings();
        ADD_FAILURE() << "no settings for the farm";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Settings for location Farm not founded");
    }
}

}  // namespace
