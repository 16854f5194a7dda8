/*
 * Checks how opponents are picked and rated. A small JSON pool is written to a temporary data
 * folder and referenced from the config, and the avatars drawn by seed, at random or by index are
 * reduced to comparable tuples and matched against that pool. Other cases cover the fallback
 * without a pool, the story opponent and the rating formula. Several tests also compare the global
 * random state before and after, because drawing an opponent must not shift the sequence the game
 * itself uses.
 */
#include "meta/progress/AvatarsManager.h"

#include "battle/config/SmartBotConfig.h"
#include "core/config/Configs.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/managers/DifficultyManager.h"
#include "core/storage/GameStorage.h"
#include "core/storage/StatisticStorage.h"
#include "core/storage/StorageTypes.h"
#include "meta/config/AvatarsConfig.h"

#include "tests/support/ScenarioTest.h"
#include "tests/support/TempDataRoot.h"

#include <engine/math/Random.h>
#include <engine/resources/ScriptableObject.h>
#include <engine/serialization/TypeRegistry.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace Vantu;
using Vantu::Managers::AvatarsManager;
using Vantu::Managers::DifficultyManager;

namespace {

// Two countries with avatars (one of them without flags) and one without any.
constexpr const char* POOL = R"({"$class": "AvatarsData", "Countries": [
    {"CountryFlags": ["Flags/North", "Flags/NorthSea"], "AvatarInfos": [
        {"Name": "Eirik", "Avatar": "North/1", "IsVIP": true}, {"Name": "Liv", "Avatar": "North/2"},
        {"Name": "Aksel", "Avatar": "North/3"}]},
    {"CountryFlags": ["Flags/Empty"], "AvatarInfos": []},
    {"CountryFlags": [], "AvatarInfos": [{"Name": "Mason", "Avatar": "West/1"}, {"Name": "Ruby", "Avatar": "West/2"}]}]})";

using Look = std::tuple<std::string, std::string, std::string, bool>;

// Reduces an avatar to name, sprite, flag and badge. A tuple brings equality and ordering, so
// looks can be compared and kept in sets.
Look LookOf(const EnemyAvatarInfo& avatar) {
    return {avatar.GetName(), avatar.AvatarSprite, avatar.GetFlagSprite(), avatar.IsVIP()};
}

// Sets up the configs and a default opponent but no pool. Tests that want one call UsePool, and
// the fallback test writes its own.
class AvatarsOpponentsTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        RegisterStorageTypes();
        // The name has to match the "$class" tag in the JSON, by which the loader finds the type.
        TypeRegistry::RegisterAsset<AvatarsData>("AvatarsData");
        Configs::Set<Remote::RemoteVersionConfigs>(_versions.get());
        Configs::Set<AvatarsConfig>(_config.get());
        _data = std::make_unique<TestSupport::TempDataRoot>("vantu-avatars");
        // Pins the player's saved id, so whatever is derived from it is the same in every run.
        StatisticStorage::Statistic().RandomID = 4711;
        // The arguments run sprite, flag, name, badge, while a Look runs name, sprite, flag,
        // badge.
        _config->EnemyDefaultAvatar = EnemyAvatarInfo("Avatars/Enemy", "Flags/Unknown", "Enemy", false);
    }

    void UsePool() {
        _data->WriteResource("Data/Avatars/Pool", POOL);
        // The reference uses the same path as the file written above; the two must change
        // together.
        _config->AvatarsData = AssetRef<AvatarsData>("Data/Avatars/Pool");
    }

    /// Whether the look is one the pool can give: a listed avatar with a flag of its country.
    static bool FromPool(const Look& look) {
        // Stored without flags, because an avatar of this country may come with either of its two
        // flags. The flag is checked separately below.
        static const std::set<Look> north{{"Eirik", "North/1", "", true}, {"Liv", "North/2", "", false},
                                          {"Aksel", "North/3", "", false}};
        static const std::set<Look> west{{"Mason", "West/1", "", false}, {"Ruby", "West/2", "", false}};
        Look flagless = look;
        // Only the copy loses its flag; the original is still needed for the flag check.
        std::get<2>(flagless) = "";
        // Liv with "Flags/NorthSea" passes: without the flag she is in the northern set, and the
        // flag is one of its two. With an empty flag she fails.
        if (north.count(flagless) != 0) return std::get<2>(look) == "Flags/North" || std::get<2>(look) == "Flags/NorthSea";
        // Compares the whole look, so an avatar of the country without flags must have an empty
        // one. Mason with "Flags/North" is refused.
        return west.count(look) != 0;
    }

    std::unique_ptr<TestSupport::TempDataRoot> _data;
    std::unique_ptr<Remote::RemoteVersionConfigs> _versions =
        ScriptableObject::CreateInstance<Remote::RemoteVersionConfigs>();
    std::unique_ptr<AvatarsConfig> _config = ScriptableObject::CreateInstance<AvatarsConfig>();
};

