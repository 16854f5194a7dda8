#include "entities/mortal/EntityDamageGoldReward.h"

#include "core/app/IWalletService.h"
#include "core/app/Services.h"
#include "core/config/CastlesConfig.h"
#include "core/services/tweens/TweenExtensions.h"
#include "core/services/tweens/TweensHost.h"
#include "core/util/RectExtensions.h"
#include "entities/combat/AttackCommand.h"
#include "entities/mortal/MortalEntity.h"
#include "meta/castle/CastlesManager.h"

#include <engine/core/Transform.h>
#include <engine/platform/Screen.h>
#include <engine/render/Camera.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vantu::Entities {
namespace {

// Float sums of many blows land a hair short of the whole health; a share
// this close to 1 is the whole, so a chest broken by the player alone pays
// every coin of its worth.
constexpr float WHOLE_SHARE_TOLERANCE = 1e-4f;

float CastleReward(GoldRewardType type) {
    const Configs::RewardSettings& rewards = Managers::CastlesManager::GetCurrentCastleData().Rewards;
    switch (type) {
        case GoldRewardType::SmallBunch: return static_cast<float>(rewards.CoinsSmallBunch);
        case GoldRewardType::BigBunch: return static_cast<float>(rewards.CoinsBigBunch);
        case GoldRewardType::SmallAndBigBunches:
            return static_cast<float>(rewards.CoinsSmallBunch) + static_cast<float>(rewards.CoinsBigBunch);
    }
    return 0.0f;
}

/// Where the coins start their flight, in canvas space: the entity's place
/// on screen, or the middle of the screen without a camera.
Vector3 CoinsStartPoint(const MortalEntity* entity) {
    Vector3 pixels(static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f, 0.0f);
    if (const ::Camera* camera = ::Camera::main(); camera != nullptr && entity != nullptr) {
        pixels = camera->WorldToScreenPoint(entity->transform()->position());
    }
    return RectExtensions::GetScreenPositionFromPixels3D(pixels);
}

void PayCoins(int count, Vector3 startPoint) {
    IWalletService* wallet = Services::Wallet();
    if (wallet == nullptr) return;  // a world without the economy earns nothing
    wallet->AddAnimatedInLevelReward(RewardType::Coins, count, nullptr, startPoint,
                                     EntityDamageGoldReward::COINS_OFFSET_FACTOR);
}

}  // namespace

void EntityDamageGoldReward::Awake() {
    MortalEntity* entity = GetComponent<MortalEntity>();
    _entity = entity;
    if (entity == nullptr) return;
    entity->OnHited += HANDLER(this, EntityDamageGoldReward::OnHited);
    entity->OnDamageReceivedFrom += HANDLER(this, EntityDamageGoldReward::OnDamageReceivedFrom);
    entity->OnKilledByEntity += HANDLER(this, EntityDamageGoldReward::OnKilledByEntity);
    entity->OnStatsInited += HANDLER(this, EntityDamageGoldReward::OnStatsInited);
}

void EntityDamageGoldReward::OnDestroy() {
    Detach();
    Entity::OnDestroy();
}

void EntityDamageGoldReward::Detach() {
    MortalEntity* entity = _entity.Get();
    if (entity == nullptr) return;
    entity->OnHited -= HANDLER(this, EntityDamageGoldReward::OnHited);
    entity->OnDamageReceivedFrom -= HANDLER(this, EntityDamageGoldReward::OnDamageReceivedFrom);
    entity->OnKilledByEntity -= HANDLER(this, EntityDamageGoldReward::OnKilledByEntity);
    entity->OnStatsInited -= HANDLER(this, EntityDamageGoldReward::OnStatsInited);
}

void EntityDamageGoldReward::OnStatsInited() {
    const MortalEntity* entity = _entity.Get();
    if (entity == nullptr) return;
    _maxHitPoints = entity->EntityData.MaxBaseHitPoints();
    _currentGoldReward = CastleReward(_goldReward);
    _currentCoinsCount = 0.0f;
    _hittedByPlayer = 0.0f;
    _sentCoins = 0;
    _killed = false;
    _blowByPlayer = false;
}

void EntityDamageGoldReward::OnHited(Vector3 point, AttackCommand* command) {
    (void)point;
    _blowByPlayer = command != nullptr && command->HasSenderArmy() && command->SenderArmyType() == ArmyType::Player;
}

void EntityDamageGoldReward::OnDamageReceivedFrom(float damage, MortalEntity* attacker) {
    (void)attacker;  // its side now may not be the side it struck for
    const bool byPlayer = _blowByPlayer;
    _blowByPlayer = false;
    if (!byPlayer || damage <= 0.0f) return;
    _hittedByPlayer += damage;
    // Without earn-by-hit the damage waits for the death, unless the death
    // was already told.
    if (!_earnByHit && !_killed) return;
    EarnCoins(EarnedByPlayer() - static_cast<float>(_sentCoins) - _currentCoinsCount, _killed);
}

void EntityDamageGoldReward::OnKilledByEntity(MortalEntity* entity, MortalEntity* killer) {
    (void)entity;
    (void)killer;
    _killed = true;
    // With earn-by-hit this adds nothing and sends what is pending; without
    // it, it adds the player's share of the whole reward.
    EarnCoins(EarnedByPlayer() - static_cast<float>(_sentCoins) - _currentCoinsCount, true);
}

float EntityDamageGoldReward::EarnedByPlayer() const {
    if (_maxHitPoints <= 0.0f) return 0.0f;
    float share = std::min(_hittedByPlayer / _maxHitPoints, 1.0f);
    if (share > 1.0f - WHOLE_SHARE_TOLERANCE) share = 1.0f;
    return _currentGoldReward * share;
}

void EntityDamageGoldReward::EarnCoins(float count, bool immediately) {
    _currentCoinsCount = std::max(_currentCoinsCount + count, 0.0f);
    if (immediately || _currentCoinsCount > BATCH_SHARE * _currentGoldReward) {
        SendCoinsToBar(static_cast<int>(std::floor(_currentCoinsCount)));
    }
}

void EntityDamageGoldReward::SendCoinsToBar(int count) {
    if (count <= 0) return;
    _currentCoinsCount = std::max(_currentCoinsCount - static_cast<float>(count), 0.0f);
    _sentCoins += count;
    const Vector3 startPoint = CoinsStartPoint(_entity.Get());
    ITweenable* host = Services::TweensHost();
    if (host == nullptr) {
        PayCoins(count, startPoint);  // no host to wait on: pay now rather than never
        return;
    }
    TweenExtensions::TweenSequence(
        host, {TweenExtensions::TweenDelay(host, std::numeric_limits<float>::min()),
               TweenExtensions::TweenCallback(host, [count, startPoint] { PayCoins(count, startPoint); })});
}

}  // namespace Vantu::Entities
