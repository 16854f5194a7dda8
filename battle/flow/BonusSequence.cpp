#include "battle/flow/BonusSequence.h"

#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "entities/mortal/CoinsChestObstacle.h"

#include <algorithm>
#include <limits>

namespace Vantu::Flow {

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
    GameEvents::OnLevelTimerTick = GameEvents::OnLevelTimerTick + HANDLER(this, BonusSequence::OnLevelTimerTick);
}

void BonusSequence::Unsubscribe() {
    LevelSequence::Unsubscribe();
    GameEvents::OnLevelTimerTick = GameEvents::OnLevelTimerTick - HANDLER(this, BonusSequence::OnLevelTimerTick);
}

void BonusSequence::RegisterCoinsChest(Entities::CoinsChestObstacle* chest) {
    if (chest == nullptr) return;
    const bool listed = std::any_of(_coinsChests.begin(), _coinsChests.end(),
                                    [chest](const Ref<Entities::CoinsChestObstacle>& c) { return c.Get() == chest; });
    if (!listed) _coinsChests.emplace_back(chest);
}

std::vector<Entities::CoinsChestObstacle*> BonusSequence::CoinsChests() const {
    std::vector<Entities::CoinsChestObstacle*> chests;
    for (const Ref<Entities::CoinsChestObstacle>& chest : _coinsChests) {
        if (chest.Get() != nullptr) chests.push_back(chest.Get());
    }
    return chests;
}

bool BonusSequence::TryGetNearTarget(const Vector3& position, Entities::MortalEntity*& nearTarget) {
    nearTarget = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const Ref<Entities::CoinsChestObstacle>& ref : _coinsChests) {
        Entities::CoinsChestObstacle* chest = ref.Get();
        if (chest == nullptr || !chest->IsAlive()) continue;
        const float distance = (chest->Position() - position).sqrMagnitude();
        if (distance < best) {
            best = distance;
            nearTarget = chest;
        }
    }
    return nearTarget != nullptr;
}

bool BonusSequence::TryGetNearTarget(Entities::MortalEntity* sender, Entities::MortalEntity*& nearTarget) {
    nearTarget = nullptr;
    return sender != nullptr && TryGetNearTarget(sender->Position(), nearTarget);
}

void BonusSequence::OnLevelTimerTick(int time) {
    if (time > 0 || _timerEnded) return;
    _timerEnded = true;
    IGameService* game = Services::Game();
    if (game == nullptr) return;
    game->BattleOver(true);
    game->Victory();
}

}  // namespace Vantu::Flow
