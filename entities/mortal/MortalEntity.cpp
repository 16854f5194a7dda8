// Identity, side, stats and the pool steps of a mortal entity.
#include "entities/mortal/MortalEntity.h"

#include "core/managers/DifficultyManager.h"
#include "core/events/GameEvents.h"
#include "entities/combat/AttackCommand.h"
#include "entities/framework/EntityTimer.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/mortal/MortalEntitySkills.h"
#include "entities/mortal/NearPointsHelper.h"
#include "entities/neutral/NeutralEntity.h"
#include "entities/mortal/TargetsSorting.h"
#include "entities/units/EntitySetuper.h"
#include "entities/units/MortalEntityExtensions.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>

namespace Vantu::Entities {

// The target lists keep no room up front: they grow to what this entity's
// searches find and keep it, since a search empties them without shrinking.
MortalEntity::MortalEntity() : _pointsHelper(std::make_unique<NearPointsHelper>()) {}

MortalEntity::~MortalEntity() = default;

void MortalEntity::Awake() {
    // Asked of every candidate of every search and of every blow: known once per object.
    _isNeutralEntity = dynamic_cast<NeutralEntity*>(this) != nullptr;
    EntityPartial::Awake();
}

void MortalEntity::AwaketSetup() {
    _entitySetuper = GetComponent<EntitySetuper>();
    _mortalEntityType = MortalEntityExtensions::GetMortalEntityType(*this);
    _mortalEntitySubType = MortalEntityExtensions::GetMortalEntitySubType(*this);
}

bool MortalEntity::IsStandaloneEntity() const { return _forceStandalone || _entitySetuper.Get() != nullptr; }

void MortalEntity::RegisterArmyController(ArmyController* controller) {
    _armyController = controller;
    ApplySideQueryGroup();
    if (controller != nullptr) controller->AddEntity(this);
    CreateBars();
    Raise(GameEvents::OnMortalEntityArmyRegistered, this);
}

bool MortalEntity::TryGetArmyType(ArmyType& armyType) const {
    if (_armyController == nullptr) return false;
    armyType = _armyController->ArmyType();
    return true;
}

bool MortalEntity::IsSameArmy(const MortalEntity* target) const {
    if (target == nullptr || _armyController == nullptr || target->_armyController == nullptr) return false;
    return _armyController->ArmyType() == target->_armyController->ArmyType();
}

Vector3 MortalEntity::Position() const { return transform()->position(); }

void MortalEntity::InitStats(const MortalEntityStats& stats) {
    const auto variant = Managers::DifficultyManager::GetCurrentBattleSpeedVariant();
    MortalEntityStats scaled = stats;
    scaled.MoveSpeed *= variant.UnitsSpeedMultiplier;
    scaled.MaxHitPoints *= variant.UnitsHealthMultiplier;
    EntityData.Init(scaled, this);
    UpdateBars();
    OnStatsInited.Invoke();
}

void MortalEntity::ResetEntity() { OnEnable(); }

bool MortalEntity::IsAlive() const { return EntityData.IsAlive; }

float MortalEntity::GetDamage() const { return EntityData.AttackPower(); }

float MortalEntity::GetDamageBase() const { return EntityData.BaseAttackPower(); }

float MortalEntity::GetDamageBaseModified() const { return EntityData.BaseModifiedAttackPower(); }

float MortalEntity::GetDamageMultiplier(MortalEntityType targetType) const {
    return EntityData.CurrentStats.GetDamageModifier(targetType);
}

void MortalEntity::OnTakeFromPool() {
    EntityPartial::OnTakeFromPool();
    OnTakenFromPoolEvent.Invoke(this);
}

void MortalEntity::OnReturnedToPool() {
    _forceStandalone = false;
    EntityPartial::OnReturnedToPool();
    // The use is over: whatever it started and still runs (a command in
    // flight) now sees its sender as another use.
    ++_useIndex;
    OnReturnedToPoolEvent.Invoke(this);
}

}  // namespace Vantu::Entities
