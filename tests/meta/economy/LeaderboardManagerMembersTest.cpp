/*
 * Builds leaderboards from small hand-made league lists and checks the scores, places, avatars and
 * badges that come out, then does the same with the shipped data. The fixture installs its own
 * configs and a fixed random id. A test then fills the league list, builds the board and reads it
 * back by league, so the list has to be set before the build. Leagues are listed from the top one
 * down, and places count on in that order. Scores and places are pulled out as plain number lists
 * so that a whole league compares in one line.
 */
#include "meta/economy/LeaderboardManager.h"

#include "core/config/Configs.h"
#include "core/config/remote/RemoteService.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/managers/AvatarsManager.h"
#include "core/storage/GameStorage.h"
#include "core/storage/StatisticStorage.h"
#include "core/storage/StorageTypes.h"
#include "meta/config/AvatarsConfig.h"
#include "meta/config/MetaConfigTypes.h"

#include "tests/support/ScenarioTest.h"
#include "tests/support/TempDataRoot.h"

#include <engine/math/Random.h>
#include <engine/resources/EngineData.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/TypeRegistry.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace Vantu;
using Vantu::Managers::AvatarsManager;
using Vantu::Managers::LeaderboardManager;
using Vantu::Managers::LeaderboardMember;

namespace {

// Seeds both the board and the shuffle of the avatar pool. The names expected in the avatar test
// depend on it, so another value can reorder them.
constexpr int RANDOM_ID = 4711;

// The band is given as minimum, then maximum, although a league's members are laid out from the
// maximum down.
LeaderboardConfig::League League(const char* name, int min, int max, int users) {
    LeaderboardConfig::League league;
    league.Name = name;
    league.Points = Vector2Int(min, max);
    league.UsersCount = users;
    return league;
}

std::vector<int> Scores(const std::vector<LeaderboardMember>& members) {
    std::vector<int> scores;
    for (const LeaderboardMember& member : members) scores.push_back(member.Score);
    return scores;
}

std::vector<int> Places(const std::vector<LeaderboardMember>& members) {
    std::vector<int> places;
    for (const LeaderboardMember& member : members) places.push_back(member.Place);
    return places;
}

class LeaderboardMembersTest : public ScenarioTest {
protected:
    // The configs are registered as raw pointers while the fixture keeps ownership. A test can
    // therefore edit _config->Leagues in place and the next build sees the new list without
    // another Set.
    void SetUp() override {
        ScenarioTest::SetUp();
        RegisterStorageTypes();
        Configs::Set<Remote::RemoteVersionConfigs>(_versions.get());
        Configs::Set<LeaderboardConfig>(_config.get());
        StatisticStorage::Statistic().RandomID = RANDOM_ID;
    }

    // The index follows the config order, 0 being the top league. The lookup uses the current
    // config entry, so after a change to the list the board must be rebuilt before this is called.
    const std::vector<LeaderboardMember>& Members(std::size_t league) {
        return LeaderboardManager::GetMembersByLeague(_config->Leagues[league]);
    }

    std::unique_ptr<Remote::RemoteVersionConfigs> _versions =
        ScriptableObject::CreateInstance<Remote::RemoteVersionConfigs>();
    std::unique_ptr<LeaderboardConfig> _config = ScriptableObject::CreateInstance<LeaderboardConfig>();
};

}  // namespace

