/*
 * Spreads attackers around an entity: Init lays a ring of points around the owner, Update keeps
 * their positions and reservations current, and GetClosestPoint moves the caller's reservation to
 * the nearest of the least reserved points. Init has to run first, since the other calls work on
 * the ring and owner it sets. Each request re-sorts the ring by distance to its caller, so an
 * index into it means nothing once another request has run.
 */
#include "entities/mortal/NearPointsHelper.h"

#include "entities/mortal/MortalEntity.h"
#include "entities/units/Character.h"

#include <engine/math/Bounds.h>
#include <engine/physics/Collider.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vantu::Entities {

NearPoint::NearPoint(MortalEntity* owner, Vector3 localPosition) : _localPosition(localPosition), _owner(owner) {
    _reservedByList.reserve(RESERVED_CAPACITY);
    UpdateGlobalPosition();
}

void NearPoint::UpdateGlobalPosition() { Position = _owner->GetClosestPoint(_owner->Position() + _localPosition); }

void NearPoint::RemoveStaleReservations() {
    std::erase_if(_reservedByList, [this](const Ref<MortalEntity>& entry) {
        MortalEntity* entity = entry.Get();
        return entity == nullptr || !entity->IsAlive() || HasMovedOn(entity);
    });
}

bool NearPoint::HasMovedOn(const MortalEntity* entity) const {
    // An attacker whose near and global targets are both others than the
    // owner has moved on; one without either may still be on its way here.
    const auto* character = dynamic_cast<const Character*>(entity);
    // The emptiness tests come before the front() calls, which are undefined on an empty
    // container. Only the first target of each list counts.
    if (character == nullptr || character->NearTargets().empty() || character->GlobalTargets.empty()) return false;
    const MortalEntity* nearTarget = character->NearTargets().front();
    const MortalEntity* globalTarget = character->GlobalTargets.front().Get();
    return nearTarget != nullptr && globalTarget != nullptr && nearTarget != _owner && globalTarget != _owner;
}

bool NearPoint::IsReservedBy(const MortalEntity* entity) const {
    return std::any_of(_reservedByList.begin(), _reservedByList.end(),
                       [entity](const Ref<MortalEntity>& entry) { return entry.Get() == entity; });
}

void NearPoint::Reserve(MortalEntity* entity) {
    // One entry per entity keeps ReservesCount a count of attackers, not of requests.
    if (!IsReservedBy(entity)) _reservedByList.emplace_back(entity);
}

void NearPoint::RemoveReservation(const MortalEntity* entity) {
    std::erase_if(_reservedByList, [entity](const Ref<MortalEntity>& entry) { return entry.Get() == entity; });
}

void NearPointsHelper::Init(MortalEntity* owner) {
    _nearPoints.clear();
    _owner = owner;
    _isCharacter = dynamic_cast<Character*>(owner) != nullptr;
    float radius = 0.5f;
    if (::Collider* collider = owner->Collider()) {
        const Vector3 size = collider->bounds().size();
        // The full size is added, not half: a 2 by 3 collider gives 0.5 + 3 = 3.5. NearPoint then
        // pulls the point back to the owner's closest point.
        radius += std::max(size.x, size.z);
    }
    const int count = owner->GetSurroundCastPointsCount();
    // Most entities have no ring: they keep no room for one.
    if (count > 0) _nearPoints.reserve(POINTS_CAPACITY);
    for (int i = 0; i < count; ++i) {
        // The casts avoid an integer division that would give 0 for each i. With 4 points, i = 1
        // gives a quarter turn, so the offset is about (0, 0, -radius).
        const float angle = static_cast<float>(i) / static_cast<float>(count) * 2.0f * std::numbers::pi_v<float>;
        _nearPoints.emplace_back(owner, Vector3(radius * std::cos(angle), 0.0f, -radius * std::sin(angle)));
    }
}

void NearPointsHelper::Update() {
    for (NearPoint& point : _nearPoints) {
        // Points of other owners keep the position computed when they were built.
        if (_isCharacter) point.UpdateGlobalPosition();
        point.RemoveStaleReservations();
    }
}

Vector3 NearPointsHelper::GetClosestPoint(MortalEntity* sender) {
    const Vector3 from = sender->Position();
    if (_nearPoints.empty()) return _owner->GetClosestPoint(from);
    // Dropped before the counts are read, so the sender's own earlier reservation does not push it
    // off its point, and it holds one place at most.
    for (NearPoint& point : _nearPoints) point.RemoveReservation(sender);
    std::stable_sort(_nearPoints.begin(), _nearPoints.end(), [&from](const NearPoint& a, const NearPoint& b) {
        return (a.Position - from).sqrMagnitude() < (b.Position - from).sqrMagnitude();
    });
    _localPointIndex = 0;
    _localReservesCount = _nearPoints.front().ReservesCount();
    _localMaxReservesCount = _localReservesCount;
    for (int i = 1; i < static_cast<int>(_nearPoints.size()); ++i) {
        const int reserves = _nearPoints[static_cast<std::size_t>(i)].ReservesCount();
        _localMaxReservesCount = std::max(_localMaxReservesCount, reserves);
        // The strict comparison lets the nearer point win a tie: counts of 2, 1, 1 in distance
        // order choose index 1.
        if (reserves < _localReservesCount) {
            _localReservesCount = reserves;
            _localPointIndex = i;
        }
    }
    NearPoint& chosen = _nearPoints[static_cast<std::size_t>(_localPointIndex)];
    chosen.Reserve(sender);
    return chosen.Position;
}

}  // namespace Vantu::Entities
