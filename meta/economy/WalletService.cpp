#include "meta/economy/WalletService.h"

#include "core/app/ISceneService.h"
#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/events/VEvent.h"
#include "core/managers/FeedbackManager.h"
#include "core/storage/GameStorage.h"
#include "core/storage/MissionsStorage.h"
#include "core/storage/Storages.h"
#include "core/util/EnumNames.h"
#include "core/util/Debug.h"
#include "core/util/ExtensionMethods.h"
#include "ui/widgets/icons/ObjectToBarKinds.h"

#include <engine/core/StaticSlot.h>

#include <stdexcept>
#include <string>

namespace Vantu {
namespace {

StaticSlot<WalletService*> g_instance("WalletService", nullptr);

bool InBattleScene() {
    ISceneService* scene = Services::Scene();
    return scene != nullptr && scene->IsGameScene();
}

/// The stored amount of the currency, null for one that is not stored.
int* StoredAmount(WalletType walletType) {
    GameStorage::GameStorageData& game = GameStorage::Data();
    switch (walletType) {
        case WalletType::Coins: return &game.Coins;
        case WalletType::Stars: return &game.Stars;
        case WalletType::Bricks: return &game.Bricks;
        case WalletType::Skipit: return &game.Skipits;
        case WalletType::Gems: return &game.Gems;
        case WalletType::PvpTickets: return &game.PvpTickets;
        case WalletType::MissionEnergy: return &MissionsStorage::Data().MissionEnergy;
        case WalletType::Cards:
        case WalletType::RaidPoint: return nullptr;
    }
    return nullptr;
}


void RaiseWalletAdded(WalletType walletType, int count) {
    switch (walletType) {
        case WalletType::Coins: Raise(GameEvents::OnWalletCoinsAdded, count); break;
        case WalletType::Stars: Raise(GameEvents::OnWalletStarsAdded, count); break;
        case WalletType::Bricks: Raise(GameEvents::OnWalletBricksAdded, count); break;
        case WalletType::Skipit: Raise(GameEvents::OnWalletSkipitsAdded, count); break;
        default: break;
    }
}

}  // namespace

IWalletService* WalletService::Instance() { return *g_instance; }

void WalletService::Awake() {
    g_instance = this;
}

void WalletService::OnDestroy() {
    if (*g_instance == this) g_instance = nullptr;
}

int WalletService::InLevelCount(RewardType rewardType) const {
    auto found = _inLevelRewards.find(rewardType);
    return found != _inLevelRewards.end() ? found->second : 0;
}

int WalletService::GetWallet(WalletType walletType, bool globalWalletCount) {
    // During a battle the bars show what this level earned, not the savings.
    if (!globalWalletCount && InBattleScene()) {
        if (walletType == WalletType::Coins) return InLevelCount(RewardType::Coins);
        if (walletType == WalletType::Bricks) return InLevelCount(RewardType::Bricks);
    }
    const int* stored = StoredAmount(walletType);
    return stored != nullptr ? *stored : 0;
}

void WalletService::AddWallet(WalletType walletType, CurrencyFlowReason flowReason, CurrencyFlowPlace flowPlace,
                              int count, bool silent) {
    // No leaderboard report of stars, counters or currency-flow report.
    // STAND-IN: economy
    (void)flowReason;
    (void)flowPlace;
    int* stored = StoredAmount(walletType);
    if (stored == nullptr) return;
    *stored = ExtensionMethods::AddUnchecked(*stored, count);
    if (walletType == WalletType::MissionEnergy) {
        Storages::Save<MissionsStorage>();
    } else {
        Storages::Save<GameStorage>();
    }
    if (!silent) RaiseWalletAdded(walletType, count);
}

bool WalletService::TryBuy(WalletType walletType, CurrencyFlowReason flowReason, CurrencyFlowPlace flowPlace,
                           int price) {
    // A negative price would be a gift through the till.
    if (price < 0) {
        Debug::LogWarning(::Format("Wallet: refused a negative price {0} for {1}", price, ToString(walletType)));
        return false;
    }
    if (GetWallet(walletType, true) < price) return false;
    AddWallet(walletType, flowReason, flowPlace, -price, true);
    Debug::LogFormat("Something buyed by {0} {1}", ToString(walletType), price);
    Managers::FeedbackManager::PlayBuySound();
    // The wallet counters refresh here once the economy's counters exist.
    if (walletType == WalletType::Skipit) Raise(GameEvents::OnSkipitUsed);
    return true;
}

WalletType WalletService::ToWalletType(RewardType rewardType) {
    switch (rewardType) {
        case RewardType::Coins: return WalletType::Coins;
        case RewardType::Bricks: return WalletType::Bricks;
        case RewardType::Skipit: return WalletType::Skipit;
        case RewardType::Gems: return WalletType::Gems;
        default: break;
    }
    // Asking for a reward no currency holds is the caller's mistake.
    throw std::logic_error(::Format("Can't convert {0} to WalletType!", EnumNames::NameOrNumber(rewardType)));
}

std::type_index WalletService::ObjectToBarTypeOf(WalletType walletType) {
    switch (walletType) {
        case WalletType::Coins: return typeid(UI::CoinToBarUI);
        case WalletType::Stars: return typeid(UI::StarToBarUI);
        case WalletType::Bricks: return typeid(UI::BrickToBarUI);
        case WalletType::Skipit: return typeid(UI::SkipitToBarUI);
        default: break;
    }
    throw std::logic_error(::Format("Can't get {0} to ObjectToBarType!", EnumNames::NameOrNumber(walletType)));
}

}  // namespace Vantu
