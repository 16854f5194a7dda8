#pragma once
// The economy formulas of chests: the coins and cards a chest of each tier
// holds, the cards a victory or a defeat is worth, the chest order a league
// hands out, and the unit upgrade cost curves of the debug tables. Every
// amount grows with a rise index, which callers set to the player's league
// index. The tables are part of the program, not configuration.

#include <array>
#include <vector>

namespace Vantu::Managers {

class DorvCalculator {
public:
    /// Share of each chest tier (0 to 3) in the card economy.
    static constexpr std::array<float, 4> chestFactors{0.73f, 0.2f, 0.05f, 0.02f};
    /// Cards of a victory by rise index 0 to 10.
    static constexpr std::array<int, 11> baseCardsByWin{15, 20, 35, 60, 120, 300, 700, 2000, 5000, 12000, 30000};
    /// Coins of a tier-0 chest by rise index 0 to 10.
    static constexpr std::array<int, 11> baseGoldInChest{3650,   6000,   12600,  23900,  43500,  77500,
                                                         141000, 253000, 453000, 806000, 1434000};
    /// Cards of a tier-0 chest at rise index 0: five victories' worth.
    static constexpr int baseCardsInChest = baseCardsByWin[0] * 5;

    /// The managers' bootstrap calls it; the tables are constants, so there
    /// is nothing to set up.
    static void Init() {}

    /// Rounds to a multiple of 10^`digits` (whole numbers for `digits` ≤ 0).
    /// A nudge of 0.0001 before rounding sends exact halves up, not to even;
    /// it works in single precision, so from 2048 steps on it is lost and
    /// halves go to even again. Results beyond the int range saturate.
    static int RoundByGoogle(float value, int digits);
    /// `value` multiplied by `multiplier` `count` times, rounded by
    /// RoundByGoogle after each step. A count of 0 or less keeps the value.
    static int GetRiseValue(int value, float multiplier, int count, int digits);

    /// Coins of a tier-0 chest. Past the table the last entry grows linearly:
    /// one past it doubles, two past it quadruples.
    static int GetRiseOfGoldDefault(int riseIndex);
    /// Coins of a chest: tiers 1 to 3 hold 4, 16 and 48 times tier 0; any
    /// other tier counts as tier 0.
    static int GetRiseOfGold(int riseIndex, int chestIndex);

    /// Cards of a tier-0 chest: half as many again per rise index.
    static int GetRiseOfCardsDefault(int riseIndex);
    /// Cards of a chest: tier 0 in whole cards, tier 1 in fives, tier 2 in
    /// tens, tier 3 in hundreds. A negative tier gives the cards the knight
    /// needs for its next upgrade; a tier above 3 counts as tier 0.
    static int GetRiseCards(int riseIndex, int chestIndex);

    /// Cards of a victory, extended past the table as the coins are.
    static int GetRiseCardsByWin(int riseIndex);
    /// Cards of a defeat: half a victory's, halves going up.
    static int GetRiseCardsByLose(int riseIndex);

    /// The league's chest order: each chest kind k as often as the league's
    /// gacha counts say, shuffled with a seed of the league and the player's
    /// random identity, so one player always meets the same order. Empty for
    /// a league the config does not hold, or without a chests config.
    static std::vector<int> GetChestsQueue(int leagueIndex);

    /// Cards of a unit upgrade by unit level.
    static int GetRiseUnitCardsCost(int level);
    /// Coins of a unit upgrade by unit level, from the level-1 cost.
    static int GetRiceUnitCoinsCost(int level, int baseCost);

    /// Writes the debug tables of all the above to the debug log.
    static void PrintCalculationLog();

private:
    /// Entry `index` of a table; past its end the last entry times
    /// 2 × (steps past the end), saturating at the int range.
    static int ExtendedEntry(const std::array<int, 11>& table, int index);
};

}  // namespace Vantu::Managers
