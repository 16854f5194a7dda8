#include "meta/progress/AvatarsManager.h"

#include "battle/config/SmartBotConfig.h"
#include "core/app/PlayerLevel.h"
#include "core/config/Configs.h"
#include "core/managers/DifficultyManager.h"
#include "core/managers/StatisticManager.h"
#include "meta/config/AvatarsConfig.h"
#include "meta/economy/LeaderboardManager.h"

#include <engine/core/StaticSlot.h>
#include <engine/math/Random.h>
#include <engine/math/SeededRandom.h>
#include <engine/text/Format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Vantu::Managers {

namespace {

// The opponents' list the leaderboard draws from, shuffled once per run.
StaticSlot<std::vector<EnemyAvatarInfo>> g_enemyAvatarInfos("AvatarsManager.enemyAvatarInfos");
// What GetAvatarByIndex hands out while the list is empty.
StaticSlot<EnemyAvatarInfo> g_fallbackAvatar("AvatarsManager.fallbackAvatar");
// The ratings' spread has a generator of its own: showing an opponent's
// rating must not shift the draws of the battles and rewards that follow.
StaticSlot<std::optional<SeededRandom>> g_ratingRandom("AvatarsManager.ratingRandom");

/// Uniform between the two bounds (either order).
float RatingSpread(float from, float to) {
    std::optional<SeededRandom>& generator = *g_ratingRandom;
    if (!generator.has_value()) generator.emplace(StatisticManager::GetUserRandomID());
    return from + (to - from) * static_cast<float>(generator->NextDouble());
}

const AvatarsConfig* Config() { return Configs::Get<AvatarsConfig>(); }

EnemyAvatarInfo DefaultOpponent() {
    const AvatarsConfig* config = Config();
    return config != nullptr ? config->EnemyDefaultAvatar : EnemyAvatarInfo{};
}

/// The pool's countries that have avatars to draw: a country without any
/// would leave nothing to pick.
std::vector<const AvatarsData::CountryData*> DrawableCountries() {
    std::vector<const AvatarsData::CountryData*> countries;
    const AvatarsConfig* config = Config();
    const AvatarsData* pool = config != nullptr ? config->AvatarsData.Get() : nullptr;
    if (pool == nullptr) return countries;
    for (const AvatarsData::CountryData& country : pool->Countries) {
        if (!country.AvatarInfos.empty()) countries.push_back(&country);
    }
    return countries;
}

/// `draw(n)` is a uniform index below n (n > 0). A country without flags
/// gives an opponent without a flag.
template <typename Draw>
EnemyAvatarInfo DrawOpponent(const std::vector<const AvatarsData::CountryData*>& countries, Draw draw) {
    const AvatarsData::CountryData& country = *countries[static_cast<std::size_t>(draw(countries.size()))];
    const AvatarsData::AvatarInfo& entry =
        country.AvatarInfos[static_cast<std::size_t>(draw(country.AvatarInfos.size()))];
    const std::vector<std::string>& flags = country.CountryFlags;
    std::string flag = flags.empty() ? std::string() : flags[static_cast<std::size_t>(draw(flags.size()))];
    return EnemyAvatarInfo(entry.Avatar, std::move(flag), entry.Name, entry.IsVIP);
}

/// Every pool avatar with a flag of its country, then ordered by a key below
/// 100 drawn per avatar (stable among equal keys); all from one generator
/// seeded by the user random id, so a save gets the same list on every run.
void BuildEnemyAvatarInfos() {
    const AvatarsConfig* config = Config();
    const AvatarsData* pool = config != nullptr ? config->AvatarsData.Get() : nullptr;
    if (pool == nullptr) return;
    SeededRandom generator(StatisticManager::GetUserRandomID());
    std::vector<EnemyAvatarInfo> avatars;
    for (const AvatarsData::CountryData& country : pool->Countries) {
        const int flagCount = static_cast<int>(country.CountryFlags.size());
        for (const AvatarsData::AvatarInfo& entry : country.AvatarInfos) {
            std::string flag;
            if (flagCount > 0) flag = country.CountryFlags[static_cast<std::size_t>(generator.Next(flagCount))];
            avatars.emplace_back(entry.Avatar, std::move(flag), entry.Name, entry.IsVIP);
        }
    }
    std::vector<std::pair<int, std::size_t>> keys;
    keys.reserve(avatars.size());
    for (std::size_t i = 0; i < avatars.size(); ++i) keys.emplace_back(generator.Next(100), i);
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<EnemyAvatarInfo>& list = *g_enemyAvatarInfos;
    list.clear();
    list.reserve(avatars.size());
    for (const auto& key : keys) list.push_back(std::move(avatars[key.second]));
}

}  // namespace

