/*
 * Turns a rise index and a chest tier, or a unit level, into coin and card amounts. Values come
 * from fixed tables or from repeated multiplication, and RoundByGoogle then gives the grown ones
 * their round look. Products that may leave the int range are formed in 64 bits and clamped on the
 * way back. Nothing is stored between calls; only the chest queue reads outside state, namely the
 * chests config and the player's random identity, and the negative-tier card amount comes from the
 * inventory. The log method runs the same formulas, so its tables show what the game computes.
 */
#include "meta/progress/DorvCalculator.h"

#include "core/config/Configs.h"
#include "core/managers/InventoryManager.h"
#include "core/storage/StatisticStorage.h"
#include "core/types/EntityTypes.h"
#include "core/util/ArrayExtension.h"
#include "core/util/Debug.h"
#include "core/util/ExtensionMethods.h"
#include "meta/config/ChestsConfig.h"

#include <engine/math/Mathf.h>
#include <engine/text/Format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace Vantu::Managers {

namespace {

// Clamping works only on a product already formed in 64 bits, so every call widens one factor
// before multiplying.
constexpr auto Saturate = &ExtensionMethods::SaturateToInt;

// Every amount below is computed in single precision on purpose: the
// roundings land where they do because of it.
constexpr float HALF_UP_NUDGE = 0.0001f;
// Equal to the length of the win and gold tables, so the log stays within their listed entries.
constexpr int LOG_RISE_INDEXES = 11;
constexpr int LOG_UNIT_LEVELS = 9;
constexpr int LOG_UNIT_BASE_COST = 2000;

}  // namespace

// Works by counting steps of 10^digits, rounding that count and scaling back. With 2 digits, 2360
// becomes 23.6 steps, then 24, then 2400.
int DorvCalculator::RoundByGoogle(float value, int digits) {
    const float power = std::pow(10.0f, static_cast<float>(digits));
    // Negative digits give a power below 1 that rounds to 0; the floor of 1 prevents a division by
    // zero. GetRiseCards relies on this, passing -1 for tier 0.
    const int step = std::max(1, Mathf::RoundToInt(power));
    const float steps = value / static_cast<float>(step) + HALF_UP_NUDGE;
    return Saturate(static_cast<std::int64_t>(step) * Mathf::RoundToInt(steps));
}

// Each rounded result feeds the next step, so this differs from multiplying by a single power: 75
// raised twice by 1.5 in whole numbers goes 113, then 170, while 75 × 2.25 would round to 169.
int DorvCalculator::GetRiseValue(int value, float multiplier, int count, int digits) {
    for (int i = 0; i < count; ++i) value = RoundByGoogle(static_cast<float>(value) * multiplier, digits);
    return value;
}

int DorvCalculator::ExtendedEntry(const std::array<int, 11>& table, int index) {
    const int count = static_cast<int>(table.size());
    // Below the table is outside the economy; the first entry is the sound answer.
    if (index < 0) return table.front();
    if (index < count) return table[static_cast<std::size_t>(index)];
    // Index 11 is one step past the end and gives 2 × the last entry, index 12 gives 4 × and index
    // 13 gives 6 ×. The index is widened before the subtraction and the product, so even a huge
    // index reaches the clamp without overflowing.
    return Saturate(static_cast<std::int64_t>(table.back()) * 2 * (static_cast<std::int64_t>(index) - count + 1));
}

int DorvCalculator::GetRiseOfGoldDefault(int riseIndex) { return ExtendedEntry(baseGoldInChest, riseIndex); }

int DorvCalculator::GetRiseOfGold(int riseIndex, int chestIndex) {
    // Held in 64 bits so that the tier multiples below cannot overflow before they are clamped. At
    // rise index 0 the tiers give 3650, 14600, 58400 and 175200.
    const std::int64_t tier0 = GetRiseOfGoldDefault(riseIndex);
    switch (chestIndex) {
        case 1: return Saturate(tier0 * 4);
        case 2: return Saturate(tier0 * 16);
        case 3: return Saturate(tier0 * 48);
        default: return static_cast<int>(tier0);
    }
}

// Rise indexes 0 to 3 give 75, 113, 170 and 255; a negative index keeps 75, as no step runs.
int DorvCalculator::GetRiseOfCardsDefault(int riseIndex) {
    return GetRiseValue(baseCardsInChest, 1.5f, riseIndex, 0);
}

// A rarer tier has a smaller factor and so holds more cards, in the ratio of tier 0's factor to
// its own. At rise index 0 the tiers hold 75, 275, 1100 and 2700 cards.
int DorvCalculator::GetRiseCards(int riseIndex, int chestIndex) {
    if (chestIndex < 0) return InventoryManager::GetUnitCardsNeededCount(MortalEntityType::Knight, -1);
    // Past the last tier there is no factor; such a chest counts as tier 0.
    if (chestIndex >= static_cast<int>(chestFactors.size())) chestIndex = 0;
    const float base = static_cast<float>(GetRiseOfCardsDefault(riseIndex));
    const float cards = (chestFactors[0] * base) * (1.0f / chestFactors[static_cast<std::size_t>(chestIndex)]);
    // The tier also selects the rounding: tiers 0 and 1 use whole cards, tier 2 tens, tier 3
    // hundreds. Tier 3 at rise index 0 is about 2737.5, which becomes 2700.
    const int rounded = RoundByGoogle(cards, chestIndex - 1);
    if (chestIndex != 1) return rounded;
    // Tier 1 is rounded a second time, to fives: 273.75 became 274 above, and 274 / 5 = 54.8
    // rounds to 55, giving 275.
    return Saturate(5 * static_cast<std::int64_t>(Mathf::RoundToInt(static_cast<float>(rounded) / 5.0f)));
}

