/*
 * Checks how a star count is mapped to a league and to a league index, with the stars taken either
 * from the saved game or from an argument. The fixture registers a league config that starts out
 * empty, and a test fills it in place before asking the manager.
 */
#include "meta/economy/LeaderboardManager.h"

#include "core/config/Configs.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/storage/GameStorage.h"
#include "core/storage/StorageTypes.h"

#include "tests/support/ScenarioTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Vantu;
using Vantu::Managers::LeaderboardManager;

namespace {

class LeaderboardManagerTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        RegisterStorageTypes();
        Configs::Set<Remote::RemoteVersionConfigs>(_versions.get());
        Configs::Set<LeaderboardConfig>(_config.get());
    }

    std::unique_ptr<Remote::RemoteVersionConfigs> _versions =
        ScriptableObject::CreateInstance<Remote::RemoteVersionConfigs>();
    std::unique_ptr<LeaderboardConfig> _config = ScriptableObject::CreateInstance<LeaderboardConfig>();
};

// UsersCount is left alone because these tests never build members.
LeaderboardConfig::League League(const char* name, int above, int upTo) {
    LeaderboardConfig::League league;
    league.Name = name;
    league.Points = Vector2Int(above, upTo);
    return league;
}

}  // namespace

TEST_F(LeaderboardManagerTest, TheLeagueIndexCountsUpFromTheBottomLeagueByTheSavedStars) {
    // Top league first, as configured.
    _config->Leagues = {League("Gold", 100, 200), League("Silver", 50, 100), League("Bronze", 0, 50)};
    struct Case {
        int stars;
        int index;
    };
    // Bands are open below and closed above; outside every band a score of
    // 0 or less is the bottom league, anything else the top one.
    for (const Case& c : {Case{120, 2}, Case{100, 1}, Case{51, 1}, Case{50, 0}, Case{1, 0}, Case{0, 0},
                          Case{-5, 0}, Case{500, 2}}) {
        SCOPED_TRACE("stars " + std::to_string(c.stars));
        GameStorage::Data().Stars = c.stars;
        // The index runs against the config order: Gold is entry 0 of three but has index 2.
        EXPECT_EQ(LeaderboardManager::GetUserLeagueIndex(), c.index);
    }
    // The saved stars are still 500 from the last case, which would be Gold, so Silver shows that
    // the argument decides.
    EXPECT_EQ(LeaderboardManager::GetUserLeague(75)->Name, "Silver");
}

TEST_F(LeaderboardManagerTest, WithoutLeaguesThereIsNoLeagueAndTheIndexIsZero) {
    EXPECT_EQ(LeaderboardManager::GetUserLeague(10), nullptr);
    // Index 0 is also the bottom league's; the null league is what tells the two apart.
    EXPECT_EQ(LeaderboardManager::GetUserLeagueIndex(), 0);
}
