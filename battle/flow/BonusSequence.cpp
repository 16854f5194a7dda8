/*
 * Turns damage and deaths of registered coin chests into wallet rewards. Each handler looks its
 * entity up among the registered chests, works out an amount and hands it to EarnCoins, which adds
 * it to one shared pending count. SendCoinsToBar takes whole coins off that count and starts a
 * routine that credits the wallet. Chests have to be registered before their events arrive, or
 * those events pay nothing.
 */
#include "battle/flow/BonusSequence.h"

#include "core/app/IGameService.h"
#include "core/app/IWalletService.h"
#include "core/app/Services.h"
#include "core/config/CastlesConfig.h"
#include "core/events/GameEvents.h"
#include "core/util/RectExtensions.h"
#include "entities/mortal/CoinsChestObstacle.h"
#include "meta/castle/CastlesManager.h"

#include <engine/loop/Waits.h>
#include <engine/render/Camera.h>

#include <algorithm>
#include <cmath>

namespace Vantu::Flow {

using Entities::CoinsChestObstacle;
using Entities::MortalEntity;

namespace {

/// The coin budget of the level: the current castle's, read each time (the castle may change between levels).
float CoinsBudget() {
    return static_cast<float>(Managers::CastlesManager::GetCurrentCastleData().BonusLevelCoinsReward);
}

}  // namespace

void BonusSequence::AwakeInit() {
    LevelSequence::AwakeInit();
    Vantu::BonusSequence::SetInstance(this);
}

void BonusSequence::OnDestroy() {
    LevelSequence::OnDestroy();
    Vantu::BonusSequence::ClearInstance(this);
}

void BonusSequence::Subscribe() {
    LevelSequence::Subscribe();
    GameEvents::OnMortalEntityDied = GameEvents::OnMortalEntityDied + HANDLER(this, BonusSequence::OnMortalEntityDied);
    GameEvents::OnMortalEntityDamageReceived =
        GameEvents::OnMortalEntityDamageReceived + HANDLER(this, BonusSequence::OnMortalEntityDamageReceived);
    GameEvents::OnLevelTimerTick = GameEvents::OnLevelTimerTick + HANDLER(this, BonusSequence::OnLevelTimerTick);
}

void BonusSequence::Unsubscribe() {
    LevelSequence::Unsubscribe();
    GameEvents::OnMortalEntityDied = GameEvents::OnMortalEntityDied - HANDLER(this, BonusSequence::OnMortalEntityDied);
    GameEvents::OnMortalEntityDamageReceived =
        GameEvents::OnMortalEntityDamageReceived - HANDLER(this, BonusSequence::OnMortalEntityDamageReceived);
    GameEvents::OnLevelTimerTick = GameEvents::OnLevelTimerTick - HANDLER(this, BonusSequence::OnLevelTimerTick);
}

// Chests.

void BonusSequence::RegisterCoinsChest(CoinsChestObstacle* chest) {
    if (chest == nullptr) return;
    // Registering a chest twice keeps one entry, so its weight is not summed twice. An immortal
    // chest registered later takes over as the main one.
    if (RegisteredChest(chest) == nullptr) _coinsChests.emplace_back(chest);
    if (chest->IsImmortal()) _mainCoinsChest = Ref<CoinsChestObstacle>(chest);
    RecomputeWeights();
}

void BonusSequence::RecomputeWeights() {
    // Rebuilt from zero on each registration and left alone when a chest breaks, so shares do not
    // grow as chests go. Weights 1, 1 and 2 give 4, and the chests pay a quarter, a quarter and
    // half of the budget.
    _sumOfWeights = 0.0f;
    for (const Ref<CoinsChestObstacle>& ref : _coinsChests) {
        const CoinsChestObstacle* chest = ref.Get();
        if (chest != nullptr && !chest->IsImmortal()) _sumOfWeights += chest->CointsRewardWeight();
    }
}

CoinsChestObstacle* BonusSequence::RegisteredChest(const MortalEntity* entity) const {
    if (entity == nullptr) return nullptr;
    for (const Ref<CoinsChestObstacle>& ref : _coinsChests) {
        if (ref.Get() == entity) return ref.Get();
    }
    return nullptr;
}

std::vector<CoinsChestObstacle*> BonusSequence::CoinsChests() const {
    std::vector<CoinsChestObstacle*> chests;
    for (const Ref<CoinsChestObstacle>& chest : _coinsChests) {
        if (chest.Get() != nullptr) chests.push_back(chest.Get());
    }
    return chests;
}

// Targets.

bool BonusSequence::TryGetNearTarget(const Vector3& position, MortalEntity*& nearTarget) {
    (void)position;
    nearTarget = nullptr;
    for (const Ref<CoinsChestObstacle>& ref : _coinsChests) {
        CoinsChestObstacle* chest = ref.Get();
        if (chest == nullptr || !chest->IsAlive()) continue;
        // Strictly smaller: the first registered keeps a tie.
        if (nearTarget == nullptr || chest->Position().z < nearTarget->Position().z) nearTarget = chest;
    }
    return nearTarget != nullptr;
}

bool BonusSequence::TryGetNearTarget(MortalEntity* sender, MortalEntity*& nearTarget) {
    nearTarget = nullptr;
    return sender != nullptr && TryGetNearTarget(sender->Position(), nearTarget);
}

// Coins.

void BonusSequence::OnMortalEntityDamageReceived(MortalEntity* entity, float damage) {
    CoinsChestObstacle* chest = RegisteredChest(entity);
    if (chest == nullptr || !chest->IsImmortal()) return;
    // Paid per point of damage and not divided by the sum of weights: weight 0.01, budget 1000 and
    // damage 0.5 give 5 coins.
    EarnCoins(chest, chest->CointsRewardWeight() * CoinsBudget() * damage, false, 0.0f);
}

void BonusSequence::OnMortalEntityDied(MortalEntity* entity) {
    CoinsChestObstacle* chest = RegisteredChest(entity);
    if (chest == nullptr || chest->IsImmortal()) return;
    // Raised before the weight check, so listeners hear of the broken chest even when it pays
    // nothing.
    Raise(GameEvents::OnRecalculateGlobalTargets);
    // Weights that sum to nothing pay nothing rather than an infinite share.
    if (_sumOfWeights <= 0.0f) return;
    EarnCoins(chest, chest->CointsRewardWeight() / _sumOfWeights * CoinsBudget(), true, BROKEN_CHEST_SEND_DELAY);
}

void BonusSequence::EarnCoins(CoinsChestObstacle* chest, float count, bool immediatelySend, float delay) {
    // The amount joins the pending count even when it is sent at once, because SendCoinsToBar
    // subtracts what it sends. With 10 pending, a break worth 33.3 makes 43.3, sends 34 and leaves
    // 9.3. Blows send the whole part only: at budget 1000 the threshold is 25, so 25.6 sends 25
    // and keeps 0.6.
    _currentCoinsCount += count;
    if (immediatelySend) {
        SendCoinsToBar(chest, static_cast<int>(std::ceil(count)), delay);
    } else if (_currentCoinsCount > CoinsBudget() * SEND_THRESHOLD_SHARE) {
        SendCoinsToBar(_mainCoinsChest.Get(), static_cast<int>(std::floor(_currentCoinsCount)), delay);
    }
}

void BonusSequence::SendCoinsToBar(CoinsChestObstacle* chest, int count, float delay) {
    // Rounding up can ask for more than is pending, as 34 out of 33.3, so the count stops at zero.
    // It is lowered before the delay, or coins on their way could be sent a second time.
    _currentCoinsCount = std::max(0.0f, _currentCoinsCount - static_cast<float>(count));
    Vector3 pixels;
    ::Camera* camera = ::Camera::main();
    // Worked out now rather than after the delay, when the chest may be gone.
    if (camera != nullptr && chest != nullptr) pixels = camera->WorldToScreenPoint(chest->Position());
    const Vector3 start = RectExtensions::GetScreenPositionFromPixels3D(pixels);
    StartRoutine(FlyCoinsLater(start, count, delay));
}

Routine BonusSequence::FlyCoinsLater(Vector3 screenPosition, int count, float delay) {
    if (delay > 0.0f) co_await WaitForSeconds(delay);
    IWalletService* wallet = Services::Wallet();
    if (wallet == nullptr) co_return;
    wallet->AddAnimatedInLevelReward(RewardType::Coins, count, {}, screenPosition, COINS_OFFSET_FACTOR);
}

// The end of the level.

void BonusSequence::OnLevelTimerTick(int time) {
    if (time > TIMER_END_TICKS_FROM) return;
    Raise(GameEvents::OnBonusLevelTimerEndTick);
    // Ticks 9 to 0 raise the event above; the first tick at or below zero also ends the level, and
    // the flag keeps later ones from ending it twice.
    if (time > 0 || _timerEnded) return;
    _timerEnded = true;
    if (IGameService* game = Services::Game()) {
        game->BattleOver(false);
        game->Victory();
    }
    // A remainder of one coin or less is not sent; 1.2 goes out as 2 and the count drops to zero.
    if (_currentCoinsCount > 1.0f) {
        SendCoinsToBar(_mainCoinsChest.Get(), static_cast<int>(std::ceil(_currentCoinsCount)), 0.0f);
    }
}

}  // namespace Vantu::Flow