void AvatarsManager::Init() {
    BuildEnemyAvatarInfos();
    if (AvatarsStorage::Data().UserName.empty()) {
        SaveUserName(DefaultUserName());
        if (const PlayerAvatarInfo* avatar = GetUserDefaultAvatar()) SaveUserAvatar(*avatar);
    }
}

EnemyAvatarInfo AvatarsManager::GetBotAvatar() {
    const AvatarsConfig* config = Config();
    return config != nullptr ? config->BotAvatar : EnemyAvatarInfo{};
}

EnemyAvatarInfo AvatarsManager::GetStoryAvatar() {
    const AvatarsConfig* config = Config();
    if (config == nullptr) return {};
    std::string name;
    try {
        name = ::Format(config->StoryAvatar.Name, PlayerLevel());
    } catch (const std::exception&) {
        // A name that is no valid format is shown as it stands.
        name = config->StoryAvatar.Name;
    }
    return EnemyAvatarInfo(config->StoryAvatar.AvatarSprite, std::string(), std::move(name), false);
}

EnemyAvatarInfo AvatarsManager::GetRandomAvatar() {
    const std::vector<const AvatarsData::CountryData*> countries = DrawableCountries();
    if (countries.empty()) return DefaultOpponent();
    return DrawOpponent(countries, [](std::size_t count) { return Random::Range(0, static_cast<int>(count)); });
}

EnemyAvatarInfo AvatarsManager::GetAvatarBySeed(int seed) {
    const std::vector<const AvatarsData::CountryData*> countries = DrawableCountries();
    if (countries.empty()) return DefaultOpponent();
    SeededRandom generator(seed);
    return DrawOpponent(countries, [&generator](std::size_t count) { return generator.Next(static_cast<int>(count)); });
}

EnemyAvatarInfo& AvatarsManager::GetAvatarByIndex(int index) {
    std::vector<EnemyAvatarInfo>& list = *g_enemyAvatarInfos;
    // Built at start-up; a run whose config came later builds it on first use.
    if (list.empty()) BuildEnemyAvatarInfos();
    if (list.empty()) {
        *g_fallbackAvatar = DefaultOpponent();
        return *g_fallbackAvatar;
    }
    const int count = static_cast<int>(list.size());
    return list[static_cast<std::size_t>(((index % count) + count) % count)];
}

int AvatarsManager::GetRating() {
    // The deck rating is at least 1; the guard keeps a broken one from dividing by zero.
    const int player = std::max(DifficultyManager::GetPlayerDeckRating(), 1);
    const int enemy = DifficultyManager::GetEnemyDeckRating();
    const int score = LeaderboardManager::GetUserScore();
    float spread = 0.0f;
    if (const SmartBot::SmartBotConfig* bot = Configs::Get<SmartBot::SmartBotConfig>()) {
        spread = RatingSpread(bot->BotTrophies.TrophiesRandom.x, bot->BotTrophies.TrophiesRandom.y);
    }
    const float scaled = static_cast<float>(enemy) / static_cast<float>(player) * static_cast<float>(score);
    const double rating = std::floor(static_cast<double>(scaled + spread));
    const int clamped = static_cast<int>(std::clamp(rating, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
    return std::max(clamped, enemy);
}

}  // namespace Vantu::Managers
