/*
 * Turns two deck powers into the figures and difficulty looks of a pre-battle comparison, in one
 * pass without stored state.
 */
#include "battle/screens/PreBattlePowers.h"

#include "core/util/ExtensionMethods.h"

namespace Vantu::UI {

namespace {

/// Within this factor of the player's power the range looks of medium difficulty.
constexpr float MEDIUM_RANGE_FACTOR = 1.3f;
/// Half the width of the shown power range.
constexpr int RANGE_HALF_WIDTH = 100;

}  // namespace

// With user 1234, bot 1560 and powerDifference 80, OpponentPower is 1248, NeededPower is 1248 -
// 1230 = 18 and the range is 1400 to 1600. NeededPower is zero or negative once the player has
// enough.
PreBattlePowers PreBattlePowers::Calculate(int user, int bot, int powerDifference, bool botStronger) {
    PreBattlePowers powers;
    powers.OpponentPower =
        ExtensionMethods::RoundToInt(static_cast<float>(powerDifference) / 100.0f * static_cast<float>(bot));
    powers.NeededPower = powers.OpponentPower - (user - user % 5);

    const int hundreds = bot / 100 * 100;
    powers.RangeMin = hundreds - RANGE_HALF_WIDTH;
    powers.RangeMax = hundreds + RANGE_HALF_WIDTH;

    if (user > bot) {
        powers.OpponentLook = Look::Easy;
    } else if (botStronger) {
        powers.OpponentLook = Look::Hard;
    } else {
        powers.OpponentLook = Look::Neutral;
    }

    // Compares with the cut power, not the exact one: user 1520 against bot 1560 gives an Easy
    // range although OpponentLook is not Easy.
    if (hundreds < user) {
        powers.RangeLook = Look::Easy;
    } else if (static_cast<float>(user) * MEDIUM_RANGE_FACTOR > static_cast<float>(hundreds)) {
        powers.RangeLook = Look::Medium;
    } else {
        powers.RangeLook = Look::Hard;
    }
    return powers;
}

std::string PreBattlePowers::RangeText() const { return ExtensionMethods::Format("{0} - {1}", RangeMin, RangeMax); }

}  // namespace Vantu::UI