TEST_F(LeaderboardMembersTest, EachLeagueSpreadsItsMembersFromItsMaximumDownToItsMinimum) {
    // Ten users over 100 to 200 give a step of 10, two users land on the two ends of the band, and
    // a single user has no step at all.
    _config->Leagues = {League("Gold", 100, 200, 10), League("Silver", 50, 100, 2), League("Bronze", 20, 50, 1)};
    // The jitter differs from seed to seed; the bounds hold for every one.
    for (int id : {RANDOM_ID, 1, 2, 3, 99, 123456789}) {
        SCOPED_TRACE("random id " + std::to_string(id));
        StatisticStorage::Statistic().RandomID = id;
        LeaderboardManager::CreateLeagueMembers();
        ASSERT_EQ(LeaderboardManager::GetLeaguesDictionary().size(), 3u);

        const std::vector<int> gold = Scores(Members(0));
        ASSERT_EQ(gold.size(), 10u);
        EXPECT_EQ(gold.front(), 200);
        EXPECT_EQ(gold.back(), 100);
        // Both ends are left out because they are exact. On this grid member 9 would stand at 110,
        // yet the last score is pinned to the minimum, 100. Member 1 may lie in 185 to 195 and
        // member 2 in 175 to 185, so neighbours can tie at 185 but never swap.
        for (int j = 1; j < 9; ++j) {
            // A step of 10 with at most half a step of jitter either way.
            EXPECT_LE(std::abs(gold[j] - (200 - 10 * j)), 5) << "member " << j;
            EXPECT_LE(gold[j], gold[j - 1]) << "member " << j;
        }
        EXPECT_EQ(Scores(Members(1)), (std::vector<int>{100, 50}));
        // The bottom league's single member scores its maximum; one more with
        // no stars follows it.
        EXPECT_EQ(Scores(Members(2)), (std::vector<int>{50, 0}));

        // Places run on across the leagues, the extra member at the next one.
        EXPECT_EQ(Places(Members(0)), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        EXPECT_EQ(Places(Members(1)), (std::vector<int>{11, 12}));
        EXPECT_EQ(Places(Members(2)), (std::vector<int>{13, 14}));
    }
}

TEST_F(LeaderboardMembersTest, TheSameRandomIdBuildsTheSameBoardAndTheGameSequenceGoesOnUntouched) {
    _config->Leagues = {League("Gold", 100, 200, 30), League("Bronze", 0, 100, 30)};
    Random::InitState(7);
    const Random::State before = Random::state();

    LeaderboardManager::CreateLeagueMembers();
    // Building draws random numbers for the jitter, so the shared generator has to be back in its
    // earlier state afterwards; otherwise the build would shift later game rolls.
    EXPECT_EQ(Random::state(), before);
    // Held by value, because the later builds replace the manager's dictionary and a reference
    // would compare the new board with itself.
    const LeaderboardManager::LeaguesDictionary first = LeaderboardManager::GetLeaguesDictionary();
    std::vector<int> drawsAfterBuild;
    for (int i = 0; i < 5; ++i) drawsAfterBuild.push_back(Random::Range(0, 1000000));

    // Rewinds to the state from before the build, so these five draws show what the game would
    // have rolled had no board been built.
    Random::SetState(before);
    std::vector<int> drawsWithoutBuild;
    for (int i = 0; i < 5; ++i) drawsWithoutBuild.push_back(Random::Range(0, 1000000));
    EXPECT_EQ(drawsAfterBuild, drawsWithoutBuild);

    // Whatever the game's source has drawn in between, the board is the same.
    LeaderboardManager::CreateLeagueMembers();
    EXPECT_EQ(LeaderboardManager::GetLeaguesDictionary(), first);

    // Another player gets another board: the seed is the player's, not the game's.
    StatisticStorage::Statistic().RandomID = RANDOM_ID + 1;
    LeaderboardManager::CreateLeagueMembers();
    // Sixty ordinary members leave plenty of jittered scores, so two seeds giving an equal board
    // by chance is very unlikely.
    EXPECT_NE(LeaderboardManager::GetLeaguesDictionary(), first);
}

TEST_F(LeaderboardMembersTest, ThePlayerTakesThePlaceOfTheFirstMemberScoringLower) {
    // Two members per league: the band's ends, so every score is known.
    _config->Leagues = {League("Gold", 100, 200, 2), League("Silver", 50, 100, 2), League("Bronze", 0, 50, 2)};
    LeaderboardManager::CreateLeagueMembers();
    // Bronze's second user already sits on the minimum, 0, and the extra member of the bottom
    // league adds another 0.
    ASSERT_EQ(Scores(Members(2)), (std::vector<int>{50, 0, 0}));

    struct Case {
        int score;
        int place;
    };
    // Gold 200@1 100@2; Silver 100@3 50@4; Bronze 50@5 0@6 0@7.
    for (const Case& c : {Case{201, 1}, Case{200, 2}, Case{150, 2}, Case{100, 4}, Case{60, 4}, Case{50, 6},
                          Case{1, 6}, Case{0, 7}}) {
        SCOPED_TRACE("score " + std::to_string(c.score));
        // A tie does not win the place: 100 passes the members at 2 and 3, who also have 100, and
        // takes 4 from the first lower score, 50. A score of 0 has nobody below it and ends on the
        // last place, 7.
        EXPECT_EQ(LeaderboardManager::GetUserPlace(c.score), c.place);
    }
    // The overload without an argument reads the saved stars, so it must agree with the table's
    // result for 150.
    GameStorage::Data().Stars = 150;
    EXPECT_EQ(LeaderboardManager::GetUserPlace(), 2);

    struct LeagueCase {
        std::size_t league;
        int score;
        int position;
    };
    // With no member scoring lower, the position is the league's member count.
    for (const LeagueCase& c : {LeagueCase{0, 250, 1}, LeagueCase{0, 150, 2}, LeagueCase{0, 100, 2},
                                LeagueCase{2, 1, 2}, LeagueCase{2, 0, 2}, LeagueCase{1, 75, 2}}) {
        SCOPED_TRACE("league " + std::to_string(c.league) + " score " + std::to_string(c.score));
        // Positions start at 1 within the league. The extra member is left out of the fallback
        // count: Bronze lists three members, yet a score of 0 gives 2, its configured number of
        // users.
        EXPECT_EQ(LeaderboardManager::GetPlaceInLeague(_config->Leagues[c.league], c.score), c.position);
    }
}

TEST_F(LeaderboardMembersTest, ALeagueWithoutMembersLeavesThePlacesBelowItAlone) {
    // A negative count is no members at all, not a step back in the places.
    _config->Leagues = {League("Gold", 100, 200, 2), League("Empty", 50, 100, -3), League("Bronze", 0, 50, 1)};
    LeaderboardManager::CreateLeagueMembers();

    EXPECT_TRUE(Members(1).empty());
    // Gold ends at place 2 and the empty league uses up none, so Bronze's one user takes 3 and the
    // extra member 4.
    EXPECT_EQ(Places(Members(2)), (std::vector<int>{3, 4}));
    // In the empty league the player stands right below the leagues above.
    EXPECT_EQ(LeaderboardManager::GetUserPlace(70), 3);
    // Positions start at 1, so 0 means that the league has no members to stand among.
    EXPECT_EQ(LeaderboardManager::GetPlaceInLeague(_config->Leagues[1], 70), 0);
    // A league that is not on the board yields an empty list instead of failing.
    EXPECT_TRUE(LeaderboardManager::GetMembersByLeague(League("Unknown", 0, 1, 1)).empty());
}

TEST_F(LeaderboardMembersTest, WithoutLeaguesThereIsNoBoardAndNoPlace) {
    // Takes away the config that SetUp installed, so the manager has to cope with a null config
    // and not merely an empty league list. Real places start at 1, which leaves 0 free to mean no
    // place.
    Configs::Set<LeaderboardConfig>(nullptr);
    LeaderboardManager::CreateLeagueMembers();
    EXPECT_TRUE(LeaderboardManager::GetLeaguesDictionary().empty());
    EXPECT_EQ(LeaderboardManager::GetUserPlace(10), 0);
}

TEST_F(LeaderboardMembersTest, MembersAreRebuiltWhenTheRemoteConfigsReload) {
    _config->Leagues = {League("Gold", 100, 200, 2), League("Bronze", 0, 100, 2)};
    LeaderboardManager::Init();
    // A repeated Init has to leave the board intact: Gold still has two members, not four.
    LeaderboardManager::Init();
    ASSERT_EQ(Members(0).size(), 2u);

    // A new config version with another league layout.
    _config->Leagues = {League("Gold", 100, 200, 5), League("Bronze", 0, 100, 1)};
    // Nothing here calls CreateLeagueMembers, so the new layout can reach the board only through
    // the handler for this event.
    RemoteService::OnRemoteConfigsReloaded->Invoke();
    EXPECT_EQ(Places(Members(0)), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Places(Members(1)), (std::vector<int>{6, 7}));
}

TEST_F(LeaderboardMembersTest, MembersWearThePoolsAvatarsByPlaceAndCarryTheirOwnVipBadge) {
    // The pool below names its type in "$class", so the type has to be registered before the asset
    // is loaded.
    TypeRegistry::RegisterAsset<AvatarsData>("AvatarsData");
    TestSupport::TempDataRoot data("vantu-leaderboard");
    data.WriteResource("Data/Avatars/Pool", R"({"$class": "AvatarsData", "Countries": [
        {"CountryFlags": ["Flags/North"], "AvatarInfos": [
            {"Name": "Eirik", "Avatar": "North/1", "IsVIP": true}, {"Name": "Liv", "Avatar": "North/2"}]},
        {"CountryFlags": [], "AvatarInfos": [{"Name": "Mason", "Avatar": "West/1"}]}]})");
    auto avatars = ScriptableObject::CreateInstance<AvatarsConfig>();
    avatars->AvatarsData = AssetRef<AvatarsData>("Data/Avatars/Pool");
    Configs::Set<AvatarsConfig>(avatars.get());

    struct Case {
        int index;
        const char* name;
        const char* flag;
    };
    // The pool shuffled by the user random id (4711 puts Liv first), and round again.
    for (const Case& c : {Case{0, "Liv", "Flags/North"}, Case{1, "Eirik", "Flags/North"}, Case{2, "Mason", ""},
                          Case{3, "Liv", "Flags/North"}, Case{-1, "Mason", ""}}) {
        SCOPED_TRACE("index " + std::to_string(c.index));
        // The index wraps in both directions over the pool of three: 3 comes back to entry 0, and
        // -1 is the last entry, Mason. Mason's country lists no flags, hence the empty sprite.
        const EnemyAvatarInfo avatar = AvatarsManager::GetAvatarByIndex(c.index);
        EXPECT_EQ(avatar.GetName(), c.name);
        EXPECT_EQ(avatar.GetFlagSprite(), c.flag);
    }

    _config->Leagues = {League("Gold", 100, 200, 40), League("Bronze", 0, 100, 40)};
    LeaderboardManager::CreateLeagueMembers();
    for (const auto& [league, members] : LeaderboardManager::GetLeaguesDictionary()) {
        for (const LeaderboardMember& member : members) {
            // The place itself is the index, with no shift to zero: place 1 wears entry 1, Eirik,
            // and place 3 wraps round to Liv.
            EXPECT_EQ(member.AvatarInfo.GetName(), AvatarsManager::GetAvatarByIndex(member.Place).GetName());
        }
    }
    // The board rolls its own badges (half of the top league, a twelfth of
    // the second), whatever the pool marks; the pool keeps its marks.
    auto count = [](const std::vector<LeaderboardMember>& members, const std::string& name, bool vip) {
        int n = 0;
        for (const LeaderboardMember& member : members) {
            if (member.AvatarInfo.GetName() == name && member.AvatarInfo.IsVIP() == vip) ++n;
        }
        return n;
    };
    // Liv is unmarked in the pool and Eirik is marked, so a Liv with a badge and an Eirik without
    // one prove that the board does not copy the marks. With 40 users per league each name comes
    // up 13 times in the league checked, and the fixed random id makes the rolls repeatable.
    EXPECT_GT(count(Members(0), "Liv", true), 0);
    EXPECT_GT(count(Members(1), "Eirik", false), 0);
    EXPECT_FALSE(AvatarsManager::GetAvatarByIndex(0).IsVIP());
    EXPECT_TRUE(AvatarsManager::GetAvatarByIndex(1).IsVIP());
}

