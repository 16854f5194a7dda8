// The attack cycle, energy and skills.
#include "entities/mortal/MortalEntity.h"

#include "core/events/GameEvents.h"
#include "entities/combat/AttackCommand.h"
#include "entities/combat/AttackModificator.h"
#include "entities/combat/ProjectileAttack.h"
#include "entities/framework/EntityTimer.h"
#include "entities/mortal/MortalEntitySkills.h"

#include <engine/core/GameObject.h>
#include <engine/loop/Waits.h>

#include <algorithm>

namespace Vantu::Entities {

// ---- Attack cycle ----

void MortalEntity::AwakeMods() {
    // The modificators of the entity's own object, in component order: the
    // order decides which of two touches a shared command or shot first.
    _overridedAttackSequence = false;
    _mods = gameObject()->GetComponents<AttackModificator>();
    for (AttackModificator* modificator : _mods) {
        modificator->Init(this);
        // A projectile carries the blow: the target is struck on arrival.
        if (dynamic_cast<ProjectileAttack*>(modificator) != nullptr) _overridedAttackSequence = true;
    }
}

void MortalEntity::ResetAttackModule() {
    if (_attackTimer) {
        _attackTimer->Stop();
        _attackTimer.reset();
    }
    ResetAttackDelay();
    // The first check of a new use comes at the end of its first frame.
    if (_attackTimer) _attackTimer->SetCurrentTime(0.0f);
}

void MortalEntity::OnTakeFromPoolAttackInit() { UpdateHitDelay(); }

void MortalEntity::ResetAttackDelay() {
    if (_attackTimer) {
        _attackTimer->RestartTimer();
    } else {
        _attackTimer.emplace(this, EntityData.CurrentStats.AttackInfo.AttackTime, [this] { UpdateAttack(); }, true);
    }
    StopHitCoroutine(true);
    _isInAttackCycle = false;
}

void MortalEntity::UpdateAttack() {
    _isInAttackCycle = false;
    // A repeating timer that is not restarted fires again at every frame
    // end: this test is all a waiting entity pays per frame.
    if (IsAttackAvailable() && !_nearTargets.empty()) Attack();
}

void MortalEntity::Attack() {
    // The target first: an entity whose targets are all out of range asks
    // every frame, and a command is made only when there is a blow to carry.
    MortalEntity* target = GetTargetForAttack();
    if (target == nullptr) return;
    auto command = AttackCommand::Make(this, 1.0f, -1.0f);
    if (!TryUseSkill(*command, target)) StartAttackCycle(std::move(command), target);
}

void MortalEntity::StartAttackCycle(std::shared_ptr<AttackCommand> command, MortalEntity* enemy) {
    ResetAttackDelay();
    _hitDelayCoroutine = StartRoutine(HitRoutine(std::move(command), enemy, enemy->UseIndex()));
    Raise(GameEvents::OnMortalEntityAttackStarted, this);
    OnAttackStarted.Invoke();
}

Routine MortalEntity::HitRoutine(std::shared_ptr<AttackCommand> command, Ref<MortalEntity> enemyRef, int enemyUse) {
    _isInAttackCycle = true;
    if (_hitDelay > 0.0f) {
        co_await WaitForSeconds{_hitDelay};
    } else {
        co_await NextFrame{};
    }
    co_await NextFrame{};
    MortalEntity* enemy = enemyRef.Get();
    // A target that went back to its pool and came out again is another
    // entity as far as this blow is concerned.
    const bool sameUse = enemy != nullptr && enemy->UseIndex() == enemyUse;
    if (!sameUse || !enemy->IsAlive()) {
        // Without a replacement the blow still goes to the dead target: most
        // kinds drop it, but a shot at the spot snapped at the start flies.
        MortalEntity* replacement = GetTargetForAttack();
        enemy = replacement != nullptr ? replacement : (sameUse ? enemy : nullptr);
    }
    AddEnergyByAttack();
    if (enemy != nullptr) StartAttackHit(*command, enemy);
    OnAttackCompleted();
}

bool MortalEntity::IsAttackAvailable() { return IsAlive(); }

void MortalEntity::UpdateAttackTime() {
    if (_attackTimer) _attackTimer->SetCycleTime(EntityData.CurrentStats.AttackInfo.AttackTime);
}

void MortalEntity::UpdateHitDelay() { _hitDelay = GetHitDelay(); }

void MortalEntity::StopHitCoroutine(bool immediately) {
    if (!gameObject()->activeInHierarchy()) return;
    if (immediately) {
        StopRoutine(_hitDelayCoroutine);
        return;
    }
    if (_stopHitCoroutine.IsRunning()) return;
    _stopHitCoroutine = StartRoutine(StopHitNextFrame());
}

Routine MortalEntity::StopHitNextFrame() {
    co_await NextFrame{};
    // Whatever hit routine is current by then.
    StopRoutine(_hitDelayCoroutine);
}

void MortalEntity::StartAttackHit(AttackCommand& command, MortalEntity* enemy) {
    if (enemy == nullptr || !enemy->IsAlive()) return;
    RunModificatorStage(_mods, ModificatorFilter::Usable,
                        [&](AttackModificator& modificator) { modificator.StartAttackHit(command, enemy); });
    if (!_overridedAttackSequence) ApplyMainTargetAttackHit(command, enemy, Position());
}

void MortalEntity::ApplyMainTargetAttackHit(AttackCommand& command, MortalEntity* enemy, Vector3 center) {
    RunModificatorStage(_mods, ModificatorFilter::Usable, [&](AttackModificator& modificator) {
        modificator.ApplyMainTargetAttackHit(command, enemy, center);
    });
    ApplyAttackHit(command, enemy, center);
    Raise(GameEvents::OnMortalEntityMainTargetAttackHitCompleted, this);
}

void MortalEntity::ApplyDestinationAttackHit(AttackCommand& command, Vector3 center) {
    RunModificatorStage(_mods, ModificatorFilter::Usable,
                        [&](AttackModificator& modificator) { modificator.ApplyDestinationAttackHit(command, center); });
    Raise(GameEvents::OnMortalEntityDestinationAttackCompleted, this);
}

bool MortalEntity::CanProcessAttackHit(MortalEntity* entity) { return ProcceedFoundedTarget(entity); }

void MortalEntity::ApplyAttackHit(AttackCommand& command, MortalEntity* enemy, Vector3 center) {
    if (enemy == nullptr) return;
    RunModificatorStage(_mods, ModificatorFilter::Usable,
                        [&](AttackModificator& modificator) { modificator.ApplyAttackHit(command, enemy, center); });
    enemy->Hit(command);
}

void MortalEntity::OnAttackCompleted() {
    Raise(GameEvents::OnMortalEntityAttackCompleted, this);
}

// ---- Energy and skills ----

void MortalEntity::AwakeSkills() {
    _allSkills.clear();
    _activeSkills.clear();
    _passiveSkills.clear();
    for (EntitySkill* skill : gameObject()->GetComponentsInChildren<EntitySkill>(false)) {
        _allSkills.emplace_back(skill);
        if (auto* active = dynamic_cast<ActiveEntitySkill*>(skill)) _activeSkills.emplace_back(active);
        if (auto* passive = dynamic_cast<PassiveEntitySkill*>(skill)) _passiveSkills.emplace_back(passive);
    }
    _hasActiveSkills = !_activeSkills.empty();
}

void MortalEntity::OnEnableSkills() {
    _currentEnergy = 0.0f;
    for (const Ref<EntitySkill>& entry : _allSkills) {
        if (EntitySkill* skill = entry.Get()) skill->UpdateSkill();
    }
    for (const Ref<PassiveEntitySkill>& entry : _passiveSkills) {
        PassiveEntitySkill* skill = entry.Get();
        if (skill != nullptr && skill->IsSkillAvailable()) skill->ApplyPassiveEffect();
    }
}

bool MortalEntity::TryUseSkill(AttackCommand& command, MortalEntity* target) {
    if (!_hasActiveSkills) return false;
    const float maxEnergy = GetMaxEnergy();
    if (maxEnergy <= 0.0f || _currentEnergy / maxEnergy < 1.0f) return false;
    ActiveEntitySkill* skill = _activeSkills.front().Get();
    if (skill == nullptr || !skill->IsSkillAvailable() || !skill->CanUseSkill(target)) return false;
    _currentEnergy = 0.0f;
    ResetAttackDelay();
    skill->UseSkill(command, target);
    OnSkillUsed();
    return true;
}

void MortalEntity::UpdateEnergy(float amount) {
    if (!_hasActiveSkills) return;
    _currentEnergy = std::clamp(_currentEnergy + amount, 0.0f, std::max(0.0f, GetMaxEnergy()));
}

void MortalEntity::AddEnergyByAttack() { UpdateEnergy(EntityData.CurrentStats.SkillData.GainByAttack); }

void MortalEntity::AddEnergyByHit(float damage) {
    UpdateEnergy(EntityData.CurrentStats.SkillData.GainByHit * EntityData.ShareOfMaxHitPoints(damage));
}

float MortalEntity::GetMaxEnergy() const { return EntityData.CurrentStats.SkillData.MaxEnergy; }

float MortalEntity::GetEnergyProgress() const {
    const float maxEnergy = GetMaxEnergy();
    return maxEnergy > 0.0f ? _currentEnergy / maxEnergy : 0.0f;
}

bool MortalEntity::ShowEnergy() const { return _hasActiveSkills && EntityData.CurrentStats.SkillData.ShowBar; }

}  // namespace Vantu::Entities
