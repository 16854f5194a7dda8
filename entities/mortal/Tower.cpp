// A tower's registration, health, hits, invasion, loot mode, destruction and game over.
#include "entities/mortal/Tower.h"

#include "core/app/BattleSequence.h"
#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/LevelsManager.h"
#include "core/util/Debug.h"
#include "core/util/ExtensionMethods.h"
#include "entities/effects/EffectObject.h"
#include "entities/combat/AttackCommand.h"
#include "entities/framework/CharacterManager.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyExtensions.h"
#include "entities/units/Character.h"
#include "meta/economy/LeaderboardManager.h"

#include <engine/animation/Animation.h>
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>

#include <string>
#include <vector>

namespace Vantu::Entities {

void Tower::Start() {
    Building::Start();
    // Without a battle sequence the tower is not registered, and HasTowersAliveByArmy answers
    // false for both sides.
    if (IBattleSequence* sequence = BattleSequence::Instance()) sequence->RegisterTower(this);
}

void Tower::Subscribe() {
    Building::Subscribe();
    const Handler<> onGameOver = HANDLER(this, Tower::OnGameOver);
    // Never twice, however often the tower is taken or set up.
    ServicesEvents::OnGameOver = ServicesEvents::OnGameOver - onGameOver;
    ServicesEvents::OnGameOver = ServicesEvents::OnGameOver + onGameOver;
}

void Tower::Unsubscribe() {
    Building::Unsubscribe();
    ServicesEvents::OnGameOver = ServicesEvents::OnGameOver - HANDLER(this, Tower::OnGameOver);
}

namespace {

/// The game's current level number; 0 when no game runs (no level's rules apply).
int CurrentLevel() {
    const IGameService* game = Services::Game();
    return game != nullptr ? game->Level() : 0;
}

}  // namespace

bool Tower::IsTutorialLevel() {
    const int level = CurrentLevel();
    // Level 0, which stands for no running game, is not a tutorial.
    return level == 1 || level == 2;
}

bool Tower::HasTowersAliveByArmy(Vantu::ArmyType armyType) {
    IBattleSequence* sequence = BattleSequence::Instance();
    return sequence != nullptr && sequence->HasTowersAliveByArmy(armyType);
}

float Tower::TowerHealth() const {
    const Managers::LeaderboardManager::League* league = Managers::LeaderboardManager::GetUserLeague();
    if (league == nullptr) {
        Debug::LogWarning("Tower: no league gives the tower health of " + gameObject()->name());
        // RegisterArmyController passes this on as the maximum hit points.
        return 0.0f;
    }
    // The multiplier depends on ArmyType, so the side must be set before this is called.
    float health = AttackCommand::GetStatsMultiplierByPower(ArmyType) * static_cast<float>(league->TowerHealth);
    const int level = CurrentLevel();
    // Only the first two levels scale and round the health; the others keep the product as it is.
    if (level == 1) health = static_cast<float>(ExtensionMethods::RoundToInt(health * FIRST_LEVEL_HEALTH_FACTOR));
    if (level == 2) health = static_cast<float>(ExtensionMethods::RoundToInt(health * SECOND_LEVEL_HEALTH_FACTOR));
    return health;
}

void Tower::RegisterArmyController(ArmyController* controller) {
    // Set ahead of the base registration because TowerHealth reads it just below.
    if (controller != nullptr) ArmyType = controller->ArmyType();
    MortalEntityStats stats;
    stats.MaxHitPoints = TowerHealth();
    // Qualified, because Tower::InitStats ignores its argument: a tower's health is set here and
    // nowhere else by its caller.
    MortalEntity::InitStats(stats);
    InvadeApplyVisual(controller, _invaded);
    Building::RegisterArmyController(controller);
    RegisterCastleDefenders(controller);
}

void Tower::InitStats(const MortalEntityStats& /*stats*/) {}

// A tower in loot mode counts as alive even after its hit points have run out.
bool Tower::IsAlive() const { return _towerLootMode || MortalEntity::IsAlive(); }

float Tower::GetHitPoints() const { return EntityData.CurrentHitPoints; }

void Tower::Hit(AttackCommand& attackCommand) {
    MortalEntity::Hit(attackCommand);
    if (!attackCommand.HasSenderArmy()) return;
    Vantu::ArmyType ownArmy = Vantu::ArmyType::Neutral;
    // When the tower's own side cannot be read, the blow counts as hostile.
    const bool sameSide = TryGetArmyType(ownArmy) && attackCommand.SenderArmyType() == ownArmy;
    // Zero damage still plays the impact; negative damage does not.
    if (!sameSide && attackCommand.GetDamage(this) >= 0.0f) PlayHitImpact();
}

void Tower::OnKilledBy(AttackCommand& attackCommand) {
    HideBars();
    // The side of the blow, which a pooled sender may have changed since.
    Invade(ArmyExtensions::GetArmyController(attackCommand.SenderArmyType()));
    // Has to follow Invade, which may switch on loot mode or hand a capturable tower back.
    // TrySetTowerDestroyed leaves both kinds standing.
    TrySetTowerDestroyed();
    MortalEntity::OnKilledBy(attackCommand);
    ResetFeedback();
}

void Tower::Invade(ArmyController* invadeArmy) {
    _invaded = true;
    // Fetched before the removal, since the events at the end need the side the tower was on.
    ArmyController* controller = GetArmyController();
    if (controller != nullptr) controller->RemoveEntity(this);
    // Back on the side it already had, not the invader's, at full health.
    if (_capturable) Managers::CharacterManager::DistributeEntity(this, ArmyType);
    TryEnableTowerLootMode();
    OnInvadeByArmy.Invoke(invadeArmy);
    Raise(GameEvents::OnTowerCaptured, this);
    Raise(GameEvents::OnRecalculateGlobalTargets);
    if (controller == nullptr) return;
    // This is the side that lost the tower, hence the crossing: an Enemy tower raises the
    // captured-by-player event. Any other side raises neither.
    const Vantu::ArmyType side = controller->ArmyType();
    if (side == Vantu::ArmyType::Enemy) {
        Raise(GameEvents::OnTowerCapturedByPlayer, this);
    } else if (side == Vantu::ArmyType::Player) {
        Raise(GameEvents::OnTowerCapturedByEnemy, this);
    }
}

void Tower::TryEnableTowerLootMode() {
    // Loot mode is for a side's last tower, outside the tutorial levels and never for the Player.
    // On level 3 the Enemy's last tower enters it; on level 2 the same tower goes on to be
    // destroyed unless it is capturable.
    if (IsTutorialLevel() || HasTowersAliveByArmy(ArmyType) || ArmyType == Vantu::ArmyType::Player) return;
    PlayAnimation(TOWER_LOOTING_ANIMATION_ID);
    SetEffectPlaying(_lootingParticles.Get(), true);
    _towerLootMode = true;
}

void Tower::TrySetTowerDestroyed() {
    // Both OnKilledBy and OnGameOver come here; the _destroyed test keeps the events and effects
    // from running twice in one use.
    if (_capturable || _towerLootMode || _destroyed) return;
    Die();
    HideBars();
    _destroyed = true;
    SetEffectPlaying(_destroyParticles.Get(), true);

    Raise(GameEvents::OnTowerDestroyed, this);
    ArmyController* controller = GetArmyController();
    if (controller != nullptr && controller->ArmyType() == Vantu::ArmyType::Enemy) {
        Raise(GameEvents::OnTowerDestroyedByPlayer, this);
    }
    // On a default level, the fall of a side's last tower throws back the characters of both
    // armies.
    if (Managers::LevelsManager::IsDefaultLevel() && !HasTowersAliveByArmy(ArmyType)) {
        PushAwayCharacters(Vantu::ArmyType::Enemy);
        PushAwayCharacters(Vantu::ArmyType::Player);
    }
    OnDestroyed.Invoke();
}

void Tower::PushAwayCharacters(Vantu::ArmyType armyType) {
    ArmyController* army = ArmyExtensions::GetArmyController(armyType);
    if (army == nullptr) return;
    const Vector3 origin = Position();
    // A copy: a push may end a character's use and take it off the list.
    const std::vector<Ref<Character>> characters = army->AllCharacters();
    for (const Ref<Character>& entry : characters) {
        Character* character = entry.Get();
        if (character == nullptr) continue;
        const Vector3 offset = character->Position() - origin;
        // A character standing almost on the tower's position has no usable direction, so it is
        // only thrown upwards. Otherwise the length is dropped: an offset of (3, 0, 4) gives (0.6,
        // 0, 0.8), and distance does not weaken the push.
        const Vector3 direction = offset.magnitude() < 1e-5f ? Vector3::zero() : offset.normalized();
        character->ApplyInteractionVelocity(direction * PUSH_AWAY_FORCE + Vector3::up() * PUSH_AWAY_UP_FORCE);
    }
}

void Tower::OnGameOver() {
    if (GetHitPoints() <= 0.0f) {
        // Cleared first, because TrySetTowerDestroyed returns at once while loot mode is on. This
        // is how a looted tower finally falls.
        _towerLootMode = false;
        TrySetTowerDestroyed();
    }
    // Reached by towers that still stand as well, so looting effects and animations stop for all
    // of them at the end.
    SetEffectPlaying(_lootingParticles.Get(), false);
    if (Animation* animation = _animation.Get()) animation->Stop();
}

void Tower::OnReturnToPoolTower() {
    // These flags belong to one use. A leftover _destroyed would keep the tower from being
    // destroyed in its next use, and a leftover _towerLootMode would make IsAlive answer true
    // whatever its health.
    _invaded = false;
    _destroyed = false;
    _towerLootMode = false;
    BlockEarnBricks = false;
}

}  // namespace Vantu::Entities
