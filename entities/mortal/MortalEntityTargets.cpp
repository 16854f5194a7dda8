// The target search, the choice of the current target, aggressors and the
// points on the entity that attackers aim at.
#include "entities/mortal/MortalEntity.h"

#include "core/app/FrontLine.h"
#include "core/app/IGameService.h"
#include "core/managers/LevelsManager.h"
#include "core/app/LevelSequence.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/app/BattleUI.h"
#include "core/config/GameConfig.h"
#include "core/config/remote/RemoteGameConfig.h"
#include "core/util/Debug.h"
#include "core/util/ExtensionMethods.h"
#include "entities/framework/EntityTimer.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/mortal/NearPointsHelper.h"
#include "entities/mortal/TargetsSorting.h"
#include "entities/units/Dummy.h"
#include "entities/units/StatsManager.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/math/Random.h>
#include <engine/physics/Collider.h>
#include <engine/physics/Physics.h>

#include <algorithm>
#include <array>
#include <span>

namespace Vantu::Entities {

namespace {

float SqrDistance(const Vector3& a, const Vector3& b) { return (a - b).sqrMagnitude(); }

bool IsGameOver() {
    IGameService* game = Services::Game();
    return game != nullptr && game->IsGameOver();
}

// The level's kind as one target search found it: nothing a search does
// changes the level, and it asks for every candidate.
struct JourneyOfSearch {
    bool inSearch = false;
    bool known = false;
    bool journey = false;
};

JourneyOfSearch g_journeyOfSearch;

// Opens a search's answer, and puts back the enclosing one (if any) when it ends.
class JourneySearchScope {
public:
    JourneySearchScope() : _outer(g_journeyOfSearch) { g_journeyOfSearch = JourneyOfSearch{true, false, false}; }
    ~JourneySearchScope() { g_journeyOfSearch = _outer; }
    JourneySearchScope(const JourneySearchScope&) = delete;
    JourneySearchScope& operator=(const JourneySearchScope&) = delete;

private:
    JourneyOfSearch _outer;
};

}  // namespace

// ---- Target state and aggressors ----

void MortalEntity::ChangeTarget(MortalEntity* newTarget) {
    MortalEntity* previous = _currentTargetForAttack.Get();
    _immediatelyChangeTarget = false;
    TryShowTargetBubble(previous, newTarget);
    if (previous != nullptr) previous->RemoveAgredEntity(this);
    _currentTargetForAttack = newTarget;
    if (newTarget != nullptr) newTarget->AddAgredEntity(this);
}

void MortalEntity::TryShowTargetBubble(MortalEntity* previous, MortalEntity* next) {
    if (previous == nullptr || next == nullptr) return;
    if (previous->GetMortalEntityType() == next->GetMortalEntityType() || !IsTargetPriority(next)) return;
    BattleUI::SpawnTargetCloud(this, next);
}

void MortalEntity::ResetCurrentTarget() {
    if (MortalEntity* current = _currentTargetForAttack.Get()) current->RemoveAgredEntity(this);
    _currentTargetForAttack = nullptr;
}

void MortalEntity::AddAgredEntity(MortalEntity* entity) {
    if (entity == nullptr) return;
    const Ref<MortalEntity> entry(entity);
    if (std::find(_agredUnits.begin(), _agredUnits.end(), entry) != _agredUnits.end()) return;
    _agredUnits.push_back(entry);
}

void MortalEntity::RemoveAgredEntity(MortalEntity* entity) {
    if (entity == nullptr) return;
    auto found = std::find(_agredUnits.begin(), _agredUnits.end(), Ref<MortalEntity>(entity));
    if (found != _agredUnits.end()) _agredUnits.erase(found);
}

void MortalEntity::ClearAgredUnits() { _agredUnits.clear(); }

// ---- Phase methods and timers ----

void MortalEntity::AwakeTargetPositions() {
    _transform = transform();
    _collider = GetComponent<::Collider>();
    ApplySideQueryGroup();
    _pointsHelper->Init(this);
    // The points are made once, here: an entity without them has nothing
    // to update per frame, and most entities have none.
    _hasSurroundPoints = !_pointsHelper->Points().empty();
    if (!_hasSurroundPoints)
        DropIdlePhaseMethod(PartialController::SubscribeSettings::Update, &MortalEntity::UpdateTargetPositions);
}

void MortalEntity::AwakeTargets() {
    _targetsSorting = GetTargetsSortingAlgorithm();
    if (auto* sorting = dynamic_cast<TargetsSortingDefault*>(_targetsSorting.get())) {
        bool lockOn = true;
        auto* remote = Configs::Get<Remote::RemoteGameConfig>();
        const Remote::RemoteGameConfig::GameParamsVersion* parameters = nullptr;
        if (remote != nullptr && remote->TryGetRemoteGameParams(parameters) && parameters->IsDisableTowerLock())
            lockOn = false;
        sorting->SetTowerLock(lockOn);
    }
}

void MortalEntity::ResetTargets() {
    ClearNearTargets();
    _currentTargetForAttack = nullptr;
    _agredUnits.clear();
    _targetsFindTimer.emplace(this, TARGET_FIND_DELAY, [this] { UpdateTargets(); }, false);
    ++_targetsFindTimerMade;
    // Entities made in one frame spread their searches over the interval.
    float phase = Random::Range(0.0f, TARGET_FIND_DELAY);
    if (phase >= TARGET_FIND_DELAY) phase = 0.0f;
    _targetsFindTimer->SetCurrentTime(phase);
    _changeTargetTimer.emplace(this, TARGET_REFIND_DELAY, [this] { ChangeTargetCheck(); }, false);
    SetTargetingWeight(0);
}

void MortalEntity::OnDisableTargets() {
    SetIsReachable(true);
    ResetCurrentTarget();
}

void MortalEntity::UpdateTargetPositions() {
    if (_pointsHelper->Points().empty()) return;
    if (CanGetClosestPoint()) _pointsHelper->Update();
}

void MortalEntity::UpdateTargets() {
    const bool hadTimer = _targetsFindTimer.has_value();
    const int made = _targetsFindTimerMade;
    const float firedAt = hadTimer ? _targetsFindTimer->GetCurrentTime() : 0.0f;
    if (IsTargetFindAvailable()) {
        FindTargets();
    } else {
        ClearNearTargets();
    }
    // A timer made again during the search runs on its own.
    if (!hadTimer || made != _targetsFindTimerMade || !_targetsFindTimer) return;
    // Carry the overshoot so that searches keep a steady rhythm.
    _targetsFindTimer->RestartTimer();
    _targetsFindTimer->SetCurrentTime(firedAt + TARGET_FIND_DELAY);
}

void MortalEntity::ChangeTargetCheck() {
    if (CheckImmediatelyChangeTarget()) _immediatelyChangeTarget = true;
    if (_changeTargetTimer) _changeTargetTimer->RestartTimer();
}

bool MortalEntity::CheckImmediatelyChangeTarget() { return false; }

std::unique_ptr<TargetsSorting> MortalEntity::GetTargetsSortingAlgorithm() {
    return std::make_unique<TargetsSortingDefault>();
}

// ---- Search and choice ----

bool MortalEntity::IsJourneyLevelOfSearch() {
    JourneyOfSearch& search = g_journeyOfSearch;
    if (!search.inSearch) return Managers::LevelsManager::IsJourneyLevel();
    if (!search.known) {
        search.journey = Managers::LevelsManager::IsJourneyLevel();
        search.known = true;
    }
    return search.journey;
}

float MortalEntity::SearchRadius() const {
    const MortalEntityStats& stats = EntityData.CurrentStats;
    const bool canMove = stats.MoveSpeed > 0.0f;
    return canMove && IsJourneyLevelOfSearch() ? stats.AggroRadius * 1.5f : stats.AggroRadius;
}

int MortalEntity::SideQueryGroup() const {
    // Read from the settings directly: an army without them has no side
    // here (its members are visited and turned down as before, with the
    // error its side reports then). A side is fixed once its army has members.
    if (_armyController == nullptr || _armyController->GetArmySettings() == nullptr) return 0;
    return static_cast<int>(_armyController->ArmyType()) + 1;
}

void MortalEntity::ApplySideQueryGroup() {
    ::Collider* collider = _collider.Get();
    if (collider == nullptr) return;
    // A neutral entity is a target for its own side too (ProcceedFoundedTarget):
    // it is never left out.
    collider->SetQueryGroup(_isNeutralEntity ? 0 : SideQueryGroup());
}

void MortalEntity::ClearNearTargets() {
    _nearTargets.clear();
    _nearTargetIds.clear();
}

MortalEntity* MortalEntity::EntityOfCollider(::Collider* collider) {
    if (collider == nullptr) return nullptr;
    // Components are only ever appended to an object and leave it only when
    // destroyed, so the first entity found stays the answer while it lives.
    if (Component* remembered = collider->rememberedComponent()) return static_cast<MortalEntity*>(remembered);
    MortalEntity* found = collider->gameObject()->GetComponent<MortalEntity>();
    if (found != nullptr) collider->RememberComponent(found);
    return found;
}

void MortalEntity::FindTargets() {
    ClearNearTargets();
    if (IsGameOver()) {
        ChangeTarget(nullptr);
        return;
    }
    const GameConfig* config = Configs::Get<GameConfig>();
    if (config == nullptr) {
        Debug::LogError("MortalEntity: no GameConfig, so no target layers: " + name() + " finds no target");
        ChangeTarget(nullptr);
        return;
    }
    const int mask = config->UnitTargetsMask.value;
    const JourneySearchScope journeyOfSearch;
    // One buffer for every search, not one per entity: a search uses it only
    // until its hits are read, and never starts another meanwhile.
    static std::array<::Collider*, OVERLAP_COLLIDERS_COUNT> overlapColliders{};
    static std::array<float, OVERLAP_COLLIDERS_COUNT> overlapDistances{};
    static std::array<float, OVERLAP_COLLIDERS_COUNT> nearDistances{};
    static std::array<MortalEntity*, OVERLAP_COLLIDERS_COUNT> overlapEntities{};
    // The candidates are sorted here and then copied to the entity's lists,
    // which so grow to about the count they hold rather than to the next
    // power of two: thousands of entities keep a list each.
    static std::vector<MortalEntity*> candidates;
    candidates.clear();
    const int count = Physics::OverlapSphereNonAlloc(Position(), SearchRadius(), std::span<::Collider*>(overlapColliders),
                                                     std::span<float>(overlapDistances), mask,
                                                     QueryTriggerInteraction::Collide,
                                                     SearchesOwnSide() ? 0 : SideQueryGroup());
    // The entities first, each asked for ahead of the checks: the hits lie
    // all over memory, and their loads overlap instead of waiting in turn.
    for (int i = 0; i < count; ++i) {
        MortalEntity* found = EntityOfCollider(overlapColliders[static_cast<std::size_t>(i)]);
        overlapEntities[static_cast<std::size_t>(i)] = found;
        if (found == nullptr) continue;
        __builtin_prefetch(found);
        __builtin_prefetch(&found->_collider);
        __builtin_prefetch(&found->EntityData);
    }
    for (int i = 0; i < count; ++i) {
        ::Collider* collider = overlapColliders[static_cast<std::size_t>(i)];
        MortalEntity* found = overlapEntities[static_cast<std::size_t>(i)];
        if (found == nullptr) continue;
        if (!ProcceedFoundedTarget(found) || !IsTargetVisible(found) || !CanReach(found)) continue;
        // The query measured the distance to the collider the entity's
        // closest point is taken from, unless it aims attackers at points.
        const bool measured = collider == found->_collider.Raw() && !found->_hasSurroundPoints;
        nearDistances[candidates.size()] = measured ? overlapDistances[static_cast<std::size_t>(i)] : -1.0f;
        candidates.push_back(found);
    }
    _targetsSorting->Sort(this, candidates, std::span<const float>(nearDistances.data(), candidates.size()),
                          _immediatelyChangeTarget);
    // Grown in steps of four, so that a count creeping up reallocates seldom.
    const std::size_t room = (candidates.size() + 3) / 4 * 4;
    if (_nearTargets.capacity() < candidates.size()) _nearTargets.reserve(room);
    if (_nearTargetIds.capacity() < candidates.size()) _nearTargetIds.reserve(room);
    _nearTargets.assign(candidates.begin(), candidates.end());
    _nearTargetIds.resize(_nearTargets.size());
    for (std::size_t i = 0; i < _nearTargets.size(); ++i) _nearTargetIds[i] = _nearTargets[i]->GetInstanceID();

    MortalEntity* candidate = nullptr;
    if (!_nearTargets.empty()) {
        candidate = _nearTargets.front();
        if (!CanChangeTarget(candidate)) return;
    } else {
        MortalEntity* current = _currentTargetForAttack.Get();
        // A target that walked out of range is kept until something else shows.
        if (current != nullptr && current->IsAlive()) return;
    }
    ChangeTarget(candidate);
}

bool MortalEntity::CanChangeTarget(MortalEntity* newTarget) const {
    if (newTarget == nullptr) return false;
    MortalEntity* current = _currentTargetForAttack.Get();
    if (_immediatelyChangeTarget || current == nullptr || !current->IsAlive() ||
        current->GetMortalEntityType() == MortalEntityType::Tower)
        return true;
    if (IsTargetPriority(current)) return false;
    return IsTargetPriority(newTarget);
}

bool MortalEntity::ProcceedFoundedTarget(MortalEntity* target) {
    if (target == nullptr || !target->IsAlive()) return false;
    ArmyType targetArmy = ArmyType::Neutral;
    if (target->TryGetArmyType(targetArmy) && !IsSameArmy(target) &&
        !Managers::StatsManager::IsTargetUnreachable(_mortalEntityType, target->GetMortalEntityType()) &&
        !Managers::StatsManager::IsTargetUnreachable(_mortalEntityType, target->GetMortalEntitySubType())) {
        bool allowed = true;
        if (target->GetMortalEntityType() == MortalEntityType::Dummy) {
            auto* dummy = dynamic_cast<Dummy*>(target);
            allowed = dummy == nullptr || dummy->AllowsAttacker(_mortalEntityType);
        }
        if (allowed && target->GetMortalEntityType() == MortalEntityType::Tower) {
            ILevelSequence* sequence = LevelSequence::Instance();
            allowed = sequence == nullptr || sequence->IsTowerTargetingAvailable();
        }
        if (allowed) return true;
    }
    return target->_isNeutralEntity;
}

bool MortalEntity::IsTargetVisible(MortalEntity* target) {
    IFrontLine* frontLine = FrontLine::Instance();
    if (frontLine == nullptr || target == nullptr) return true;
    int startX = 0, startY = 0, endX = 0, endY = 0;
    if (!frontLine->TryGetGridPositionByPoint(Position(), startX, startY)) return true;
    if (!frontLine->TryGetGridPositionByPoint(target->Position(), endX, endY)) return true;
    const int steps = ExtensionMethods::RoundToInt(EntityData.CurrentStats.AggroRadius);
    int hitX = -1, hitY = -1;
    if (!frontLine->Raycast(startX, startY, endX, endY, steps, hitX, hitY)) return true;
    return IsBlockActionsAllowed(frontLine->GetGridPoint(hitX, hitY).BlockAction);
}

bool MortalEntity::IsBlockActionsAllowed(FrontLineGridPoint::BlockActions /*blockAction*/) { return false; }

MortalEntity* MortalEntity::GetTargetForAttack() {
    const float radius = EntityData.CurrentStats.AttackRadius;
    const float sqrRadius = radius * radius;
    const Vector3 position = Position();
    MortalEntity* current = _currentTargetForAttack.Get();
    if (!_immediatelyChangeTarget && current != nullptr && current->IsAlive())
        return SqrDistance(position, current->GetClosestPoint(this)) < sqrRadius ? current : nullptr;
    for (std::size_t i = 0; i < _nearTargets.size(); ++i) {
        MortalEntity* target = ExistingNearTarget(i);
        if (target == nullptr || !target->IsAlive()) continue;
        if (SqrDistance(position, target->GetClosestPoint(this)) < sqrRadius) return target;
    }
    ChangeTarget(nullptr);
    return nullptr;
}

MortalEntity* MortalEntity::ExistingNearTarget(std::size_t index) const {
    // The list is a quarter of a second old at most, but an entity in it
    // may have been destroyed meanwhile.
    if (index >= _nearTargets.size() || !Object::IsAlive(_nearTargetIds[index])) return nullptr;
    return _nearTargets[index];
}

void MortalEntity::SetIsReachable(bool isReachable) { _isReachable = isReachable; }

bool MortalEntity::IsReachable() const { return _isReachable; }

bool MortalEntity::IsTargetPriority(const MortalEntity* target) const {
    if (target == nullptr) return false;
    return Managers::StatsManager::IsTargetPriority(_mortalEntityType, target->GetMortalEntityType()) ||
           Managers::StatsManager::IsTargetPriority(_mortalEntityType, target->GetMortalEntitySubType());
}

bool MortalEntity::CanReach(MortalEntity* entity) { return entity != nullptr && entity->IsReachable(); }

Vector3 MortalEntity::GetTargetPosition() {
    MortalEntity* current = _currentTargetForAttack.Get();
    return current != nullptr ? current->GetClosestPoint(this) : Position();
}

bool MortalEntity::IsTargetFindAvailable() { return IsAlive(); }

// ---- Points on the entity ----

bool MortalEntity::CanGetClosestPoint() const {
    ::Collider* collider = _collider.Get();
    return collider != nullptr && collider->enabled() && collider->gameObject()->activeInHierarchy();
}

Vector3 MortalEntity::GetClosestPoint(MortalEntity* sender) {
    if (!CanGetClosestPoint() || sender == nullptr) return Position();
    // Without surround points the answer is the collider's closest point,
    // which the helper would ask for after checking the collider again.
    if (!_hasSurroundPoints) return _collider.Get()->ClosestPoint(sender->Position());
    return _pointsHelper->GetClosestPoint(sender);
}

Vector3 MortalEntity::GetClosestPoint(Vector3 position) const {
    if (!CanGetClosestPoint()) return Position();
    return _collider.Get()->ClosestPoint(position);
}

void MortalEntity::SnapPosition(MortalEntity* sender) {
    if (sender == nullptr) return;
    const InstanceId id = sender->GetInstanceID();
    for (auto& [senderId, position] : _snappedPositions) {
        if (senderId != id) continue;
        position = Position();
        return;
    }
    _snappedPositions.emplace_back(id, Position());
}

Vector3 MortalEntity::GetSnapPosition(MortalEntity* sender, bool clear) {
    if (sender == nullptr) return Position();
    const InstanceId id = sender->GetInstanceID();
    auto found = std::find_if(_snappedPositions.begin(), _snappedPositions.end(),
                              [id](const auto& entry) { return entry.first == id; });
    if (found == _snappedPositions.end()) return Position();
    const Vector3 snapped = found->second;
    if (clear) _snappedPositions.erase(found);
    return snapped;
}

}  // namespace Vantu::Entities
