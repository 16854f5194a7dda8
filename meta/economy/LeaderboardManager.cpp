#include "meta/economy/LeaderboardManager.h"

#include "core/config/Configs.h"
#include "core/config/remote/RemoteService.h"
#include "core/events/GameEvents.h"
#include "core/events/VEvent.h"
#include "core/managers/AvatarsManager.h"
#include "core/managers/StatisticManager.h"
#include "core/storage/GameStorage.h"

#include <engine/core/Delegate.h>
#include <engine/core/StaticSlot.h>
#include <engine/math/Random.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>

namespace Vantu::Managers {

namespace {

/// The VIP chance in percent of the members of the league at ordinal o (1 at
/// the top): half of the top league, thinning out further down.
constexpr float TOP_LEAGUE_VIP_CHANCE = 50.0f;

StaticSlot<LeaderboardManager::LeaguesDictionary> g_leagueMembers("LeaderboardManager.leagueMembers");

StaticSlot<bool> g_subscribed("LeaderboardManager.subscribed", false, [](bool& subscribed) {
    if (subscribed) RemoteService::OnRemoteConfigsReloaded->Remove(STATIC_HANDLER(LeaderboardManager::CreateLeagueMembers));
});

std::vector<LeaderboardManager::League>* ConfiguredLeagues() {
    LeaderboardConfig* config = Configs::Get<LeaderboardConfig>();
    return config == nullptr ? nullptr : &config->Leagues;
}

/// The position in `leagues` of the league for `score` (see GetUserLeague,
/// without the player's score for a negative one); -1 without leagues.
int LeaguePosition(const std::vector<LeaderboardManager::League>& leagues, int score) {
    if (leagues.empty()) return -1;
    for (std::size_t i = 0; i < leagues.size(); ++i) {
        if (score > leagues[i].Points.x && score <= leagues[i].Points.y) return static_cast<int>(i);
    }
    return score <= 0 ? static_cast<int>(leagues.size()) - 1 : 0;
}

/// The configured league for exactly `score`; null without leagues.
LeaderboardManager::League* LeagueOfScore(int score) {
    std::vector<LeaderboardManager::League>* leagues = ConfiguredLeagues();
    if (leagues == nullptr) return nullptr;
    const int position = LeaguePosition(*leagues, score);
    return position < 0 ? nullptr : &(*leagues)[static_cast<std::size_t>(position)];
}

int ResolveScore(int score) { return score < 0 ? LeaderboardManager::GetUserScore() : score; }

/// max - round(offset), rounding halves to even, kept within int for any band.
int ScoreBelowTop(int max, float offset) {
    const long long score = static_cast<long long>(max) - std::llrint(static_cast<double>(offset));
    return static_cast<int>(std::clamp<long long>(score, INT_MIN, INT_MAX));
}

/// The score of member j of n in the band (min, max]: the first at the top,
/// the last at the bottom, the others evenly spaced with a jitter of at most
/// half a step either way. Draws from the global random source.
int MemberScore(int j, int n, int min, int max) {
    if (j == 0) return max;
    if (j == n - 1) return min;
    const float step = static_cast<float>(static_cast<double>(max) - static_cast<double>(min)) / static_cast<float>(n);
    const float jitter = Random::Range(-step / 2.0f, step / 2.0f);
    return ScoreBelowTop(max, step * static_cast<float>(j) + jitter);
}

LeaderboardMember MakeMember(int place, int score, float vipChance) {
    LeaderboardMember member{AvatarsManager::GetAvatarByIndex(place), place, score};
    member.AvatarInfo.SetVIP(vipChance > static_cast<float>(Random::Range(0, 100)));
    return member;
}

LeaderboardManager::LeaguesDictionary BuildMembers(const std::vector<LeaderboardManager::League>& leagues) {
    LeaderboardManager::LeaguesDictionary built;
    built.reserve(leagues.size());
    int place = 1;
    for (std::size_t i = 0; i < leagues.size(); ++i) {
        const LeaderboardManager::League& league = leagues[i];
        const int ordinal = static_cast<int>(i) + 1;
        const float vipChance =
            ordinal == 1 ? TOP_LEAGUE_VIP_CHANCE : TOP_LEAGUE_VIP_CHANCE / (3.0f * static_cast<float>(ordinal));
        // A negative count would move the places of the leagues below back up.
        const int n = std::max(league.UsersCount, 0);
        std::vector<LeaderboardMember>& members = built.emplace_back(league, std::vector<LeaderboardMember>{}).second;
        members.reserve(static_cast<std::size_t>(n) + 1);
        for (int j = 0; j < n; ++j) {
            // The VIP roll comes before the score's jitter, member by member.
            LeaderboardMember member = MakeMember(place + j, 0, vipChance);
            member.Score = MemberScore(j, n, league.Points.x, league.Points.y);
            members.push_back(std::move(member));
        }
        place += n;
        // The bottom league ends with a member who has no stars at all, at
        // the next free place. Only the last entry: a league higher up that
        // shares its name would otherwise get a zero among its scores.
        if (i + 1 == leagues.size()) members.push_back({AvatarsManager::GetAvatarByIndex(place), place, 0});
    }
    return built;
}

const std::vector<LeaderboardMember>* FindMembers(const LeaderboardManager::League& league) {
    for (const auto& [key, members] : *g_leagueMembers) {
        if (key == league) return &members;
    }
    return nullptr;
}

/// The first place below every member of the leagues above `league` in the
/// built board: where an empty league's player stands.
int FirstPlaceOf(const LeaderboardManager::League& league) {
    int place = 1;
    for (const auto& [key, members] : *g_leagueMembers) {
        if (key == league) break;
        place += static_cast<int>(members.size());
    }
    return place;
}

}  // namespace

void LeaderboardManager::Init() {
    CreateLeagueMembers();
    RemoteService::OnRemoteConfigsReloaded->Remove(STATIC_HANDLER(LeaderboardManager::CreateLeagueMembers));
    RemoteService::OnRemoteConfigsReloaded->Add(STATIC_HANDLER(LeaderboardManager::CreateLeagueMembers));
    g_subscribed = true;
}

void LeaderboardManager::CreateLeagueMembers() {
    const std::vector<League>* leagues = ConfiguredLeagues();
    if (leagues == nullptr) {
        g_leagueMembers->clear();
        return;
    }
    // The board is drawn from the player's own seed; whatever the game's
    // source was about to give next, it still gives after the build.
    const Random::State kept = Random::state();
    Random::InitState(StatisticManager::GetUserRandomID());
    LeaguesDictionary built = BuildMembers(*leagues);
    Random::SetState(kept);
    *g_leagueMembers = std::move(built);
}

const LeaderboardManager::LeaguesDictionary& LeaderboardManager::GetLeaguesDictionary() { return *g_leagueMembers; }

const std::vector<LeaderboardMember>& LeaderboardManager::GetMembersByLeague(const League& league) {
    static const std::vector<LeaderboardMember> none;
    const std::vector<LeaderboardMember>* members = FindMembers(league);
    return members != nullptr ? *members : none;
}

int LeaderboardManager::GetUserScore() { return GameStorage::Data().Stars; }

const LeaderboardManager::League* LeaderboardManager::GetUserLeague(int score) {
    return LeagueOfScore(ResolveScore(score));
}

int LeaderboardManager::GetUserLeagueIndex() {
    // One fetch: the league's position is counted in the very list it came from.
    const std::vector<League>* leagues = ConfiguredLeagues();
    if (leagues == nullptr) return 0;
    const int position = LeaguePosition(*leagues, GetUserScore());
    if (position < 0) return 0;
    return static_cast<int>(leagues->size()) - 1 - position;
}

int LeaderboardManager::GetUserPlace(int score) {
    const int resolved = ResolveScore(score);
    const League* league = LeagueOfScore(resolved);
    if (league == nullptr) return 0;
    const std::vector<LeaderboardMember>& members = GetMembersByLeague(*league);
    for (const LeaderboardMember& member : members) {
        if (member.Score < resolved) return member.Place;
    }
    return members.empty() ? FirstPlaceOf(*league) : members.back().Place;
}

int LeaderboardManager::GetPlaceInLeague(const League& league, int score) {
    const std::vector<LeaderboardMember>& members = GetMembersByLeague(league);
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].Score < score) return static_cast<int>(i) + 1;
    }
    return std::max(league.UsersCount, 0);
}

void LeaderboardManager::StarsCountChanged(int oldCount, int newCount) {
    // The counts as they are: a negative count here is a debt of stars, not
    // "the player's score".
    League* previous = LeagueOfScore(oldCount);
    League* next = LeagueOfScore(newCount);
    if (previous == nullptr || next == nullptr || previous->Name == next->Name) return;
    Raise(GameEvents::OnLeagueChanged, previous, next);
}

}  // namespace Vantu::Managers
