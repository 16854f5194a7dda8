/*
 * Describes one blow and works out the damage it does to a given receiver. The constructor copies
 * the sender's numbers, because a blow may land after its sender has died or its object has
 * entered another use. GetDamage prefers the sender's current numbers while that same life lasts
 * and falls back to the copies afterwards. Side-scaled damage dealers also get a factor derived
 * from the average power of their side's deck.
 */
#include "entities/combat/AttackCommand.h"

#include "core/managers/BotsManager.h"
#include "core/app/BattleSequence.h"
#include "core/util/Debug.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/mortal/Tower.h"
#include "entities/units/MortalEntitySettings.h"
#include "entities/units/StatsManager.h"
#include "core/managers/CastleLootingManager.h"
#include "core/managers/InventoryManager.h"

#include <engine/core/RecyclingAllocator.h>
#include <engine/math/Mathf.h>

#include <algorithm>

namespace Vantu::Entities {

namespace {

/// Receivers whose destruction no upgrade of the attacker speeds up.
bool TakesBaseDamage(const MortalEntity* receiver) {
    // Neutrality is checked first and outweighs the type, so a neutral entity of any type takes
    // base damage.
    if (receiver->IsNeutralEntity()) return true;
    switch (receiver->GetMortalEntityType()) {
        case MortalEntityType::ObstacleBuilding:
        case MortalEntityType::SpawnBuilding:
        case MortalEntityType::CoinsChest:
        case MortalEntityType::Building:
            return true;
        case MortalEntityType::Tower:
            // Towers take base damage only while castle looting is in progress, and the attacker's
            // full damage otherwise.
            return Managers::CastleLootingManager::IsCastleLootingInProgress();
        default:
            return false;
    }
}

/// Damage dealers that scale with their side's deck rather than their own level.
bool ScalesWithSidePower(MortalEntityType senderType) {
    switch (senderType) {
        case MortalEntityType::CastleDefence:
        case MortalEntityType::FireballSpell:
        case MortalEntityType::MeteorSpell:
        case MortalEntityType::ArrowsHeilSpell:
            return true;
        default:
            return false;
    }
}

// Bounds the walk in GetStatsMultiplierByPower, which might otherwise never pass the average if
// the power does not grow.
constexpr int MAX_PROGRESSION_STEPS = 99;

}  // namespace

AttackCommand::AttackCommand(MortalEntity* sender, float damageFactor, float ovveridedDamage)
    : DamageFactor(damageFactor), OvveridedDamage(ovveridedDamage), _sender(sender) {
    if (sender == nullptr) return;
    // Identifies this use of the sender's object, so that a later use of the same object is not
    // taken for the one that struck.
    _senderUse = sender->UseIndex();
    _hasSenderArmy = sender->TryGetArmyType(_senderArmyType);
    _senderType = sender->GetMortalEntityType();
    _senderPosition = sender->Position();
    _attackPower = sender->GetDamage();
    _baseModifiedAttackPower = sender->GetDamageBaseModified();
    _damageModifiers = sender->EntityData.CurrentStats.DamageModifiers;
}

std::shared_ptr<AttackCommand> AttackCommand::Make(MortalEntity* sender, float damageFactor, float ovveridedDamage) {
    return std::allocate_shared<AttackCommand>(RecyclingAllocator<AttackCommand>{}, sender, damageFactor,
                                               ovveridedDamage);
}

std::shared_ptr<AttackCommand> AttackCommand::Share() {
    // A command already held by a shared_ptr hands out that same ownership. One that is not, such
    // as a local variable, has nothing to lock and is copied, so later changes to the original do
    // not reach the copy.
    if (std::shared_ptr<AttackCommand> owner = weak_from_this().lock()) return owner;
    return std::allocate_shared<AttackCommand>(RecyclingAllocator<AttackCommand>{}, *this);
}

bool AttackCommand::IsSenderInSameUse() const {
    MortalEntity* sender = _sender.Get();
    return sender != nullptr && sender->UseIndex() == _senderUse;
}

Vector3 AttackCommand::SenderPosition() const {
    // Being dead does not matter here: the object's own position is used until its use changes,
    // then the position at the time of the blow.
    return IsSenderInSameUse() ? _sender.Get()->Position() : _senderPosition;
}

const MortalEntity* AttackCommand::LiveSender() const {
    // Stricter than SenderPosition, as the sender must also be alive for its current numbers to
    // count.
    if (!IsSenderInSameUse()) return nullptr;
    const MortalEntity* sender = _sender.Get();
    return sender->IsAlive() ? sender : nullptr;
}

float AttackCommand::GetDamage(const MortalEntity* receiver) const {
    // A positive override wins over everything, including a null receiver, and takes neither
    // DamageFactor nor the multiplier. Zero or less means there is no override.
    if (OvveridedDamage > 0.0f) return OvveridedDamage;
    if (receiver == nullptr) return 0.0f;
    const MortalEntityType receiverType = receiver->GetMortalEntityType();
    // The living sender's numbers now; the copy once that life has ended.
    const MortalEntity* live = LiveSender();
    const float multiplier = live != nullptr ? live->GetDamageMultiplier(receiverType)
                                             : DamageMultiplierFor(_damageModifiers, receiverType);
    const float baseModified = live != nullptr ? live->GetDamageBaseModified() : _baseModifiedAttackPower;
    // Checked before side scaling, so a spell against a building gets no deck factor. With a base
    // of 100, a DamageFactor of 1.5 and a multiplier of 2, the result is 300.
    if (TakesBaseDamage(receiver)) return baseModified * DamageFactor * multiplier;
    // The side is always the one of the blow: a side switch of the sender's
    // object belongs to another use.
    if (ScalesWithSidePower(_senderType))
        return baseModified * GetStatsMultiplierByPower(_senderArmyType) * DamageFactor * multiplier;
    const float attackPower = live != nullptr ? live->GetDamage() : _attackPower;
    return attackPower * DamageFactor * multiplier;
}

// Walks the Knight's level progression until its power passes the average card power of the side,
// and returns the stats factor gathered on the way. Every side other than Player uses the bot's
// deck.
float AttackCommand::GetStatsMultiplierByPower(ArmyType armyType) {
    int deckPower = 0;
    int cardsCount = 0;
    if (armyType == ArmyType::Player) {
        deckPower = Managers::InventoryManager::GetUserDeckPower();
        cardsCount = static_cast<int>(Managers::InventoryManager::GetDeckUnits().size());
    } else {
        deckPower = Managers::InventoryManager::GetBotDeckPower();
        cardsCount = static_cast<int>(Managers::BotsManager::PredictSmartBotCards().size());
    }
    // Whole-number division drops the remainder: a deck power of 100 over 8 cards gives 12. An
    // empty deck gives 0 instead of dividing by zero.
    const int average = cardsCount == 0 ? 0 : deckPower / cardsCount;

    // The progression and power fields are the asset's whatever the level,
    // so the Knight's settings give the player's Knight numbers without
    // asking the inventory for a level the walk does not read.
    const MortalEntityStats& knight = Managers::StatsManager::GetSettings(MortalEntityType::Knight)->Stats;
    const Vector2 progression = knight.GeometricProgressionMultiplier;
    const Vector2 powerProgression = knight.GeometricProgressionPowerMultiplier;
    float power = static_cast<float>(knight.PowerRating);
    float multiplier = 1.0f;
    for (int i = 1; i <= MAX_PROGRESSION_STEPS; ++i) {
        // Moves from the x factor to the y factor over the first ProgressionLevelsLerp steps: with
        // 10, step 5 blends at 0.5, and from step 10 on y applies alone.
        const float blend = std::clamp(static_cast<float>(i) / knight.ProgressionLevelsLerp, 0.0f, 1.0f);
        power *= Mathf::Lerp(powerProgression.x, powerProgression.y, blend);
        multiplier *= Mathf::Lerp(progression.x, progression.y, blend);
        // Tested after both products, so the step that passes the average still counts. From power
        // 100 with factors of 1.1 for power and 1.05 for stats, an average of 115 takes two steps
        // (110, then 121) and gives 1.1025.
        if (power > static_cast<float>(average)) break;
    }
    Debug::LogFormat("StatsMultByAveragePower - stats multiplier {0}, avgPower {1}, army type {2}", multiplier,
                     average, ToString(armyType));
    return multiplier;
}

bool AttackCommand::TryGetDefaultSender(MortalEntity* target, MortalEntity*& sender) {
    // Cleared first, so every false return leaves the caller with null rather than an old pointer.
    sender = nullptr;
    IBattleSequence* sequence = BattleSequence::Instance();
    if (sequence == nullptr || target == nullptr) return false;
    Tower* tower = nullptr;
    // A tower near the target stands in as the sender, and a null tower counts as failure even if
    // the lookup reports success.
    if (!sequence->TryGetNearTower(target, tower) || tower == nullptr) return false;
    sender = tower;
    return true;
}

}  // namespace Vantu::Entities
