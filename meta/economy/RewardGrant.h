#pragma once
#include "core/types/EntityTypes.h"
#include "core/types/MetaTypes.h"
#include "meta/RewardData.h"

#include <functional>

class RectTransform;

namespace Vantu::Managers {

/// Hands one reward that is not a card to the player: currencies to the
/// wallet, with the icons' flight into their counter, boosters as spell
/// uses, PvP tickets and raid points to their wallets. The items reward
/// popup grants through it when the player claims, and the rewards queue
/// when no such popup is filed.
class RewardGrant {
public:
    /// Grants `reward` and runs `onLanded` once, when its icons have landed
    /// or at once. The icons fly from `flightStart` (the screen's centre
    /// without one). False, with nothing granted and the fault logged, for a
    /// kind nothing can take (shields, until the raids keep them; cards and
    /// other kinds the queue hands out itself).
    static bool Grant(const RewardData& reward, CurrencyFlowReason flowReason, CurrencyFlowPlace flowPlace,
                      ::RectTransform* flightStart, std::function<void()> onLanded);
    /// The spell whose uses a booster adds; None for any other kind.
    static MortalEntityType BoosterSpell(RewardType rewardType);
};

}  // namespace Vantu::Managers