TEST_F(AvatarsOpponentsTest, EqualSeedsGiveEqualOpponentsAndLeaveTheGamesRandomSequenceAlone) {
    UsePool();
    // Puts the global generator in a known state, which is compared again after all the draws.
    Random::InitState(99);
    const Random::State before = Random::state();
    std::set<Look> seen;
    // Zero, negative numbers and the largest int are included, as a seed may be any int.
    for (int seed : {0, 1, 7, -3, 123456, 2147483647}) {
        const Look first = LookOf(AvatarsManager::GetAvatarBySeed(seed));
        EXPECT_EQ(LookOf(AvatarsManager::GetAvatarBySeed(seed)), first) << "seed " << seed;
        EXPECT_TRUE(FromPool(first)) << "seed " << seed << ": " << std::get<0>(first);
        seen.insert(first);
    }
    EXPECT_EQ(Random::state(), before);
    EXPECT_GT(seen.size(), 1u) << "different seeds pick different opponents";
}

TEST_F(AvatarsOpponentsTest, RandomOpponentsComeFromTheCountriesThatHaveAvatarsWithTheirFlags) {
    UsePool();
    std::set<std::string> names;
    // Even with a chance of just 1 in 6 per draw, one given avatar would stay out of 200 draws
    // with a probability of about 1e-16, so the count of five below is not left to luck.
    for (int i = 0; i < 200; ++i) {
        const Look look = LookOf(AvatarsManager::GetRandomAvatar());
        ASSERT_TRUE(FromPool(look)) << std::get<0>(look) << " " << std::get<2>(look);
        names.insert(std::get<0>(look));
    }
    EXPECT_EQ(names.size(), 5u) << "every pool avatar turns up";
}

TEST_F(AvatarsOpponentsTest, TheIndexedListHoldsEveryPoolAvatarOnceAndWrapsAroundOnSharedObjects) {
    UsePool();
    // Keeps repeated names, so an avatar listed twice shows up in the comparison. The order of the
    // list is left open.
    std::multiset<std::string> names;
    for (int i = 0; i < 5; ++i) {
        const EnemyAvatarInfo& avatar = AvatarsManager::GetAvatarByIndex(i);
        EXPECT_TRUE(FromPool(LookOf(avatar))) << i;
        names.insert(avatar.GetName());
    }
    EXPECT_EQ(names, (std::multiset<std::string>{"Aksel", "Eirik", "Liv", "Mason", "Ruby"}));

    // Covers the first index past the end, negative ones on both sides of a full turn, and the
    // largest int.
    for (int index : {5, 12, -1, -5, -6, 2147483647}) {
        // In C++ the remainder takes the sign of the dividend, so -6 % 5 is -1; adding 5 and
        // reducing again gives 4. The first reduction also keeps the addition from overflowing for
        // 2147483647, which ends up at 2.
        const int wrapped = ((index % 5) + 5) % 5;
        // Compares addresses, not contents: an index and its wrapped form must give the very same
        // object.
        EXPECT_EQ(&AvatarsManager::GetAvatarByIndex(index), &AvatarsManager::GetAvatarByIndex(wrapped)) << index;
    }
    // The objects are shared: a badge set on one shows wherever it is drawn.
    const bool vip = AvatarsManager::GetAvatarByIndex(3).IsVIP();
    // Index 8 wraps to 3 in a list of five, so the badge set here is read back through the other
    // index.
    AvatarsManager::GetAvatarByIndex(8).SetVIP(!vip);
    EXPECT_EQ(AvatarsManager::GetAvatarByIndex(3).IsVIP(), !vip);
}

