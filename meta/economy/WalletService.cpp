/*
 * Holds the player's stored currencies and the rewards earned in the current battle, and moves the
 * second into the first. Stored amounts change here through AddWallet, which computes the sum,
 * saves the matching storage and, unless silent, informs the counters and listeners. Battle
 * rewards gather in _inLevelRewards; a victory or defeat marks them as owed and copies them into a
 * saved payout record. OnClearScene pays them and clears the record, and OnInit pays a record left
 * behind before it resets the entries. The animated variants book the amount first and fly
 * afterwards.
 */
#include "meta/economy/WalletService.h"

#include "battle/flow/LevelData.h"
#include "core/app/IGameService.h"
#include "core/app/ILocationsService.h"
#include "core/app/ISceneService.h"
#include "core/app/Services.h"
#include "core/config/CastlesConfig.h"
#include "core/config/Configs.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/events/VEvent.h"
#include "core/managers/Analytics.h"
#include "core/managers/CardPacksHelper.h"
#include "core/managers/FeedbackManager.h"
#include "core/managers/InvasionsManager.h"
#include "core/managers/LevelsManager.h"
#include "core/services/ads/IAdsService.h"
#include "core/storage/BattlePayoutStorage.h"
#include "core/storage/GameStorage.h"
#include "core/storage/MissionsStorage.h"
#include "core/storage/Storages.h"
#include "core/util/Debug.h"
#include "core/util/EnumNames.h"
#include "core/util/ExtensionMethods.h"
#include "core/util/RectExtensions.h"
#include "entities/mortal/Tower.h"
#include "meta/config/MetaConfig.h"
#include "meta/economy/LeaderboardManager.h"
#include "meta/economy/WalletCounters.h"
#include "ui/widgets/counters/WalletMaster.h"
#include "ui/widgets/icons/ObjectToBarKinds.h"

#include <engine/core/Ref.h>
#include <engine/core/StaticSlot.h>
#include <engine/platform/Screen.h>
#include <engine/render/Camera.h>
#include <engine/ui/RectTransform.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <utility>

