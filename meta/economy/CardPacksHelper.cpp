#include "core/managers/CardPacksHelper.h"

#include "core/app/IWalletService.h"
#include "core/app/Services.h"

#include <stdexcept>

namespace Vantu::Managers {
namespace {

/// The stored value from which a further pack would push the list past four.
constexpr int FULL_LEVEL_CARD_PACKS = 90000001;
constexpr int CODE_BASE = 100;
/// An unpacked list stops once the rest is only the leading 1 and one pack.
constexpr int LAST_PACK_BOUND = 1000;

int LevelCardPacks() {
    IWalletService* wallet = Services::Wallet();
    return wallet != nullptr ? wallet->InLevelReward(RewardType::CardsPack) : 0;
}

}  // namespace

void CardPacksHelper::AddLevelCardPack(int packCode) {
    IWalletService* wallet = Services::Wallet();
    if (wallet == nullptr) return;
    int packs = LevelCardPacks();
    if (packs < 2) packs = 1;
    if (packs >= FULL_LEVEL_CARD_PACKS) {
        throw std::logic_error("Adding more then 4 card packs per level is not supported");
    }
    wallet->SetLevelReward(RewardType::CardsPack, packs * CODE_BASE + packCode);
}

std::vector<int> CardPacksHelper::UnpackLevelCardPacks() {
    std::vector<int> codes;
    int packs = LevelCardPacks();
    while (true) {
        codes.push_back(packs % CODE_BASE);
        if (packs < LAST_PACK_BOUND) break;
        packs /= CODE_BASE;
    }
    return codes;
}

}  // namespace Vantu::Managers