int DorvCalculator::GetRiseCardsByWin(int riseIndex) { return ExtendedEntry(baseCardsByWin, riseIndex); }

// A victory worth 15 gives 7.5, which the nudge in RoundByGoogle takes to 8.
int DorvCalculator::GetRiseCardsByLose(int riseIndex) {
    return RoundByGoogle(static_cast<float>(GetRiseCardsByWin(riseIndex)) * 0.5f, 0);
}

std::vector<int> DorvCalculator::GetChestsQueue(int leagueIndex) {
    std::vector<int> queue;
    const ChestsConfig* config = Configs::Get<ChestsConfig>();
    if (config == nullptr || leagueIndex < 0 ||
        leagueIndex >= static_cast<int>(config->GachaChestsByLeague.size())) {
        return queue;
    }
    const std::vector<int>& counts = config->GachaChestsByLeague[static_cast<std::size_t>(leagueIndex)].ChestsByIndex;
    for (int kind = 0; kind < static_cast<int>(counts.size()); ++kind) {
        // Kinds are laid out in order before the shuffle: counts of 2, 0 and 1 give 0, 0, 2. A
        // count of zero or less adds nothing.
        for (int i = 0; i < counts[static_cast<std::size_t>(kind)]; ++i) queue.push_back(kind);
    }
    // Added as unsigned: a random identity near the int limit wraps, never overflows.
    const auto seed = static_cast<std::uint32_t>(leagueIndex) +
                      static_cast<std::uint32_t>(StatisticStorage::Statistic().RandomID);
    ArrayExtension::Shuffle(queue, static_cast<int>(seed));
    return queue;
}

// Levels 1 to 5 come from the table. Beyond it each level takes 1.2 times the previous cost,
// rounded at half size and then doubled, which keeps the results even: levels 6 to 9 cost 12, 14,
// 16 and 20.
int DorvCalculator::GetRiseUnitCardsCost(int level) {
    static constexpr std::array<int, 5> FIRST_LEVELS{3, 5, 7, 9, 10};
    if (level >= 1 && level <= 5) return FIRST_LEVELS[static_cast<std::size_t>(level - 1)];
    int cards = FIRST_LEVELS.back();
    for (int i = 5; i < level; ++i) cards = Saturate(2 * static_cast<std::int64_t>(RoundByGoogle(
                                                             static_cast<float>(cards) * 1.2f * 0.5f, 0)));
    return cards;
}

// Level 1 takes no step and returns the base cost unrounded. From a base of 2000, levels 2 to 4
// cost 2400, 2800 and 3300, each rounded to hundreds before the next rise.
int DorvCalculator::GetRiceUnitCoinsCost(int level, int baseCost) {
    return GetRiseValue(baseCost, 1.18f, level - 1, 2);
}

void DorvCalculator::PrintCalculationLog() {
    std::string gold = "Chest gold rewards by dorv\n";
    std::string cards = "Chest card rewards by dorv\n";
    std::string battles = "Cards by win and lose by dorv\n";
    for (int i = 0; i < LOG_RISE_INDEXES; ++i) {
        gold += Format("{0} --- {1} --- {2} --- {3}\n", GetRiseOfGold(i, 0), GetRiseOfGold(i, 1),
                       GetRiseOfGold(i, 2), GetRiseOfGold(i, 3));
        cards += Format("{0} --- {1} --- {2} --- {3}\n", GetRiseCards(i, 0), GetRiseCards(i, 1),
                        GetRiseCards(i, 2), GetRiseCards(i, 3));
        battles += Format("{0} --- {1}\n", GetRiseCardsByWin(i), GetRiseCardsByLose(i));
    }

    std::string gacha = "Chest indexes gacha for current league by dorv\n";
    const ChestsConfig* config = Configs::Get<ChestsConfig>();
    // Without a config the league count is 0, so the gacha table is logged with its heading alone.
    const int leagues = config != nullptr ? static_cast<int>(config->GachaChestsByLeague.size()) : 0;
    for (int league = 0; league < std::min(leagues, LOG_RISE_INDEXES); ++league) {
        for (int kind : GetChestsQueue(league)) gacha += Format("{0} ", kind);
        gacha += "\n";
    }

    std::string units = "Cards & Cost by unit level\n";
    for (int level = 1; level <= LOG_UNIT_LEVELS; ++level) {
        units += Format("{0} --- {1}\n", GetRiseUnitCardsCost(level), GetRiceUnitCoinsCost(level, LOG_UNIT_BASE_COST));
    }

    Debug::Log(gold);
    Debug::Log(cards);
    Debug::Log(gacha);
    Debug::Log(battles);
    Debug::Log(units);
}

}  // namespace Vantu::Managers