TEST_F(AvatarsOpponentsTest, WithoutPoolAvatarsEveryDrawGivesTheDefaultOpponent) {
    // The country has a flag but no avatars, so the file loads and still offers nobody to draw.
    _data->WriteResource("Data/Avatars/Pool",
                        R"({"$class": "AvatarsData", "Countries": [{"CountryFlags": ["Flags/X"], "AvatarInfos": []}]})");
    _config->AvatarsData = AssetRef<AvatarsData>("Data/Avatars/Pool");
    // The default opponent keeps the flag from the config, unlike the story opponent.
    const Look fallback{"Enemy", "Avatars/Enemy", "Flags/Unknown", false};
    EXPECT_EQ(LookOf(AvatarsManager::GetRandomAvatar()), fallback);
    EXPECT_EQ(LookOf(AvatarsManager::GetAvatarBySeed(3)), fallback);
    EXPECT_EQ(LookOf(AvatarsManager::GetAvatarByIndex(3)), fallback);
}

TEST_F(AvatarsOpponentsTest, TheStoryOpponentIsNamedAfterThePlayersLevelWithoutFlagOrBadge) {
    // The config gives this avatar a flag and a badge on purpose, so the check shows that both are
    // dropped. The "{0}" is replaced by the level, 17.
    _config->StoryAvatar = EnemyAvatarInfo("Avatars/Story", "Flags/Unknown", "Warlord {0}", true);
    GameStorage::Data().Level = 17;
    EXPECT_EQ(LookOf(AvatarsManager::GetStoryAvatar()), (Look{"Warlord 17", "Avatars/Story", "", false}));
    // The brace is never closed, so the text cannot be formatted. The name is returned unchanged
    // instead of failing.
    _config->StoryAvatar.Name = "Warlord {";
    EXPECT_EQ(AvatarsManager::GetStoryAvatar().GetName(), "Warlord {") << "a broken format shows as it stands";
}

TEST_F(AvatarsOpponentsTest, TheRatingScalesTheLeagueScoreByTheDeckRatingsPlusTheSpreadButNeverBelowTheOpponentsDeck) {
    auto bot = ScriptableObject::CreateInstance<SmartBot::SmartBotConfig>();
    Configs::Set<SmartBot::SmartBotConfig>(bot.get());
    // The deck ratings are read from the manager and not written down as numbers, so the
    // expectations follow the decks.
    const int player = DifficultyManager::GetPlayerDeckRating();
    const int enemy = DifficultyManager::GetEnemyDeckRating();
    // The player's rating is the divisor below.
    ASSERT_GT(player, 0);
    const struct {
        int stars;
        float spread;
    } cases[] = {{500, 3.0f}, {500, -7.5f}, {0, -10.0f}, {3, 0.0f}};
    for (const auto& c : cases) {
        GameStorage::Data().Stars = c.stars;
        // Equal bounds leave the random spread a single possible value, which makes the result
        // exact.
        bot->BotTrophies.TrophiesRandom = Vector2(c.spread, c.spread);
        const float scaled = static_cast<float>(enemy) / static_cast<float>(player) * static_cast<float>(c.stars);
        const int expected = std::max(static_cast<int>(std::floor(scaled + c.spread)), enemy);
        EXPECT_EQ(AvatarsManager::GetRating(), expected) << c.stars << " stars, spread " << c.spread;
        EXPECT_GE(AvatarsManager::GetRating(), enemy);
    }
    // A spread range draws within its bounds, from a generator of its own.
    GameStorage::Data().Stars = 1000;
    // The upper bound below holds as long as the enemy deck's rating does not lift the result
    // above it. With 1000 stars the scaled score is higher than that rating whenever the player's
    // deck is rated below 1000.
    bot->BotTrophies.TrophiesRandom = Vector2(-10.0f, 10.0f);
    const float scaled = static_cast<float>(enemy) / static_cast<float>(player) * 1000.0f;
    Random::InitState(5);
    const Random::State before = Random::state();
    std::set<int> ratings;
    for (int i = 0; i < 50; ++i) {
        const int rating = AvatarsManager::GetRating();
        // The bounds are rounded down in the same way as the rating, so a draw at either end still
        // passes.
        EXPECT_GE(rating, static_cast<int>(std::floor(scaled - 10.0f)));
        EXPECT_LE(rating, static_cast<int>(std::floor(scaled + 10.0f)));
        ratings.insert(rating);
    }
    EXPECT_GT(ratings.size(), 1u) << "the spread varies";
    EXPECT_EQ(Random::state(), before) << "the game's random sequence is left alone";
}

}  // namespace