TEST_F(LeaderboardMembersTest, TheShippedLeaguesMakeOneBoardDescendingFromTheTopWithAnAvatarForEveryone) {
    RegisterEngineTypes();
    Configs::RegisterMetaConfigTypes();
    std::string error;
    ASSERT_TRUE(EngineData::Mount(std::string(VANTU_SOURCE_DIR) + "/data", &error)) << error;
    LeaderboardConfig* shipped = Resources::Load<LeaderboardConfig>("LeaderboardConfig");
    AvatarsConfig* avatars = Resources::Load<AvatarsConfig>("AvatarsConfig");
    ASSERT_NE(shipped, nullptr);
    ASSERT_NE(avatars, nullptr);
    // Replaces the fixture's hand-made config, so the build below uses the loaded leagues.
    Configs::Set<LeaderboardConfig>(shipped);
    Configs::Set<AvatarsConfig>(avatars);

    LeaderboardManager::CreateLeagueMembers();
    // Both values live outside the loops so that the checks carry over from one league to the
    // next. Starting at INT_MAX lets the first member pass with any score.
    int place = 0;
    int score = INT_MAX;
    for (const auto& [league, members] : LeaderboardManager::GetLeaguesDictionary()) {
        SCOPED_TRACE(league.Name);
        // An empty league would skip the inner loop and pass unnoticed.
        ASSERT_FALSE(members.empty());
        for (const LeaderboardMember& member : members) {
            EXPECT_EQ(member.Place, ++place);
            EXPECT_LE(member.Score, score) << "place " << member.Place;
            EXPECT_FALSE(member.AvatarInfo.GetName().empty()) << "place " << member.Place;
            score = member.Score;
        }
    }
    // The board ends with the extra member without stars. An empty board fails here too, since
    // score would still be INT_MAX.
    EXPECT_EQ(score, 0);
}