namespace Vantu {
namespace {

constexpr float TOWER_COINS_OFFSET_FACTOR = 25.0f;
/// The in-level rewards hold an entry for every reward kind up to this value.
constexpr int LAST_IN_LEVEL_REWARD = 100;

// Set in Awake and cleared in OnDestroy, so Instance gives null outside that span.
StaticSlot<WalletService*> g_instance("WalletService", nullptr);

bool InBattleScene() {
    ISceneService* scene = Services::Scene();
    return scene != nullptr && scene->IsGameScene();
}

bool IsTutorialLevels() {
    ILocationsService* locations = Services::Locations();
    return locations != nullptr && locations->IsTutorialLevels();
}

int PlayerLevel() {
    IGameService* game = Services::Game();
    // The running game's level comes first; without a game service the saved level stands in.
    return game != nullptr ? game->Level() : GameStorage::Data().Level;
}

/// The stored amount of the currency, null for one that is not stored.
int* StoredAmount(WalletType walletType) {
    // The pointers lead into the live storage data, so a write through them changes the amount at
    // once, but it reaches the disk only with a later Storages::Save.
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

// Gems, tickets, energy, cards and raid points have no event here and pass through the default
// case without notice.
void RaiseWalletAdded(WalletType walletType, int count) {
    switch (walletType) {
        case WalletType::Coins: Raise(GameEvents::OnWalletCoinsAdded, count); break;
        case WalletType::Stars: Raise(GameEvents::OnWalletStarsAdded, count); break;
        case WalletType::Bricks: Raise(GameEvents::OnWalletBricksAdded, count); break;
        case WalletType::Skipit: Raise(GameEvents::OnWalletSkipitsAdded, count); break;
        default: break;
    }
}

/// Raids multiply a revenge battle's bricks by the current revenge's factor.
float CurrentRevengeRewardFactor() { return Managers::InvasionsManager::GetCurrentRevengeRewardFactor(); }
bool IsRewardShouldBeMultiplied(RewardType rewardType) {
    return Managers::InvasionsManager::IsRewardShouldBeMultiplied(rewardType);
}

/// A point of the screen in pixels, as the canvas-space point the counters fly to.
Vector2 CanvasPoint(const Vector3& pixels) {
    const Vector3 point = RectExtensions::GetScreenPositionFromPixels3D(pixels);
    return {point.x, point.y};
}

Vector3 ScreenCentrePixels() {
    // The halves come from whole-number division: a width of 1125 gives 562.
    return {static_cast<float>(Screen::width() / 2), static_cast<float>(Screen::height() / 2), 0.0f};
}

}  // namespace

IWalletService* WalletService::Instance() { return *g_instance; }

void WalletService::Awake() {
    g_instance = this;
    // Each subscription here needs its counterpart in OnDestroy. The handlers are bound to this
    // object, and one left in the event would be called after the object is gone.
    ServicesEvents::OnVictory = ServicesEvents::OnVictory + HANDLER(this, WalletService::OnVictory);
    ServicesEvents::OnDefeat = ServicesEvents::OnDefeat + HANDLER(this, WalletService::OnDefeat);
    ServicesEvents::OnClearScene = ServicesEvents::OnClearScene + HANDLER(this, WalletService::OnClearScene);
    ServicesEvents::OnInit = ServicesEvents::OnInit + HANDLER(this, WalletService::OnInit);
    GameEvents::OnTowerCapturedByPlayer =
        GameEvents::OnTowerCapturedByPlayer + HANDLER(this, WalletService::OnTowerCapturedByPlayer);
}

void WalletService::OnDestroy() {
    ServicesEvents::OnVictory = ServicesEvents::OnVictory - HANDLER(this, WalletService::OnVictory);
    ServicesEvents::OnDefeat = ServicesEvents::OnDefeat - HANDLER(this, WalletService::OnDefeat);
    ServicesEvents::OnClearScene = ServicesEvents::OnClearScene - HANDLER(this, WalletService::OnClearScene);
    ServicesEvents::OnInit = ServicesEvents::OnInit - HANDLER(this, WalletService::OnInit);
    GameEvents::OnTowerCapturedByPlayer =
        GameEvents::OnTowerCapturedByPlayer - HANDLER(this, WalletService::OnTowerCapturedByPlayer);
    // Cleared only while it still names this object; if another service has run Awake in the
    // meantime, that one stays registered.
    if (*g_instance == this) g_instance = nullptr;
}

// ---- Stored wallets ---------------------------------------------------------

int WalletService::GetWallet(WalletType walletType, bool globalWalletCount) {
    // During a battle the bars show what this level earned, not the savings.
    if (!globalWalletCount && InBattleScene()) {
        if (walletType == WalletType::Coins) return InLevelReward(RewardType::Coins);
        if (walletType == WalletType::Bricks) return InLevelReward(RewardType::Bricks);
    }
    // Other currencies show their stored amount in battle too, and a currency without storage
    // reads as 0.
    const int* stored = StoredAmount(walletType);
    return stored != nullptr ? *stored : 0;
}

void WalletService::AddWallet(WalletType walletType, CurrencyFlowReason flowReason, CurrencyFlowPlace flowPlace,
                              int count, bool silent) {
    // Must ask for the savings. In a battle scene the displayed amount is the level's earnings:
    // with 500 saved and 30 earned, adding 10 to the latter would store 40 instead of 510.
    const int before = GetWallet(walletType, true);
    const int sum = ExtensionMethods::AddUnchecked(before, count);
    // Told before the new count is stored: the league change is announced
    // while the saved stars still are the old ones.
    if (walletType == WalletType::Stars) Managers::LeaderboardManager::StarsCountChanged(before, sum);
    // For cards and raid points there is nothing to store, yet the counter, the events and the
    // analytics entry below still get the count, with 0 as the amount before.
    if (int* stored = StoredAmount(walletType)) {
        *stored = sum;
        // Mission energy lives in a storage of its own. A currency kept in yet another storage
        // needs a branch here as well as a case in StoredAmount, or its change would not be saved.
        if (walletType == WalletType::MissionEnergy) {
            Storages::Save<MissionsStorage>();
        } else {
            Storages::Save<GameStorage>();
        }
    }
    // A silent change leaves the counter and the events to the caller; the analytics entry is made
    // either way.
    if (!silent) {
        AddUIWalletCount(walletType, count);
        RaiseWalletAdded(walletType, count);
    }
    Analytics::Track().TrackCurrencyFlow(walletType, flowReason, flowPlace, count, before);
}

bool WalletService::CanBuy(WalletType walletType, int price) {
    // Compared with the savings that pay, not the battle's counter the bars
    // show in a battle scene: a battle's few coins must neither block a
    // purchase the savings cover nor let the savings go below zero.
    return GetWallet(walletType, true) >= price;
}

bool WalletService::TryBuy(WalletType walletType, CurrencyFlowReason flowReason, CurrencyFlowPlace flowPlace,
                           int price) {
    // A negative price would be a gift through the till.
    if (price < 0) {
        Debug::LogWarning(::Format("Wallet: refused a negative price {0} for {1}", price, ToString(walletType)));
        return false;
    }
    // Cards and raid points read as 0, so any price above 0 fails here.
    if (!CanBuy(walletType, price)) return false;
    // Booked silently, because the counter is then set to the resulting amount by
    // UpdateUIWalletCount instead of being given the difference.
    AddWallet(walletType, flowReason, flowPlace, -price, true);
    Debug::LogFormat("Something buyed by {0} {1}", ToString(walletType), price);
    Managers::FeedbackManager::PlayBuySound();
    UpdateUIWalletCount(walletType);
    if (walletType == WalletType::Skipit) Raise(GameEvents::OnSkipitUsed);
    return true;
}

// ---- Counters -----------------------------------------------------------------

void WalletService::WalletChanged(WalletType walletType) {
    switch (walletType) {
        case WalletType::Coins: Raise(GameEvents::OnWalletCoinsCountChanged); break;
        case WalletType::Stars: Raise(GameEvents::OnWalletStarsCountChanged); break;
        case WalletType::Bricks: Raise(GameEvents::OnWalletBricksCountChanged); break;
        default: break;
    }
}

void WalletService::UpdateUIWalletCount(WalletType walletType) {
    if (UI::WalletMaster* counter = Managers::WalletCounters::Find(walletType)) {
        // Takes the displayed amount: in a battle scene the coin and brick counters get the
        // level's earnings, even when it was the savings that changed.
        counter->UpdateCount(GetWallet(walletType, false));
    }
    WalletChanged(walletType);
}

void WalletService::AddUIWalletCount(WalletType walletType, int count) {
    // Hands the counter the difference, whereas UpdateUIWalletCount hands it the whole amount.
    if (UI::WalletMaster* counter = Managers::WalletCounters::Find(walletType)) counter->AddCount(count);
    WalletChanged(walletType);
}

void WalletService::Fly(WalletType walletType, int count, Vector2 target, ::RectTransform* targetRect, bool inwards,
                        Callback callback, float offsetFactor, ProgressCallback incomeProgress, int particleCount) {
    // The caller's callback runs before the change event, so listeners already see its effects. It
    // is moved into the lambda and must not be used from the parameter afterwards.
    auto landed = [walletType, callback = std::move(callback)] {
        if (callback) callback();
        WalletChanged(walletType);
    };
    UI::WalletMaster* counter = Managers::WalletCounters::Find(walletType);
    if (counter == nullptr) {
        // Nothing to fly to: the caller still hears of the end.
        if (incomeProgress) incomeProgress(1.0f);
        // This runs before Fly returns, so a caller must have its own state ready before it starts
        // a flight.
        landed();
        return;
    }
    const auto flowType = inwards ? UI::WalletMaster::FlowType::In : UI::WalletMaster::FlowType::Out;
    // A target rectangle takes precedence; the point is used only when there is none.
    if (targetRect != nullptr) {
        counter->AnimatedWalletFlow(count, targetRect, flowType, landed, offsetFactor, std::move(incomeProgress),
                                    particleCount);
    } else {
        counter->AnimatedWalletFlow(count, target, flowType, landed, offsetFactor, std::move(incomeProgress),
                                    particleCount);
    }
}

void WalletService::AddAnimatedWallet(WalletType walletType, CurrencyFlowReason flowReason,
                                      CurrencyFlowPlace flowPlace, int count, Callback callback,
                                      ::RectTransform* screenStartRect, float offsetFactor, int particleCount) {
    Vector2 start = CanvasPoint(ScreenCentrePixels());
    // Without a start rectangle the flight begins at the centre of the screen.
    if (screenStartRect != nullptr) {
        const Vector3 anchored = RectExtensions::GetAnchoredScreenPosition3D(screenStartRect);
        start = {anchored.x, anchored.y};
    }
    // Booked and saved before the flight starts, so quitting while it runs loses nothing. The
    // callback therefore marks the landing, not the payment.
    AddWallet(walletType, flowReason, flowPlace, count, true);
    Fly(walletType, count, start, nullptr, true, std::move(callback), offsetFactor, {}, particleCount);
}

void WalletService::RemoveAnimatedWallet(WalletType walletType, CurrencyFlowReason flowReason,
                                         CurrencyFlowPlace flowPlace, int count, Callback callback,
                                         ::RectTransform* targetRect, float offsetFactor,
                                         ProgressCallback incomeProgress, int particleCount) {
    // Takes the amount without comparing it with the savings, so a caller that may lack the funds
    // has to ask CanBuy first. The count is passed in as a positive number and negated here.
    AddWallet(walletType, flowReason, flowPlace, -count, true);
    Fly(walletType, count, {}, targetRect, false, std::move(callback), offsetFactor, std::move(incomeProgress),
        particleCount);
}

void WalletService::RemoveAnimatedWallet(WalletType walletType, CurrencyFlowReason flowReason,
                                         CurrencyFlowPlace flowPlace, int count, Callback callback,
                                         Vector3 screenFinishPosition, float offsetFactor,
                                         ProgressCallback incomeProgress, int particleCount) {
    AddWallet(walletType, flowReason, flowPlace, -count, true);
    // Differs from the overload above only in its target, a fixed point on the screen instead of a
    // rectangle.
    Fly(walletType, count, {screenFinishPosition.x, screenFinishPosition.y}, nullptr, false, std::move(callback),
        offsetFactor, std::move(incomeProgress), particleCount);
}

void WalletService::AddWalletByReward(WalletType walletType, CurrencyFlowPlace flowPlace, int count,
                                      std::function<void(bool)> rewardedCallback, Callback onWalletAdded,
                                      ::RectTransform* screenStartRect) {
    IAdsService* ads = Services::Ads();
    // Held through a Ref because the advertisement closes later, when the rectangle may no longer
    // exist.
    Ref<::RectTransform> start = screenStartRect;
    auto closed = [this, walletType, flowPlace, count, rewardedCallback = std::move(rewardedCallback),
                   onWalletAdded = std::move(onWalletAdded), start](bool success) {
        if (success) {
            // Decided when the advertisement closes, not when it was requested. Without a start
            // rectangle the amount is still paid, and the counter is set directly instead of by a
            // flight.
            if (start.Get() != nullptr) {
                AddAnimatedWallet(walletType, CurrencyFlowReason::RewardedAd, flowPlace, count, onWalletAdded,
                                  start.Get(), 0.0f, 0);
            } else {
                AddWallet(walletType, CurrencyFlowReason::RewardedAd, flowPlace, count, true);
                UpdateUIWalletCount(walletType);
            }
        }
        if (rewardedCallback) rewardedCallback(success);
    };
    if (ads == nullptr) {
        // Without an ads service the caller gets its refusal at once instead of waiting for an
        // answer.
        closed(false);
        return;
    }
    // Copied before the original is moved into the handler, since the refusal below still needs a
    // callable version.
    auto refused = closed;
    const bool shown = ads->ShowRewarded(
        ads->GetWalletAdsPlace(walletType),
        Handler<bool>::Closure(this, ++_rewardedRequests, std::move(closed), "WalletService::AddWalletByReward"));
    // No advertisement to show never closes: the caller hears of it now.
    if (!shown) refused(false);
}

// ---- In-level rewards ---------------------------------------------------------

void WalletService::ResetInLevelRewards() {
    _inLevelRewards.clear();
    for (RewardType rewardType : EnumNames::Members(REWARD_TYPE_NAMES)) {
        const int value = static_cast<int>(rewardType);
        // Kinds with a value from 1 to 100 start with an entry of 0. Others get an entry only when
        // a reward of that kind is added or set.
        if (value > 0 && value <= LAST_IN_LEVEL_REWARD) _inLevelRewards[rewardType] = 0;
    }
}

void WalletService::AddLevelReward(RewardType rewardType, int count) {
    if (rewardType == RewardType::CardsPack) {
        throw std::logic_error(
            "Adding level card packs in WalletService is no longer supported. Please use CardPacksHelper instead");
    }
    // Tutorial levels earn no bricks; the reward is dropped before it reaches the entries or the
    // record.
    if (rewardType == RewardType::Bricks && IsTutorialLevels()) return;
    // Creates the entry with 0 if the reset left this kind out, so the sum below starts from a
    // defined value.
    int& entry = _inLevelRewards[rewardType];
    entry = ExtensionMethods::AddUnchecked(entry, count);
    // Has no effect until the battle is decided. From then on every addition rewrites the record,
    // so a reward that arrives after the result is covered too.
    KeepPayoutRecord();
}

void WalletService::SetLevelReward(RewardType rewardType, int count) {
    // Replaces the earned amount instead of adding to it, and does so for any kind, without the
    // checks made in AddLevelReward.
    _inLevelRewards[rewardType] = count;
    KeepPayoutRecord();
}

void WalletService::AddAnimatedInLevelReward(RewardType rewardType, int count, Callback callback,
                                             Vector3 screenStartPosition, float offsetFactor) {
    // Entered before the flight, so GetWallet already counts the reward while it is still on its
    // way.
    AddLevelReward(rewardType, count);
    Fly(RewardToWalletType(rewardType), count, {screenStartPosition.x, screenStartPosition.y}, nullptr, true,
        std::move(callback), offsetFactor, {}, 0);
}

void WalletService::MultiplyLevelReward(float multiplier) {
    // One multiplication per level: a second one would start from the amount already raised.
    // OnInit clears the flag for the next level.
    if (_levelRewardMultiplied) {
        Debug::LogWarning("Wallet: the level's coins were already multiplied");
        return;
    }
    _levelRewardMultiplied = true;
    const int before = InLevelReward(RewardType::Coins);
    const int after = ExtensionMethods::RoundToInt(static_cast<float>(before) * multiplier);
    // The entry takes the full product while the wallet gets only the difference: 200 coins times
    // 3 leave 600 in the entry and add 400 to the savings. This relies on OnClearScene having paid
    // the 200 already; a payout afterwards would add the whole 600 on top.
    _inLevelRewards[RewardType::Coins] = after;
    // INT_MIN has no positive counterpart in an int, so negating it would overflow; INT_MAX takes
    // its place.
    const int extra = ExtensionMethods::AddUnchecked(after, before == INT_MIN ? INT_MAX : -before);
    AddWallet(WalletType::Coins, CurrencyFlowReason::RewardedAd, GetCurrentLevelFlowType(), extra, true);
    Raise(GameEvents::OnEndLevelCoinsClaimed, extra);
}

CurrencyFlowPlace WalletService::GetCurrentLevelFlowType() {
    // Anything but a story level is booked as a PvP reward, whether won or lost.
    if (!Managers::LevelsManager::IsStoryLevel()) return CurrencyFlowPlace::PvPReward;
    IGameService* game = Services::Game();
    // A story level without a game service counts as lost.
    return game != nullptr && game->IsVictory() ? CurrencyFlowPlace::LevelReward : CurrencyFlowPlace::LevelLoseReward;
}

// ---- Battle results and payout ------------------------------------------------

void WalletService::OnVictory() {
    using Managers::LevelsManager;
    // Bricks for a win start at player level 3 and only on story levels.
    if (PlayerLevel() > 2 && LevelsManager::IsStoryLevel()) {
        if (const LevelData* level = LevelsManager::GetCurrentLevelData(false)) {
            AddLevelReward(RewardType::Bricks, level->BricksReward);
        }
    }
    if (LevelsManager::IsBonusLevel()) Managers::CardPacksHelper::AddLevelCardPack(1);
    if (LevelsManager::IsDefenseLevel()) {
        // Comes on top of the coins the level has already earned.
        AddLevelReward(RewardType::Coins, MetaConfig::DefenseLevelReward());
    }
    // Set after the rewards above, so their own calls to KeepPayoutRecord write nothing and the
    // record is saved once, complete.
    _payoutOwed = true;
    KeepPayoutRecord();
}

void WalletService::OnDefeat() {
    IGameService* game = Services::Game();
    const bool surrendered = game != nullptr && game->IsSurrender();
    // Players at levels 1 and 2 and those who surrender get no consolation coins. What they earned
    // during the battle is still recorded as owed below.
    if (PlayerLevel() > 2 && !surrendered) {
        const int winCoins = MetaConfig::LevelWinReward();
        const MetaConfig* meta = Configs::Get<MetaConfig>();
        // Without a loaded config the factor comes from a default-constructed MetaConfig.
        const float factor = meta != nullptr ? meta->DefeatGoldRewardFactor : MetaConfig{}.DefeatGoldRewardFactor;
        // With 100 coins for a win and a factor of 0.5, a defeat adds 50.
        AddLevelReward(RewardType::Coins, ExtensionMethods::RoundToInt(static_cast<float>(winCoins) * factor));
    }
    _payoutOwed = true;
    KeepPayoutRecord();
}

void WalletService::OnTowerCapturedByPlayer(Entities::Tower* tower) {
    IGameService* game = Services::Game();
    // A capture that decides the battle is told to the game service first;
    // captures while the fight goes on pay nothing here.
    if (game == nullptr || !game->IsBattleOver()) return;
    Vector3 pixels = ScreenCentrePixels();
    // Without a camera or a tower the coins start from the centre of the screen; the reward itself
    // is the same.
    if (::Camera* camera = ::Camera::main(); camera != nullptr && tower != nullptr) {
        pixels = camera->WorldToScreenPoint(tower->Position());
    }
    const Vector3 start = RectExtensions::GetScreenPositionFromPixels3D(pixels);
    // The battle is already decided here, so if the result has been handled before this capture,
    // the added coins also update the payout record.
    AddAnimatedInLevelReward(RewardType::Coins, MetaConfig::LevelWinReward(),
                             [] {}, start, TOWER_COINS_OFFSET_FACTOR);
}

int WalletService::RevengeExtra(RewardType rewardType) {
    if (!Managers::LevelsManager::IsRevengeLevel() || !IsRewardShouldBeMultiplied(rewardType)) return 0;
    const int before = InLevelReward(rewardType);
    // Only the part above the normal reward is returned: 10 bricks with a factor of 1.5 become 15,
    // so the extra is 5. Outside revenge levels, and for kinds that are not multiplied, it is 0.
    const int after = ExtensionMethods::RoundToInt(static_cast<float>(before) * CurrentRevengeRewardFactor());
    return ExtensionMethods::AddUnchecked(after, before == INT_MIN ? INT_MAX : -before);
}

void WalletService::KeepPayoutRecord() {
    // Before the result is known nothing is owed, so rewards earned during the fight cause no
    // save.
    if (!_payoutOwed) return;
    BattlePayoutStorage::BattlePayoutData& record = BattlePayoutStorage::Data();
    record.Unpaid = true;
    // The record is rebuilt from the entries on each call instead of being added to, so repeated
    // calls do not count a reward twice.
    record.Coins = InLevelReward(RewardType::Coins);
    record.Bricks = 0;
    if (!IsTutorialLevels()) record.Bricks = InLevelReward(RewardType::Bricks);
    // OnClearScene pays the base bricks and the revenge extra in two steps; the record holds their
    // sum, as PayUnpaidRecord pays bricks in one.
    record.Bricks = ExtensionMethods::AddUnchecked(record.Bricks, RevengeExtra(RewardType::Bricks));
    // Stored with the amounts because a later start can no longer tell which kind of battle this
    // was.
    record.FlowPlace = GetCurrentLevelFlowType();
    Storages::Save<BattlePayoutStorage>();
}

void WalletService::ClearPayoutRecord() {
    _payoutOwed = false;
    BattlePayoutStorage::BattlePayoutData& record = BattlePayoutStorage::Data();
    // Skips the save when no debt is on record.
    if (!record.Unpaid) return;
    record = {};
    Storages::Save<BattlePayoutStorage>();
}

void WalletService::PayUnpaidRecord() {
    // A copy, so the amounts being paid do not depend on the shared record, which
    // ClearPayoutRecord resets at the end.
    const BattlePayoutStorage::BattlePayoutData record = BattlePayoutStorage::Data();
    if (!record.Unpaid) return;
    Debug::LogFormat("Wallet: paying a battle left unpaid: {0} coins, {1} bricks", record.Coins, record.Bricks);
    AddWallet(WalletType::Coins, CurrencyFlowReason::Progression, record.FlowPlace, record.Coins, true);
    AddWallet(WalletType::Bricks, CurrencyFlowReason::Progression, record.FlowPlace, record.Bricks, true);
    ClearPayoutRecord();
}

void WalletService::OnClearScene() {
    // Taken once, so the coins and the bricks of a battle are booked under the same place.
    const CurrencyFlowPlace place = GetCurrentLevelFlowType();
    const int coins = InLevelReward(RewardType::Coins);
    // Pays the entry as it stands; the multiplied extra for revenge levels follows separately
    // below.
    AddWallet(WalletType::Coins, CurrencyFlowReason::Progression, place, coins, true);
    Raise(GameEvents::OnEndLevelCoinsClaimed, coins);
    if (!IsTutorialLevels()) {
        const int bricks = InLevelReward(RewardType::Bricks);
        AddWallet(WalletType::Bricks, CurrencyFlowReason::Progression, place, bricks, true);
        Raise(GameEvents::OnEndLevelBricksClaimed, bricks);
    }
    if (Managers::LevelsManager::IsRevengeLevel()) {
        for (auto& [rewardType, count] : _inLevelRewards) {
            if (!IsRewardShouldBeMultiplied(rewardType)) continue;
            // Must be read before the entry is raised, because RevengeExtra works from the entry:
            // once 10 had become 15, a factor of 1.5 would be applied to 15.
            const int extra = RevengeExtra(rewardType);
            // The entry now shows the full reward, while the wallet receives only the extra, as
            // the base amount was paid above.
            count = ExtensionMethods::AddUnchecked(count, extra);
            AddWallet(RewardToWalletType(rewardType), CurrencyFlowReason::Silent, GetCurrentLevelFlowType(), extra,
                      true);
        }
    }
    // Paid: the entries stay for the finish screen, the debt is gone.
    ClearPayoutRecord();
}

void WalletService::OnInit() {
    // A battle decided but never paid out (the app quit before the payout,
    // or the scene was left without it) is paid before its entries go.
    PayUnpaidRecord();
    // Cleared here as well, since PayUnpaidRecord returns early when there is no record and would
    // leave the flag as it was.
    _payoutOwed = false;
    _levelRewardMultiplied = false;
    ResetInLevelRewards();
    const MetaConfig* meta = Configs::Get<MetaConfig>();
    // The starting amounts go to players at level 1, and coins and gems are checked separately, so
    // a player who holds one still gets the other. An old battle has been paid by now, and its
    // coins count in this check.
    if (PlayerLevel() == 1 && meta != nullptr) {
        if (GameStorage::Data().Coins == 0) {
            AddWallet(WalletType::Coins, CurrencyFlowReason::Other, CurrencyFlowPlace::Other, meta->StartGold, true);
        }
        if (GameStorage::Data().Gems == 0) {
            AddWallet(WalletType::Gems, CurrencyFlowReason::Other, CurrencyFlowPlace::Other, meta->StartGems, true);
        }
    }
    // The changes above were silent, so the counters are brought up to date here, after the
    // entries have been reset.
    UpdateUIWalletCount(WalletType::Coins);
    UpdateUIWalletCount(WalletType::Stars);
    UpdateUIWalletCount(WalletType::Bricks);
}

// ---- Conversions ----------------------------------------------------------------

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

// Names the type of icon that flies to a currency's bar. Only these four currencies have one, and
// asking for another throws.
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

// The lenient counterpart of ToWalletType: it also accepts the two coin packs, does not know gems,
// and reports failure through its result instead of throwing.
bool WalletService::ConvertRewardToWalletType(RewardType rewardType, WalletType& walletType) {
    switch (rewardType) {
        case RewardType::Coins:
        case RewardType::CoinsSmallPack:
        case RewardType::CoinsBigPack: walletType = WalletType::Coins; return true;
        case RewardType::Bricks: walletType = WalletType::Bricks; return true;
        case RewardType::Skipit: walletType = WalletType::Skipit; return true;
        // The output is set to coins even on failure, so only the returned flag tells whether the
        // conversion holds.
        default: walletType = WalletType::Coins; return false;
    }
}

// Not a full inverse of ToWalletType: skipits and gems convert from reward to wallet there, but
// give None and false here.
bool WalletService::TryConvertWalletToRewardType(WalletType walletType, RewardType& rewardType) {
    switch (walletType) {
        case WalletType::Coins: rewardType = RewardType::Coins; return true;
        case WalletType::Bricks: rewardType = RewardType::Bricks; return true;
        default: rewardType = RewardType::None; return false;
    }
}

}  // namespace Vantu
