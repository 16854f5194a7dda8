#pragma once
#include <string>

namespace Vantu::UI {

/// What the pre-battle popup shows of the two deck powers: the opponent's
/// power the level asks for, the power the player still lacks, the bot's
/// power range and how hard each looks.
struct PreBattlePowers {
    /// How a power compares, coloured by the popup.
    enum class Look { Neutral, Easy, Medium, Hard };

    /// The level's share of the bot's power, rounded (halves to even).
    int OpponentPower = 0;
    /// The opponent's power minus the player's as the player panels show it
    /// (rounded towards zero to a multiple of 5).
    int NeededPower = 0;
    /// The bot's power cut to hundreds, less and plus a hundred.
    int RangeMin = 0;
    int RangeMax = 0;
    Look OpponentLook = Look::Neutral;
    Look RangeLook = Look::Hard;

    /// `user` and `bot` are the deck powers, `powerDifference` the level's
    /// power gap in percent, `botStronger` whether the player falls short of it.
    static PreBattlePowers Calculate(int user, int bot, int powerDifference, bool botStronger);

    /// "{min} - {max}".
    std::string RangeText() const;
};

}  // namespace Vantu::UI
